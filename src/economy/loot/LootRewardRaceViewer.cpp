/*
 * Plays the opening of a race's loot box as one chain of routines. CommenceView takes over the
 * bundle and starts Reveal, which awaits each stage in turn: the box, the parts, the car, the
 * currency and the way back to the map. The stages share `prize`, which is paid piece by piece,
 * and WaitForTap, which holds the chain until ProceedAction clears awaitingTap.
 */
#include "economy/loot/LootRewardRaceViewer.h"

#include "data/EnumNames.h"
#include "data/GlobalUserData.h"
#include "data/LootBoxArt.h"
#include "economy/rewards/Flourishes.h"
#include "economy/rewards/MiscRewardContainer.h"
#include "economy/rewards/RewardManager.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/PanelManager.h"
#include "ui/services/InAppReview.h"

namespace torvask {
namespace {

// The mark is a widget of the layout that serves as the target pose. The three tweens share one
// duration and easing, so position, scale and rotation arrive together.
void MoveTo(ui::Widget& widget, const ui::Widget& mark, float seconds)
{
    widget.TweenPosition(mark.position, seconds).SetEase(Ease::OutCubic);
    widget.TweenScale(mark.scale, seconds).SetEase(Ease::OutCubic);
    widget.TweenRotation(mark.rotation, seconds).SetEase(Ease::OutCubic);
}

} // namespace

void LootRewardRaceViewer::Created()
{
    twPanel = &ui::Load("rewards/loot", *Hub().panel->twLootReward);
    // The cards need the loaded panel, so they are built here and not with the viewer.
    cards.emplace(*twPanel);
    buttonAction = &twPanel->OnClick("ProceedAction", [this] { ProceedAction(); });
    // The boxes of a race are opened by their button alone.
    Hub().screens.Add(Screen{.state = MenuState::LootRewardRace, .back = [] { return BackKey::Kept; }});
}

void LootRewardRaceViewer::CommenceView(const LootReward& reward, float delay)
{
    // An earlier prize may have been cut short. What it still owes is paid before the next line
    // replaces it.
    prize.Settle();
    prize = Prize(Hub(), reward, Prize::Statistics::Uncounted);
    // Set before the delay, so the flag also covers the seconds in which nothing is on screen yet.
    isOpen = true;
    // Ends a reveal that is still running, as two would drive the same panel and button. It must
    // come before Start, since the new routine has the same owner.
    Routines::KillOwnedBy(*this);
    Routines::Start(Reveal(delay), {.owner = this});
}

Routine LootRewardRaceViewer::Reveal(float delay)
{
    co_await Seconds(delay);
    // A wipe on its way to the map would take the screen back.
    co_await Until([] { return !Hub().transition; });
    Hub().CheckMenuState(MenuState::LootRewardRace);
    Hub().panel->twStages->PlayReverse();
    Hub().rewardManager->HideMiscPanel();
    // Stays hidden through the box's opening; the first WaitForTap brings it up.
    buttonAction->SetActive(false);
    twPanel->PlayForward();
    co_await OpenBox();
    co_await RevealParts();
    co_await RevealCar();
    co_await RevealCurrency();
    co_await ReturnToMap();
    GameManager::instance->inAppReview->RequestReviewFlow();
    isOpen = false;
}

void LootRewardRaceViewer::DressBox(LootBoxType type)
{
    // The title named after the type is the one left active, and its accent colours the whole
    // panel.
    for (const auto& title : twPanel->Get("Titles").Children()) {
        title->SetActive(title->name == NameOf(type));
        if (title->IsActive())
            twPanel->accent = title->accent;
    }
    twPanel->Get<ui::Sprite>("Crate").SetImage(LootBoxImage("crate", type));
    twPanel->Get<ui::Sprite>("Lid").SetImage(LootBoxImage("lid", type));
    // OpenBox leaves the pieces moved away and the lid transparent, so each opening first puts
    // them back.
    for (const char* piece : {"Box", "Lid"}) {
        ui::Widget& widget = twPanel->Get(piece);
        widget.position = {};
        widget.scale = Vec2(1);
        widget.rotation = 0;
        widget.alpha = 1;
    }
    twPanel->Get("Beam").SetShown(false);
}

Routine LootRewardRaceViewer::OpenBox()
{
    DressBox(prize.Bundle().type);
    ui::Widget& box = twPanel->Get("Box");
    ui::Widget& lid = twPanel->Get("Lid");
    Pop(box, 0.2f, 0.4f);
    co_await Seconds(0.5f);

    // Each of the three knocks is harder than the last: strength runs 3, 6, 9 and the lid's target
    // 9, 18, 27. Up and back takes 2 x 0.14 = 0.28 s, which fits in the 0.32 s wait, so the next
    // knock finds the lid at rest.
    float strength = 0;
    for (const auto playSound : {SoundSFX::PlaySequence1, SoundSFX::PlaySequence2, SoundSFX::PlaySequence3}) {
        playSound();
        strength += 3;
        Tweens::Shake(box, 0.3f, Vec3(strength), 24, [&box](Vec3 offset) { box.rotation = offset.x; });
        Tweens::Field(lid, lid.position.y, 3 * strength, 0.14f).SetLoops(2, LoopType::Yoyo);
        co_await Seconds(0.32f);
    }

    SoundSFX::PlayOpenLootSFX();
    Hub().panel->DoFlash();
    twPanel->Get("Beam").PlayForward();
    Burst(twPanel->Get("BoxBurst"), 60);
    // These moves aren't awaited: the routine ends while they run, and the next stage begins over
    // them.
    MoveTo(lid, twPanel->Get("LidFlown"), 0.6f);
    lid.TweenAlpha(0, 0.6f).SetEase(Ease::InQuad);
    MoveTo(box, twPanel->Get("BoxOpened"), 0.6f);
}

Routine LootRewardRaceViewer::RevealParts()
{
    const std::vector<Loot>& loot = prize.Bundle().loot;
    for (std::size_t line = 0; line < loot.size(); ++line) {
        co_await Seconds(0.25f);
        // Clears the flash of the previous step, which is the box's opening for the first card and
        // the tap on the card before for later ones.
        Hub().panel->HideFlash();
        cards->ShowPart(loot[line], Hub().userData->language());
        // Paid as soon as the card shows, not at the tap, so a Settle during the wait has only the
        // later prizes left to pay.
        prize.PayLoot(line);
        co_await WaitForTap();
        Hub().panel->DoFlash();
        co_await Seconds(0.25f);
        cards->Hide();
    }
    // Clears the flash after the last card, or the one from OpenBox if the bundle has no loot.
    Hub().panel->HideFlash();
}

Routine LootRewardRaceViewer::RevealCar()
{
    // A bundle without a car skips the stage, with no wait and no tap.
    if (const CarObjStat* car = prize.Bundle().prizeCar.car) {
        co_await Seconds(0.25f);
        cards->ShowCar(*car);
        prize.PayCar();
        co_await WaitForTap();
        co_await Seconds(0.25f);
        cards->Hide();
    }
}

Routine LootRewardRaceViewer::RevealCurrency()
{
    RewardManager& rewards = *Hub().rewardManager;
    Hub().panel->twMisc->PlayForward();
    co_await Seconds(0.25f);
    Hub().miscReward->SetPrizeLabel("");
    Hub().miscReward->StandAside(false);
    rewards.ToggleMiscReward(true);
    rewards.HideSubCurrency();
    for (const CurrencyRewardState row : {CurrencyRewardState::Credit, CurrencyRewardState::Blitz}) {
        // A currency with nothing to give costs no tap.
        if (prize.Amount(row) == 0)
            continue;
        co_await rewards.CountUp(prize, row, 0);
        co_await WaitForTap();
        co_await Seconds(0.4f);
    }
}

Routine LootRewardRaceViewer::ReturnToMap()
{
    GameManager& hub = Hub();
    // Saved after the last reveal and before the wipe starts.
    hub.SaveGame(false);
    hub.Transition(MenuState::StageSelect);
    hub.rewardManager->HideSubCurrency();
    hub.rewardManager->ToggleCurrency(false);
    hub.rewardManager->HideMiscReward();
    // The screen stays until the wipe has covered it.
    co_await Until([&hub] { return hub.MState != MenuState::LootRewardRace; });
    twPanel->SetShown(false);
    co_await Seconds(0.5f);
}

Routine LootRewardRaceViewer::WaitForTap()
{
    // Raised before the button appears, so that a tap during its growth already counts.
    awaitingTap = true;
    ToggleButtonAction(true);
    co_await Until([this] { return !awaitingTap; });
    ToggleButtonAction(false);
}

// A second tap on the shrinking button must not skip the next prize.
void LootRewardRaceViewer::ProceedAction()
{
    if (std::exchange(awaitingTap, false))
        SoundSFX::PlaySFXButton();
}

void LootRewardRaceViewer::ToggleButtonAction(bool show)
{
    // A shrink still under way would work against the growth, and its end would switch the button
    // off.
    Tweens::Kill(*buttonAction);
    buttonAction->SetActive(true);
    // When hiding, the button stays active until the tween ends; otherwise the shrinking would not
    // be seen.
    buttonAction->TweenScale({show ? 1 : 0.1f, 1}, 0.2f).OnComplete([this, show] { buttonAction->SetActive(show); });
}

} // namespace torvask
