/*
 * Shows winnings step by step and holds each step until the player taps. The public calls put the
 * winnings into `prize`, size `action` to the taps expected, and start a routine owned by this
 * component. That routine shows and pays a step, then sits in WaitForTap until ProceedAction sets
 * the flag at `indexAction`; `awaitingTap` tells the button whether a step is listening. `prize`
 * is settled before it is replaced, so whatever the old one still owed is paid first. `isOpen`
 * stays true until the closing save is done, and the box viewer reads it to hold the screen back.
 */
#include "economy/loot/LootboxesGachaViewer.h"

#include "data/EnumNames.h"
#include "data/GlobalUserData.h"
#include "data/HarluneConstantVariable.h"
#include "economy/ads/AdsManager.h"
#include "economy/rewards/MiscRewardContainer.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "hub/GameEvents.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/PanelManager.h"

namespace torvask {

void LootboxesGachaViewer::Created()
{
    twPanel = &ui::Load("rewards/box_reveal", *Hub().panel->twLootReward);
    twPanel->SetActive(false);
    cards.emplace(*twPanel);
    buttonAction = &twPanel->OnClick("ProceedAction", [this] { ProceedAction(); });
    doubleReward = &twPanel->OnClick("CommenceViewDoubleRewardBlitz", [this] { CommenceViewDoubleRewardBlitz(); });
    Hub().adsManager->OnReward(RewardAdsType::Achievement, [this] { RewardAchievementBlitz(); });
}

// Must agree with the waits in Reveal, because the result becomes the length of `action`. Three
// loot lines, a car, one kit pack with two liveries and some credit but no blitz give 3 + 1 + (1 +
// 2) + 1 = 8.
int LootboxesGachaViewer::PlannedSteps(const Prize& prize)
{
    const LootReward& bundle = prize.Bundle();
    int steps = static_cast<int>(bundle.loot.size()) + (bundle.prizeCar.car ? 1 : 0);
    for (const VisualPack& pack : prize.Packs())
        steps += 1 + static_cast<int>(pack.liveryUnlock.size());
    return steps + (bundle.rewardBlitz > 0 ? 1 : 0) + (bundle.rewardCredit > 0 ? 1 : 0);
}

void LootboxesGachaViewer::Reserve(const LootReward& reward)
{
    // Whatever an earlier prize still owes is paid before this one takes its place.
    prize.Settle();
    prize = Prize(Hub(), reward, Prize::Statistics::Counted);
    // The address is kept, not the contents: CommenceView recognises the bundle only when it is
    // handed the same object.
    reserved = &reward;
}

void LootboxesGachaViewer::CommenceView(const LootReward& reward)
{
    // The exchange clears the reservation whichever way the test goes, so it serves one reveal. A
    // match keeps the prize made by Reserve; making another here would pay the bundle twice, as
    // settling the reserved one pays it too.
    if (std::exchange(reserved, nullptr) != &reward) {
        prize.Settle();
        prize = Prize(Hub(), reward, Prize::Statistics::Counted);
    }
    // One untapped flag for each planned step, with the index back at the first.
    action.assign(static_cast<std::size_t>(PlannedSteps(prize)), false);
    indexAction = 0;
    ToggleButtonAdsReward(false);
    Hub().events.Send(BoxOpened{});
    // An earlier reveal is stopped before the new one starts, as both would wait on the same flags
    // and move the same index.
    Routines::KillOwnedBy(*this);
    Routines::Start(Reveal(), {.owner = this});
}

Routine LootboxesGachaViewer::Reveal()
{
    GameManager& hub = Hub();
    PanelManager& panel = *hub.panel;
    const AvailableLanguages language = hub.userData->language();
    isOpen = true;
    // The button starts at the narrow width that ToggleButtonAction shrinks to, so the first wait
    // grows it from there.
    buttonAction->scale = {0.1f, 1};
    buttonAction->SetActive(false);
    twPanel->SetActive(true);
    twPanel->PlayForward();
    panel.DoFlash();
    // Every prize is saved as it is shown; the save settles the whole bundle, so a kill loses none of it.
    hub.SaveGame(false);

    const std::vector<Loot>& loot = prize.Bundle().loot;
    for (std::size_t line = 0; line < loot.size(); ++line) {
        cards->ShowPart(loot[line], language);
        co_await Seconds(0.25f);
        panel.HideFlash();
        // Paid before the wait: WaitForTap saves once the tap has come, and by then this line is
        // already counted.
        prize.PayLoot(line);
        co_await WaitForTap();
        cards->Hide();
        panel.DoFlash();
        co_await Seconds(0.25f);
    }
    panel.HideFlash();

    if (const CarObjStat* car = prize.Bundle().prizeCar.car) {
        panel.DoFlash();
        cards->ShowCar(*car);
        co_await Seconds(0.25f);
        panel.HideFlash();
        prize.PayCar();
        Log::Info("<color=cyan>Unlocked : {}</color>", car->carId);
        co_await WaitForTap();
        co_await Seconds(0.25f);
        cards->Hide();
        co_await Seconds(0.25f);
    }

    // Kits and liveries need a car to be shown on, so the packs are walked only when the prize
    // names one.
    if (const CarObjStat* car = prize.PackCar()) {
        for (std::size_t pack = 0; pack < prize.Packs().size(); ++pack) {
            const VisualPack& kitPack = prize.Packs()[pack];
            // Worked out once for each pack, since the kit's card and those of its liveries show
            // the car with the same kit.
            const int kit = HarluneConstantVariable::KitIndex(static_cast<int>(kitPack.visualKitTierUnlock));
            const std::string_view tier = NameOf(kitPack.visualKitTierUnlock);
            panel.DoFlash();
            co_await Seconds(0.25f);
            prize.PayKit(pack);
            // The kit's own card passes -1 where a livery's card passes the livery's position.
            cards->ShowCarLook(*car, kit, -1, Translated(fmt::format("Unlocked Visual Kit: {}", tier)));
            panel.HideFlash();
            co_await WaitForTap();
            co_await Seconds(0.25f);
            cards->Hide();
            co_await Seconds(0.25f);
            for (std::size_t livery = 0; livery < kitPack.liveryUnlock.size(); ++livery) {
                const int position = kitPack.liveryUnlock[livery].indexLivery;
                panel.DoFlash();
                co_await Seconds(0.25f);
                // PayLivery takes places in the prize's lists, while the card takes the car's own
                // livery number. If the first entry has indexLivery 4, `livery` is 0 and
                // `position` is 4.
                prize.PayLivery(pack, livery);
                cards->ShowCarLook(*car, kit, position,
                                   Translated(fmt::format("Unlocked Livery: {}-{}", tier, position)));
                panel.HideFlash();
                co_await WaitForTap();
                co_await Seconds(0.25f);
                cards->Hide();
            }
        }
    }

    hub.panel->twMisc->PlayForward();
    co_await Seconds(0.25f);
    RewardManager& rewards = *hub.rewardManager;
    hub.miscReward->SetPrizeLabel("");
    hub.miscReward->StandAside(false);
    rewards.ToggleMiscReward(true);
    rewards.ToggleCurrency(true);
    rewards.HideSubCurrency();
    // Credit comes before blitz, and an amount below 1 takes neither a count nor a tap, in line
    // with the two optional steps in PlannedSteps.
    for (const CurrencyRewardState row : {CurrencyRewardState::Credit, CurrencyRewardState::Blitz}) {
        if (prize.Amount(row) < 1)
            continue;
        co_await Seconds(0.25f);
        co_await rewards.CountUp(prize, row, 0);
        co_await WaitForTap();
        co_await Seconds(0.4f);
    }
    // The argument is read before Close puts `visual` back to GachaShop, so an advert's reveal
    // sends only itself to the menu.
    Close(visual == GachaVisual::Ads);
}

// Shared end of the full reveal. `visual` returns to its default here, so a caller that wants
// another ending has to set it before each reveal.
void LootboxesGachaViewer::Close(bool back)
{
    GameManager& hub = Hub();
    hub.rewardManager->HideSubCurrency();
    hub.rewardManager->ToggleCurrency(false);
    hub.rewardManager->HideMiscReward();
    indexAction = 0;
    twPanel->PlayReverse();
    if (back)
        hub.Transition(MenuState::Menu);
    visual = GachaVisual::GachaShop;
    hub.panel->twMisc->PlayForward();
    hub.SaveGame(false);
    isOpen = false;
}

// The prize is made at once, so a save before the reveal shows it (or a kill after that save) pays it.
void LootboxesGachaViewer::CommenceViewRewardBlitz(int blitz, bool ads)
{
    prize.Settle();
    // A negative amount becomes a prize of 0, while `blitzReward` keeps the number as given;
    // RevealBlitz stops on anything not above 0.
    prize = Prize(Hub(), 0, std::max(blitz, 0));
    // The reserved bundle has just been settled. Were the pointer kept, a later CommenceView of
    // that bundle would take this blitz prize for it.
    reserved = nullptr;
    blitzReward = blitz;
    action.assign(1, false);
    indexAction = 0;
    Routines::KillOwnedBy(*this);
    Routines::Start(RevealBlitz(ads), {.owner = this});
}

Routine LootboxesGachaViewer::RevealBlitz(bool ads)
{
    GameManager& hub = Hub();
    RewardManager& rewards = *hub.rewardManager;
    co_await NextFrame();
    isOpen = true;
    buttonAction->SetActive(false);
    doubleReward->SetActive(false);
    rewards.ToggleMiscReward(true);
    rewards.ToggleCurrency(true);
    rewards.HideSubCurrency();
    // Nothing to count: the rows switched on above are put away again, and the routine ends before
    // it touches the menu state or the panel.
    if (blitzReward <= 0) {
        rewards.ToggleCurrency(false);
        rewards.HideMiscReward();
        isOpen = false;
        co_return;
    }
    // Read before the change to RewardMisc, since EndBlitzReveal goes back to this state.
    defaultState = hub.MState;
    hub.CheckMenuState(MenuState::RewardMisc);
    twPanel->SetActive(true);
    twPanel->PlayForward();
    co_await Seconds(0.25f);
    co_await rewards.CountUp(prize, CurrencyRewardState::Blitz, 0);
    const bool offered = ads;
    // The advert is offered only after the count, and withdrawn as soon as the step is tapped.
    ToggleButtonAdsReward(offered);
    co_await WaitForTap();
    ToggleButtonAdsReward(false);
    co_await Seconds(0.4f);
    EndBlitzReveal();
}

// Both blitz routines end here. It relies on `defaultState` from the first of them; the doubled
// reveal leaves that value alone.
void LootboxesGachaViewer::EndBlitzReveal()
{
    GameManager& hub = Hub();
    hub.CheckMenuState(defaultState);
    hub.rewardManager->ToggleCurrency(false);
    hub.rewardManager->HideMiscReward();
    twPanel->PlayReverse();
    hub.SaveGame(false);
    isOpen = false;
}

void LootboxesGachaViewer::CommenceViewDoubleRewardBlitz()
{
    Hub().adsManager->ShowRewardsAchievement();
}

void LootboxesGachaViewer::RewardAchievementBlitz()
{
    // The first blitz is settled before an equal one replaces it: after a reveal of 50, the advert
    // brings a further 50. Running routines are not killed here, unlike in
    // CommenceViewRewardBlitz.
    prize.Settle();
    prize = Prize(Hub(), 0, std::max(blitzReward, 0));
    ToggleButtonAdsReward(false);
    Routines::Start(RevealDoubleBlitz(), {.owner = this});
}

// It may start while the first blitz still waits for its tap: both then end on the same tap.
Routine LootboxesGachaViewer::RevealDoubleBlitz()
{
    GameManager& hub = Hub();
    RewardManager& rewards = *hub.rewardManager;
    // Copied before the first pause, so a later change of the field does not alter this run's
    // check.
    const int amount = blitzReward;
    // The flag is cleared and the index put back to 0, the step that the first reveal's wait also
    // watches.
    action.assign(1, false);
    indexAction = 0;
    co_await NextFrame();
    isOpen = true;
    if (amount <= 0) {
        isOpen = false;
        co_return;
    }
    hub.CheckMenuState(MenuState::RewardMisc);
    rewards.ToggleMiscReward(true);
    rewards.ToggleCurrency(true);
    co_await Seconds(0.25f);
    co_await rewards.CountUp(prize, CurrencyRewardState::Blitz, 0);
    co_await WaitForTap();
    co_await Seconds(0.4f);
    EndBlitzReveal();
}

// The step number is captured, so the wait keeps to its own flag. With three steps the index goes
// 0, 1, 2 and then stays at 2: a wait beyond the plan would find that flag already true and end at
// once, not read past the end. An empty `action` also ends the wait.
Routine LootboxesGachaViewer::WaitForTap()
{
    ToggleButtonAction(true);
    const int step = indexAction;
    awaitingTap = true;
    co_await Until([this, step] { return action.empty() || action[static_cast<std::size_t>(step)]; });
    awaitingTap = false;
    ToggleButtonAction(false);
    if (indexAction + 1 < static_cast<int>(action.size()))
        ++indexAction;
    Hub().SaveGame(false);
}

// A second tap on the shrinking button counts for nothing: the next step needs its own.
void LootboxesGachaViewer::ProceedAction()
{
    // The index is checked against the size first, because the next test reads the flag at that
    // place.
    if (action.empty() || indexAction >= static_cast<int>(action.size()))
        return;
    if (!awaitingTap || action[static_cast<std::size_t>(indexAction)])
        return;
    // Only the flag is set here. WaitForTap sees it and moves the index on, which keeps the order
    // of steps in the routine.
    action[static_cast<std::size_t>(indexAction)] = true;
    SoundSFX::PlaySFXButton();
}

void LootboxesGachaViewer::ToggleButtonAction(bool show)
{
    // A tween still running is stopped first, so that a show and a hide do not pull at the same
    // scale.
    Tweens::Kill(*buttonAction);
    // Active in both directions, so that the shrinking is seen; the button is switched off only
    // when a hide has finished.
    buttonAction->SetActive(true);
    buttonAction->TweenScale({show ? 1 : 0.1f, 1}, 0.2f).OnComplete([this, show] { buttonAction->SetActive(show); });
}

void LootboxesGachaViewer::ToggleButtonAdsReward(bool show)
{
    Tweens::Kill(*doubleReward);
    if (!show) {
        doubleReward->SetActive(false);
        return;
    }
    doubleReward->SetActive(true);
    // Grows from zero width at full height, whereas hiding is immediate.
    doubleReward->scale = {0, 1};
    doubleReward->TweenScale(1, 0.2f);
}

} // namespace torvask
