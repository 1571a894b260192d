// The store screen: a Main list of box keys, blitz and credit, and an Offers list of the VIP pass, no adverts and the
// timed offers. Buttons elsewhere (the main menu's, the not-enough-currency alert's) open it at a section.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "ui/notification/NotificationManager.h"

#include <string>
#include <vector>

namespace torvask {

enum class ShopListType { Main, Offers };

class IAPShopManager : public Component {
public:
    /// From opening until the screen has closed.
    bool isOpen = false;
    ShopListType type = ShopListType::Main;
    ShopType shopType = ShopType::Boxes;

    /// The open-store buttons: ignored while an advert plays or the advert ladder is open.
    void OpenGachaShopButton(ShopType at);
    void OpenIAPShopButton(ShopType at);
    void CloseIAPShop();
    void ShowMainStoreList() { SwitchTab(ShopListType::Main); }
    void ShowOfferList() { SwitchTab(ShopListType::Offers); }
    void SwitchTab(ShopListType list);
    /// The prices and what is owned, on every card.
    void RefreshPrice();

    void Created() override;

private:
    void OnCard(const std::string& product);

    ui::Widget* screen = nullptr;
    std::vector<std::pair<std::string, ui::Widget*>> cards;
};

} // namespace torvask
