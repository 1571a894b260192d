// One cell of the item shop.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "garage/shop/ShopStock.h"

namespace torvask {

class MarqueeText;

/// Cells are kept and refilled. Each has an object of its own, which is active while the cell shows.
class ItemShop : public Component {
public:
    explicit ItemShop(ui::Widget& widget) : cell(widget) {}

    void Init(ShopItem forSale);
    void Hide();
    void RefreshContent();
    /// Asks whether to buy the item.
    void Buy();

    void Created() override;

private:
    void SetName(std::string_view name);

    ui::Widget& cell;
    ShopItem item;
    Handle<MarqueeText> marqueeText;
};

} // namespace torvask
