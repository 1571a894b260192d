// What the item shop sells: car parts, and props for the garage.
#pragma once

#include "data/CarParts.h"
#include "garage/props/BuildingSO.h"

#include <vector>

namespace torvask {

enum class ItemShopType { Performance, Visual, Props };

/// One of the two is set.
struct ShopItem {
    const CarParts* part = nullptr;
    const BuildingSO* prop = nullptr;

    const std::string& Id() const { return part ? part->partsId : prop->objectId; }
    const std::string& Icon() const { return part ? part->icon : prop->icon; }
    UnlockType Currency() const { return part ? part->unlockType : prop->unlockType; }
    // These are for the player: in their language, at their price, and by their record.
    const std::string& Name() const;
    int Price() const;
    int Held() const;
};

struct ShopStock {
    /// content/data/garage/item_shop.json
    static const ShopStock& Get();

    std::vector<const CarParts*> carParts;
    std::vector<BuildingSO> props;

    std::vector<ShopItem> ItemsOf(ItemShopType tab) const;
};

} // namespace torvask
