/*
 * Loads what the item shop sells and answers for a single item, by whichever of its two pointers
 * is set, what it is called, costs and how many are held.
 */
#include "garage/shop/ShopStock.h"

#include "data/Catalogue.h"
#include "data/EnumContent.h"
#include "data/GlobalUserData.h"
#include "garage/GarageContext.h"

namespace torvask {

void Read(const ContentNode& node, ShopStock& stock)
{
    // The file lists only the car parts. The props are a copy of the whole prop library, so a prop
    // added there is on sale here too.
    for (const ContentNode& id : node["carParts"].Items())
        stock.carParts.push_back(&Catalogue::Get().PartAt(id));
    stock.props = PropLibrary::Get().props;
}

namespace {
const Tuning<ShopStock> stock("data/garage/item_shop.json");
}

const std::string& ShopItem::Name() const
{
    return InPlayerLanguage(part ? part->partsName : prop->objectName);
}

int ShopItem::Price() const
{
    return part ? part->Price(ShopPricing()) : prop->Price(ShopPricing());
}

int ShopItem::Held() const
{
    // For a prop this is 0 or 1, from whether the library contains it; for a part it is the
    // quantity.
    return part ? Hub().userData->inventory.CheckQuantity(Id()) : PlayerRecord().propLibrary.contains(Id());
}

const ShopStock& ShopStock::Get()
{
    return *stock;
}

std::vector<ShopItem> ShopStock::ItemsOf(ItemShopType tab) const
{
    std::vector<ShopItem> items;
    if (tab == ItemShopType::Props) {
        // By reference, since the item keeps the address: it points into this object's `props` and
        // is valid only while that vector stays unchanged.
        for (const BuildingSO& prop : props)
            items.push_back({.prop = &prop});
        return items;
    }
    for (const CarParts* part : carParts)
        if (part->type == (tab == ItemShopType::Visual ? PartTypes::Visual : PartTypes::Performance))
            items.push_back({.part = part});
    return items;
}

} // namespace torvask
