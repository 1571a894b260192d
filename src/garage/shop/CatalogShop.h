// The workshop's front page, and the way between it and the four shops.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <array>

namespace torvask {

class NPCGreetings;

/// Created after the managers of the four shops, whose pages it shows.
class CatalogShop : public Component {
public:
    enum class ShopState { Catalog, Performance, Visual, Livery, ItemShop };

    ShopState state = ShopState::Catalog;

    /// The front page, with everything else closed.
    void Init();
    void ShopPerformance();
    void ShopVisual();
    void ShopLivery();
    void ShopItem();
    void BackToShop();

    void Created() override;

private:
    /// False when the front page is not taking taps.
    bool Enter(ShopState shop);
    void ShowPage(ShopState shown);
    void FrameCar();

    /// By ShopState.
    std::array<ui::Widget*, 5> pages{};
    Handle<NPCGreetings> npcGreetings;
};

} // namespace torvask
