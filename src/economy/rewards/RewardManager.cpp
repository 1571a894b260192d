/*
 * Carries a finished race from its results to the player's record and to the screen. ShowReward
 * fixes what is owed first and then starts ResultsSequence, which pays each part at the moment it
 * is shown. Settle can pay the same parts earlier: the drop and the experience sit in optionals
 * that are emptied as they are paid, so neither route pays them twice. The advert bonus and
 * ShowPrize run sequences of their own on the same panel, and all three count their currency
 * through CountUp. Created has to run before the rest, since it builds the results screen and
 * finds the buttons.
 */
#include "economy/rewards/RewardManager.h"

#include "data/GlobalUserData.h"
#include "economy/ads/AdsManager.h"
#include "economy/rewards/Flourishes.h"
#include "economy/rewards/MiscRewardContainer.h"
#include "economy/rewards/RacePayout.h"
#include "economy/store/IAPManager.h"
#include "economy/supply/SupplyDropManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/panels/CurrencyManager.h"
#include "ui/panels/PanelManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace torvask {
namespace {

using enum CurrencyRewardState;

MiscRewardContainer& Misc()
{
    return *Hub().miscReward;
}

// The map's terms carry no pass of their own here: the pass is filled in on the copy each time, so
// one bought between two races counts for the next payout.
RaceTerms SelectedTerms()
{
    RaceTerms terms = Hub().map.terms();
    terms.vip = Hub().IAPManager->VIP_Pass();
    return terms;
}

} // namespace

void RewardManager::Created()
{
    PanelManager& panel = *Hub().panel;
    ui::Widget& screen = ui::Load("rewards/results", *panel.twFinish);
    results.emplace(screen);
    Hub().portraits.showPlayerIn(screen.Get("Avatar"));
    nextButton = &screen.OnClick("Next", [this] { Next(); });
    rewardButton = &screen.OnClick("ShowRaceAdvert", [] { Hub().adsManager->ShowRewardAdsMult(); });
    Hub().adsManager->OnReward(RewardAdsType::Multiplier, [this] { RewardAds(); });
    // Whatever sequence last used the panel, entering the main menu swaps the prize panel back for
    // the level header.
    panel.OnEnter(MenuState::Menu, [this] { ToggleMiscReward(false); });
    Hub().events.Listen<RaceResultsDue>(*this, [this](const RaceResultsDue& race) { ShowReward(race.result); });
}

// Hides what the last race left on screen before anything new is shown. The payout is fixed before
// the routine starts, so Settle has the full amounts to work with from the first frame on.
void RewardManager::ShowReward(const RewardData& data)
{
    results->Reset();
    Hub().adsManager->SetRewardAdsRace(false);
    ToggleNextButton(false);
    ToggleRewardButton(false);
    Hub().ShowRewardState();
    CountStatistics(data);
    FixPayout(data);
    Routines::Start(ResultsSequence(data), {.owner = this});
}

void RewardManager::CountStatistics(const RewardData& data)
{
    GameManager& hub = Hub();
    const bool clean = hub.race.clean();
    hub.events.Send(RaceFinished{.result = data, .clean = clean});
}

// Works the payout out once and keeps it twice: as plain numbers, which RewardAds multiplies
// later, and as the parts still owed, which the sequence or Settle uses up.
void RewardManager::FixPayout(const RewardData& data)
{
    const RaceTerms terms = SelectedTerms();
    raceTypes = data.raceType;
    rewardCredit = RaceCreditPayout(terms, data);
    rewardBlitz = RaceBlitzPayout(terms, data);
    rewardExp = RaceExpPayout(terms, data, Hub().race.expSkills());
    racePrize = Prize(Hub(), rewardCredit, rewardBlitz);
    unpaidExp = rewardExp;
    // Empty when the race gave no drop, which makes StoreSupplyDrop do nothing.
    unstoredDrop = data.gainDrop ? std::optional(data.dropType) : std::nullopt;
    dropWasStored = false;
}

// Takes the data by value because the routine outlives the call that started it, and a reference
// could dangle after the first wait.
Routine RewardManager::ResultsSequence(RewardData data)
{
    GameManager& hub = Hub();
    // Read before the first wait, while the race still holds this run's figure.
    const int chainedDrift = hub.race.chainedDrift();
    hub.CheckMenuState(MenuState::RewardMisc);
    co_await results->PlayWinBanner();

    hub.panel->twMisc->PlayForward();
    co_await results->PlayLines(data, chainedDrift);
    co_await results->PlayStars(data.star);
    if (data.gainDrop)
        co_await Seconds(0.3f);
    // Does nothing if Settle came first. dropWasStored still holds the answer from then, so the
    // notice below is right either way.
    StoreSupplyDrop();
    if (dropWasStored)
        co_await results->PlaySupplyDropNotice(data.dropType);
    else
        co_await Seconds(1);

    // The experience, and a level with its prize, each have the screen to themselves.
    results->StepAside(true);
    Misc().SetPrizeLabel("");
    Misc().StandAside(true);
    ToggleCurrency(false);
    ToggleMiscReward(true);
    co_await Seconds(0.25f);
    co_await ExperienceSequence();
    co_await Seconds(0.1f);
    results->StepAside(false);

    ToggleLvlBar(false);
    Misc().SetPrizeLabel("RACE PRIZE");
    Misc().StandAside(true);
    hub.panel->twMisc->PlayForward();
    ShowMiscReward();
    HideSubCurrency();
    co_await CountUp(racePrize, Credit, 1.75f);
    co_await CountUp(racePrize, Blitz, 1.75f);
    co_await OfferButtons();
}

Routine RewardManager::ExperienceSequence()
{
    PayExperience();
    // Set before the experience is shown, so that a Run arriving during the two seconds below is
    // not overwritten. Without a level-up it is Run already, and the wait at the end passes at
    // once.
    state = paidExp && paidExp->levelsUp ? WaitState::Wait : WaitState::Run;
    if (!paidExp)
        co_return;

    if (Hub().debugMode) {
        const int bonus = rewardExp / 2;
        Log::Info("<color=cyan>Exp Reward : {}( +{})/{}</color>", RoundToInt(paidExp->lastExp) + rewardExp - bonus,
                  bonus, paidExp->levelTakes);
    }
    if (paidExp->levelsUp)
        Log::Info("Level up To : {}", paidExp->level + 2);
    ToggleLvlBar(true);
    Hub().experience.show(*paidExp);
    co_await Seconds(2);
    ToggleLvlBar(false);
    co_await Until([this] { return state == WaitState::Run; });
}

// The exchange empties the slot before the drop is handed over, so a second call finds nothing.
// The result is kept because the drop may not have been taken, and the notice is shown only when
// it was.
void RewardManager::StoreSupplyDrop()
{
    if (const std::optional<SupplyDropType> drop = std::exchange(unstoredDrop, std::nullopt))
        dropWasStored = Hub().supplyDropManager->AddSupplyDrop(*drop);
}

// Works like StoreSupplyDrop. What was booked stays in paidExp, so ExperienceSequence can still
// show it when Settle has paid it beforehand.
void RewardManager::PayExperience()
{
    if (const std::optional<int> exp = std::exchange(unpaidExp, std::nullopt))
        paidExp = Hub().experience.book(*exp);
}

void RewardManager::Settle()
{
    StoreSupplyDrop();
    PayExperience();
    racePrize.Settle();
    advertPrize.Settle();
    panelPrize.Settle();
}

// The common end of the race and advert sequences: the panel leaves first, and the buttons appear
// a frame later.
Routine RewardManager::OfferButtons()
{
    HideSubCurrency();
    HideMiscPanel();
    Hub().panel->twMisc->PlayReverse();
    co_await NextFrame();
    ToggleNextButton(true);
    ToggleRewardButton(true);
}

void RewardManager::RewardAds()
{
    // The assignment below replaces the prize, so anything still owed from an earlier advert is
    // paid first.
    advertPrize.Settle();
    // Multiplied in 64 bits and capped to what an int holds: 1,500,000,000 times 2 is
    // 3,000,000,000, which is paid as 2,147,483,647. The blitz is not multiplied.
    const std::int64_t multiplied = std::int64_t{rewardCredit} * Hub().adsManager->multiplier;
    advertPrize = Prize(Hub(), static_cast<int>(std::min<std::int64_t>(multiplied, std::numeric_limits<int>::max())),
                        rewardBlitz);
    Routines::Start(AdvertSequence(), {.owner = this});
}

Routine RewardManager::AdvertSequence()
{
    Hub().panel->twMisc->PlayForward();
    ToggleCurrency(false);
    ToggleRewardButton(false);
    ToggleNextButton(false);
    ToggleMiscReward(true);
    ToggleLvlBar(false);
    HideSubCurrency();
    co_await Seconds(0.5f);
    co_await CountUp(advertPrize, Credit, 1.5f);
    co_await CountUp(advertPrize, Blitz, 1.75f);
    co_await OfferButtons();
}

void RewardManager::Next()
{
    // The button is switched off below, so a second press during the half second before the next
    // race ends here and race.next() runs once.
    if (!nextButton->IsActive())
        return;
    ToggleNextButton(false);
    ToggleRewardButton(false);
    results->Close();
    Routines::After(0.5f, [] { Hub().race.next(); }, {.owner = this});
}

void RewardManager::ShowPrize(int credit, int blitz, std::string caption)
{
    // Pays what an earlier prize still owes before its place is taken.
    panelPrize.Settle();
    panelPrize = Prize(Hub(), credit, blitz);
    Routines::Start(PrizeSequence(std::move(caption)), {.owner = this});
}

Routine RewardManager::PrizeSequence(std::string caption)
{
    // Has to be read before CheckMenuState moves to RewardMisc, or there would be no telling where
    // to return to. Only the three states tested at the end are returned to.
    const MenuState previous = Hub().MState;
    Hub().CheckMenuState(MenuState::RewardMisc);
    Hub().panel->twMisc->PlayForward();
    Misc().SetPrizeLabel(caption);
    Misc().StandAside(false);
    HideSubCurrency();
    ToggleMiscReward(true);
    co_await Seconds(0.25f);
    co_await CountUp(panelPrize, Credit, 3);
    co_await CountUp(panelPrize, Blitz, 3);
    HideSubCurrency();
    ToggleCurrency(false);
    ToggleMiscReward(false);
    if (previous == MenuState::TaskAchievement || previous == MenuState::RewardAds ||
        previous == MenuState::DailyReward)
        Hub().Transition(previous);
}

// Takes the prize by reference across its waits, so a caller must pass one that outlives the
// routine, as the members here do. With 1200 credits before and a prize of 300, the counter is set
// to 1200, fades in for a quarter second, runs to 1500, and the row is paid as it starts to run.
Routine RewardManager::CountUp(Prize& prize, CurrencyRewardState row, float seconds)
{
    const int amount = prize.Amount(row);
    if (amount == 0)
        co_return;
    CurrencyManager& currency = *Hub().currency;
    const bool isCredit = row == Credit;
    const int before = prize.BalanceBefore(row);
    // The row fades in on this prize's figures, not on the last one's.
    (isCredit ? currency.addedCredit : currency.addedBlitz) = amount;
    isCredit ? currency.SetterCredit(before) : currency.SetterBlitz(before);
    ToggleCurrency(true);
    ToggleSubCurrency(row);
    co_await Seconds(0.25f);

    isCredit ? currency.SetCredit(before, before + amount) : currency.SetBlitz(before, before + amount);
    Burst((isCredit ? Misc().credit : Misc().blitz)->Get("Burst"), 24);
    prize.Pay(row);
    co_await Seconds(seconds);
}

void RewardManager::ToggleMiscReward(bool show)
{
    Misc().twHeader->Play(!show);
    Misc().twMiscAnimation->Play(show);
}

void RewardManager::ShowMiscReward()
{
    Misc().twMiscAnimation->PlayForward();
}

void RewardManager::HideMiscReward()
{
    Misc().twMiscAnimation->PlayReverse();
}

void RewardManager::HideMiscPanel()
{
    Misc().HideHeader();
    HideMiscReward();
}

void RewardManager::ToggleCurrency(bool show)
{
    Misc().twCurrency->Play(show);
}

// At most one row shows. None matches neither, which is how HideSubCurrency hides both.
void RewardManager::ToggleSubCurrency(CurrencyRewardState row)
{
    Misc().credit->Play(row == Credit);
    Misc().blitz->Play(row == Blitz);
}

void RewardManager::ToggleLvlBar(bool show)
{
    Misc().twLevelBar->Play(show);
}

void RewardManager::ToggleNextButton(bool show)
{
    nextButton->SetActive(show);
    if (show)
        Pop(*nextButton, 0.6f, 0.25f);
}

void RewardManager::ToggleRewardButton(bool show)
{
    rewardButton->SetActive(show);
    if (show)
        SwitchRewardButtonColor(!Hub().adsManager->raceAdsRewarded);
}

// Dims the button to 40 percent instead of hiding it, so a used advert still shows that it was
// there.
void RewardManager::SwitchRewardButtonColor(bool available)
{
    rewardButton->TweenAlpha(available ? 1 : 0.4f, 0.25f);
}

} // namespace torvask
