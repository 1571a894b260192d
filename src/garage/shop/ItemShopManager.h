// The item shop, which sells single car parts and garage props in three tabs.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "garage/shop/ShopStock.h"
#include "ui/notification/NotificationManager.h"

namespace torvask {

class ItemShop;

class ItemShopManager : public Component {
public:
    ui::Widget* page = nullptr;
    /// A tab with nothing in it is not shown.
    ShopStock stock;
    ItemShopType menu = ItemShopType::Performance;
    bool isOpen = false;

    void OpenItemShop();
    void SwitchTab(ItemShopType tab);
    void Close();
    /// Asks the player whether to buy one.
    void Offer(ShopItem item);
    /// The prompt's "yes".
    void Proceed();

    void Created() override;

private:
    PromptSubject SelectedSubject() const;
    void GenerateItems();
    Routine RefreshPanel();
    void RepositionContainer();
    void Refuse(std::string_view warning);

    std::vector<Handle<ItemShop>> listItemShop;
    ShopItem selected;
};

} // namespace torvask
