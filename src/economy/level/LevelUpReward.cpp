/*
 * Turns a risen level into a prize that is owed at once and shown later. Earn picks the bundle for
 * the new level, CommenceReward plays the sequence that pays it piece by piece, and Settle pays
 * whatever is left. Because the debt is held in `prize` and `skillPointOwed`, a sequence that is
 * cut short loses nothing as long as Settle runs before either is replaced.
 */
#include "economy/level/LevelUpReward.h"

#include "data/Catalogue.h"
#include "data/GlobalUserData.h"
#include "economy/level/PlayerStatus.h"
#include "economy/rewards/Flourishes.h"
#include "economy/rewards/MiscRewardContainer.h"
#include "economy/rewards/RewardManager.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/PanelManager.h"

namespace torvask {
namespace {

struct LevelPrizes {
    std::vector<const LootReward*> lootRewards; // the first is for level 1
};

void Read(const ContentNode& node, LevelPrizes& prizes)
{
    for (const ContentNode& id : node.Items())
        prizes.lootRewards.push_back(&Catalogue::Get().BundleAt(id));
    // Exactly `maxLevel` entries keep the lookup in Earn within the list for levels 1 to
    // `maxLevel`.
    if (prizes.lootRewards.size() != PlayerStatus::maxLevel)
        node.Fail("every level after the first needs one prize");
}

const Tuning<LevelPrizes> prizes("data/rewards/level_prizes.json");

} // namespace

void LevelUpReward::Created()
{
    twLevelReward = &ui::Load("rewards/level_up", *Hub().panel->levelUp);
    cards.emplace(*twLevelReward);
}

void LevelUpReward::Earn()
{
    // The old sequence is stopped first, so that it can't go on paying from the new prize. Its
    // unpaid remainder is then settled before `prize` is overwritten.
    Routines::KillOwnedBy(*this);
    Settle();
    // Levels count from 0 and the first prize is for level 1, so level 3 takes entry 2. The level
    // must already have risen when this runs.
    prize = Prize(Hub(), *prizes->lootRewards.at(Hub().playerStatus->currentLvl() - 1), Prize::Statistics::Counted);
    skillPointOwed = true;
}

void LevelUpReward::Settle()
{
    prize.Settle();
    // The flag is cleared as it is read, so calling Settle again adds no second skill point.
    if (std::exchange(skillPointOwed, false))
        Hub().userData->AddSkillPoint();
}

void LevelUpReward::CommenceReward()
{
    Routines::Start(PrizeSequence(), {.owner = this});
}

Routine LevelUpReward::PrizeSequence()
{
    GameManager& hub = Hub();
    RewardManager& rewards = *hub.rewardManager;
    rewards.ToggleNextButton(false);
    rewards.ToggleRewardButton(false);
    hub.panel->twMisc->PlayReverse();
    // The level is shown one higher than it is stored: stored level 3 reads as 4.
    twLevelReward->Get<ui::Label>("Level").SetNumber(hub.playerStatus->currentLvl() + 1);
    twLevelReward->PlayForward();
    Pop(twLevelReward->Get("Headline"), 2, 0.4f);
    Burst(twLevelReward->Get("Confetti"), 70);
    SoundSFX::PlayOpenLootSFX();
    co_await Seconds(0.25f);
    co_await ShowItems();

    hub.miscReward->SetPrizeLabel("LEVEL UP PRIZE");
    hub.miscReward->StandAside(false);
    hub.panel->twMisc->PlayForward();
    rewards.ShowMiscReward();
    rewards.HideSubCurrency();
    co_await rewards.CountUp(prize, CurrencyRewardState::Credit, 1.75f);
    co_await rewards.CountUp(prize, CurrencyRewardState::Blitz, 1.75f);

    Settle();
    twLevelReward->PlayReverse();
    rewards.HideSubCurrency();
    rewards.HideMiscReward();
    co_await Seconds(twLevelReward->fadeSeconds);
    // Set last, after the panel has faded, because this is what lets the race's results go on.
    rewards.state = RewardManager::WaitState::Run;
}

Routine LevelUpReward::ShowItems()
{
    const LootReward& bundle = prize.Bundle();
    for (std::size_t line = 0; line < bundle.loot.size(); ++line) {
        cards->ShowPart(bundle.loot[line], Hub().userData->language());
        // Paid as its card appears and before the wait, so stopping the routine during the pause
        // does not leave a shown item unpaid.
        prize.PayLoot(line);
        co_await Seconds(1.5f);
    }
    cards->Hide();
    if (bundle.prizeCar.car) {
        co_await Seconds(0.25f);
        cards->ShowCar(*bundle.prizeCar.car);
        prize.PayCar();
        co_await Seconds(1.5f);
        cards->Hide();
    }
}

} // namespace torvask
