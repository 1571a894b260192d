// The reveal of a loot box: each part or blueprint, the prize car, each of its kits and liveries, then credit and
// blitz, one a tap, each paid as it is shown. A shorter reveal pays a single blitz prize.
#pragma once

#include "economy/rewards/Prize.h"
#include "economy/rewards/PrizeCards.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "hub/GameStates.h"

#include <optional>
#include <vector>

namespace torvask {

class LootboxesGachaViewer : public Component {
public:
    /// Who asked for the reveal: an advert's ends on the menu.
    enum class GachaVisual { Supplies, GachaShop, Ads };

    GachaVisual visual = GachaVisual::GachaShop;
    bool isOpen = false;
    /// One a step of the reveal: true once its continue button was tapped.
    std::vector<bool> action;
    int indexAction = 0;
    int blitzReward = 0;
    /// Where a blitz reveal goes back to.
    MenuState defaultState = MenuState::Menu;

    /// The bundle of a box on show, not yet opened, is the player's from now on: a save pays it, though the reveal
    /// has not begun, so that a box that was paid for is never lost.
    void Reserve(const LootReward& reward);
    /// The reveal of the reserved bundle, when it is that one, or of a new one. Either is the player's from now on,
    /// and a save half-way pays the rest.
    void CommenceView(const LootReward& reward);
    void CommenceViewRewardBlitz(int blitz, bool ads);
    /// The advert for the same blitz again.
    void CommenceViewDoubleRewardBlitz();
    /// When that advert has been watched.
    void RewardAchievementBlitz();
    /// The continue button: one tap a step.
    void ProceedAction();
    /// Pays what has not been shown yet.
    void Settle() { prize.Settle(); }

    /// How many taps the reveal of that bundle takes, for the player who holds what they hold now.
    static int PlannedSteps(const Prize& prize);

    void Created() override;

private:
    Routine Reveal();
    Routine RevealBlitz(bool ads);
    Routine RevealDoubleBlitz();
    Routine WaitForTap();
    /// The blitz counted and tapped: back to the screen it was shown on, and saved.
    void EndBlitzReveal();
    void ToggleButtonAction(bool show);
    void ToggleButtonAdsReward(bool show);
    void Close(bool back);

    Prize prize;
    const LootReward* reserved = nullptr;
    std::optional<PrizeCards> cards;
    ui::Widget* twPanel = nullptr;
    ui::Widget* buttonAction = nullptr;
    ui::Widget* doubleReward = nullptr;
    bool awaitingTap = false;
};

} // namespace torvask
