// The one place where a won race reaches the player's record, and the controls of the shared reward panel.
#pragma once

#include "data/RewardData.h"
#include "economy/rewards/Prize.h"
#include "economy/rewards/ResultsScreen.h"
#include "engine/scene/Component.h"
#include "hub/Experience.h"

#include <optional>
#include <string>

namespace torvask {

class RewardManager : public Component {
public:
    enum class WaitState { Wait, Run };

    /// The payout of the last won race.
    int rewardCredit = 0;
    int rewardBlitz = 0;
    int rewardExp = 0;
    RaceType raceTypes = RaceType::None;
    /// The results wait for `Run` while a level-up plays.
    WaitState state = WaitState::Wait;

    void ShowReward(const RewardData& data);
    /// Pays the bonus of a watched advert.
    void RewardAds();
    void Next();
    /// Pays all of the last race that has not been shown yet. The screen goes on to show it.
    void Settle();
    /// A daily task's prize.
    /// A prize of its own on the shared panel, under that caption: the player's from now on, shown as it counts up.
    /// The daily tasks and the advert ladder are returned to when it is done.
    void ShowPrize(int credit, int blitz, std::string caption);

    // The shared reward panel.
    /// True swaps the level header for the prize panel, and false the other way round.
    void ToggleMiscReward(bool show);
    void ShowMiscReward();
    void HideMiscReward();
    void HideMiscPanel();
    void ToggleCurrency(bool show);
    void ToggleSubCurrency(CurrencyRewardState row);
    void HideSubCurrency() { ToggleSubCurrency(CurrencyRewardState::None); }
    void ToggleLvlBar(bool show);
    void ToggleNextButton(bool show);
    void ToggleRewardButton(bool show);
    void SwitchRewardButtonColor(bool available);
    /// Shows that row of the prize, pays it, and holds for `seconds`. Does nothing when there is none of it.
    Routine CountUp(Prize& prize, CurrencyRewardState row, float seconds);

    void Created() override;

private:
    void FixPayout(const RewardData& data);
    void CountStatistics(const RewardData& data);
    Routine ResultsSequence(RewardData data);
    Routine ExperienceSequence();
    Routine AdvertSequence();
    Routine PrizeSequence(std::string caption);
    Routine OfferButtons();
    void StoreSupplyDrop();
    void PayExperience();

    std::optional<ResultsScreen> results;
    ui::Widget* nextButton = nullptr;
    ui::Widget* rewardButton = nullptr;
    Prize racePrize;
    Prize advertPrize;
    Prize panelPrize;
    std::optional<int> unpaidExp;
    std::optional<ExpGain> paidExp;
    std::optional<SupplyDropType> unstoredDrop;
    bool dropWasStored = false;
};

} // namespace torvask
