// The loot boxes on sale, and the prompt that sells one: for blitz, or for a key of its kind. Either opens the box in
// the loot-box viewer.
#pragma once

#include "data/LootReward.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <vector>

namespace torvask {

struct User;

/// Why a box cannot be had now.
enum class BoxRefusal { None, NotEnoughBlitz, NoKey };

/// Asks, and changes nothing.
BoxRefusal MayBuyBox(const User& user, int blitzPrice);
BoxRefusal MayOpenWithKey(const User& user, LootBoxType type);
/// The record's name for a key of that kind.
const char* KeyName(LootBoxType type);

class GachaShopPrompt : public Component {
public:
    struct BoxOffer {
        LootBoxType type = LootBoxType::Common;
        int blitz = 0;
        const LootReward* chances = nullptr;
    };

    int blitzPrice = 0;
    LootBoxType boxType = LootBoxType::Common;
    /// The bundle whose chances were shown last.
    const LootReward* boxChanceData = nullptr;

    /// Fills a layout "rewards/box_shop" with a card for each box on sale.
    void FillShop(ui::Widget& shop);

    void Init(int price, LootBoxType type);
    /// Buys with blitz.
    void Unlock();
    void UnlockWithKey();
    void Close();
    void ShowChanceDetails();
    void ShowChanceDetailsButton(LootBoxType type);
    void CloseChanceDetails();
    bool isOpen() const;

    static const std::vector<BoxOffer>& Offers();

    void Created() override;

private:
    void OpenBox(LootBoxType type, const char* paidWith);

    ui::Widget* twParent = nullptr;
    ui::Widget* twChance = nullptr;
    bool open = false;
    bool chancesOpen = false;
};

} // namespace torvask
