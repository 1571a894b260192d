/*
 * Runs one chest slot: draws its card, counts down its wait and pays out its chest. The saved
 * Supply decides what happens, and a chest in it goes from Occupied through Wait and Unlocked to
 * Empty; state, countdown and lastChestOpen are working copies. Init redraws the card from the
 * record, RefreshWaitTime works out the time left from the network clock, and Frame only runs that
 * figure down between refreshes. Opening is split in two: OpenBoxes reserves the bundle and
 * empties the slot, and CommenceReward later shows what was in it.
 */
#include "economy/supply/SupplyDrop.h"

#include "data/EnumNames.h"
#include "data/GlobalUserData.h"
#include "data/LootBoxArt.h"
#include "economy/loot/LootboxesGachaViewer.h"
#include "economy/loot/LootboxesVisualizer.h"
#include "economy/rewards/MiscRewardContainer.h"
#include "economy/rewards/RewardManager.h"
#include "economy/supply/SupplyDropManager.h"
#include "economy/supply/SupplyDropPrompt.h"
#include "economy/supply/SupplyRules.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "platform/Platform.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/panels/CurrencyManager.h"
#include "ui/services/Reminders.h"

namespace torvask {
namespace {

// Unlock times are filed in the record under the slot number as text, so slot 2 is "2". Reader and
// writers must use the same form.
std::string StampKey(int slot)
{
    return std::to_string(slot);
}

// A slot's faces, and which states show each.
struct Face {
    const char* widget;
    SupplyDropState shownIn;
};
// Wait has two entries, so the timer and its skip button appear and vanish together.
constexpr Face faces[] = {
    {"Empty", SupplyDropState::Empty},          {"Idle", SupplyDropState::Occupied},  {"Timer", SupplyDropState::Wait},
    {"SkipTimerButton", SupplyDropState::Wait}, {"Ready", SupplyDropState::Unlocked},
};

} // namespace

SupplyDrop::SupplyDrop(SupplyDropManager& owner, int slot, ui::Widget& slotCard)
    : id(slot), manager(owner), card(slotCard)
{
    // A cast to a reference throws std::bad_cast if the slot's card is not a button.
    dynamic_cast<ui::Button&>(card).onClick = [this] { OnClick(); };
    card.OnClick("SkipTimerButton", [this] {
        // Tested here as well as in SkipTime, which returns without a word when the blitz falls
        // short; this is where the player gets the alert.
        if (Hub().userData->Blitz() < supply().blitzFee) {
            SoundSFX::PlayAlertSFXButton();
            Hub().notification->AlertCurrency(ShopType::Blitz);
            return;
        }
        SkipTime();
    });
}

// A reference into the record, looked up afresh on each call: writing through it changes the saved
// chest itself.
Supply& SupplyDrop::supply() const
{
    return manager.Record().supplies[id];
}

void SupplyDrop::Init()
{
    User& user = manager.Record();
    const bool online = !Hub().internetOFF();
    if (online)
        if (const std::int64_t* stamp = user.lastChestOpen.Find(StampKey(id)))
            lastChestOpen = *stamp;
    // Has to come before ShowFace, which reads lockState to keep the Empty face off a locked slot.
    CheckUnlockStatus();
    const Supply& saved = supply();
    ShowFace(saved.state);
    ui::Sprite& box = card.Get<ui::Sprite>("Box");
    box.SetShown(saved.state != SupplyDropState::Empty);
    if (saved.state != SupplyDropState::Empty) {
        box.SetImage(LootBoxImage("box", static_cast<LootBoxType>(saved.type)));
        ui::Widget& grade = card.Get("Grade");
        grade.SetShown(true);
        grade.Get<ui::Label>("Label").SetText(NameOf(saved.type));
    } else {
        card.Get("Grade").SetShown(false);
    }
    constexpr const char* grades[] = {"common", "rare", "epic", "cyan"};
    // The index is capped at 3: type 1 gives the second name, and a type of 3 or more gives "cyan"
    // instead of reading past the array.
    card.accent = ui::NamedPaint(saved.state == SupplyDropState::Empty
                                     ? "steel"
                                     : grades[std::min<std::size_t>(static_cast<std::size_t>(saved.type), 3)]);
    card.Get<ui::Label>("SkipTimerButton/Label").Format("X {}", saved.blitzFee);

    // Without the network no wait can be measured, so the faces for a chest are hidden. The loop
    // leaves only Empty on, and the line after it keeps that just for an open slot with no chest.
    if (!online) {
        for (const Face& face : faces)
            card.Get(face.widget).SetShown(face.shownIn == SupplyDropState::Empty);
        card.Get("Empty").SetShown(lockState == SupplyDropSlotState::Unlocked && saved.state == SupplyDropState::Empty);
        return;
    }
    RefreshWaitTime();
    // Copied last, because RefreshWaitTime may just have turned Wait into Unlocked.
    state = supply().state;
}

void SupplyDrop::CheckUnlockStatus()
{
    lockState = SlotIsOpen(manager.Record(), id) ? SupplyDropSlotState::Unlocked : SupplyDropSlotState::Locked;
    ui::Widget& lock = card.Get("Lock");
    lock.SetShown(lockState == SupplyDropSlotState::Locked);
    if (lockState == SupplyDropSlotState::Locked)
        lock.Get<ui::Label>("Requirement").Fill(SupplyDropRules().slots[static_cast<std::size_t>(id)].district);
}

void SupplyDrop::ShowFace(SupplyDropState face)
{
    for (const Face& each : faces)
        card.Get(each.widget).SetShown(each.shownIn == face);
    // An empty slot that is locked shows its lock, not an invitation.
    if (lockState == SupplyDropSlotState::Locked)
        card.Get("Empty").SetShown(false);
}

void SupplyDrop::ShowWaitingTime()
{
    // Despite its name, countdownStart is a length of time, the wait to be served, not a moment.
    // Whole hours are shown, rounded down: 3 h 59 min reads 3, and under an hour reads 0.
    const TimeSpan& wait = supply().countdownStart;
    const long long hours = std::max<long long>(0, wait.ticks / TimeSpan::ticksPerHour);
    card.Get<ui::Label>("Idle/Hours").Fill(hours);
}

void SupplyDrop::SetCountdownLabel(float seconds)
{
    const TimeSpan left = TimeSpan::FromSeconds(std::max(0.0f, seconds));
    // Hours are the total, not the hours of a day, so a wait of 30 hours reads 30:00:00. 3725
    // seconds read 01:02:05.
    card.Get<ui::Label>("Countdown")
        .Format("{:02}:{:02}:{:02}", left.ticks / TimeSpan::ticksPerHour, left.Minutes(), left.Seconds());
}

void SupplyDrop::RefreshWaitTime()
{
    GameManager& hub = Hub();
    Supply& saved = supply();
    // With no network time, or no chest, the countdown and labels stay as they were.
    if (hub.internetOFF() || hub.netTimeIsNotReady() || saved.state == SupplyDropState::Empty)
        return;
    // A wait is only ever shortened: one beyond a fresh chest's is damage.
    const TimeSpan fresh = BaseWait(saved.type);
    if (saved.countdownStart.ticks > fresh.ticks)
        saved.countdownStart = fresh;
    const float wait = static_cast<float>(saved.countdownStart.ticks) / TimeSpan::ticksPerSecond;
    // The unlock has not begun, so there is no start time to measure from: the whole wait is still
    // ahead.
    if (saved.state == SupplyDropState::Occupied) {
        countdown = wait;
        ShowWaitingTime();
        return;
    }
    countdown = SecondsLeft(saved.countdownStart, lastChestOpen, hub.netTime());
    // A clock that ran far ahead when the unlock began would hold the chest for years: it starts again now.
    if (countdown > 2 * wait + 60) {
        // For a wait of one hour the limit is 2 * 3600 + 60 = 7260 seconds; anything above it goes
        // back to 3600. The new start goes into the record too, or the next Init would load the
        // old one again.
        lastChestOpen = hub.netTime();
        manager.Record().SetLastChestOpen(StampKey(id), lastChestOpen);
        countdown = wait;
    }
    if (countdown < 0) {
        UnlockPrize();
        return;
    }
    SetCountdownLabel(countdown);
}

void SupplyDrop::Frame()
{
    // The saved state is read on each frame, so ticking stops as soon as UnlockPrize has written
    // Unlocked. While the supply screen is closed the figure stands still, and a call to
    // RefreshWaitTime brings it up to date.
    if (!manager.isOpen || Hub().internetOFF() || supply().state != SupplyDropState::Wait)
        return;
    countdown -= Time::RealDelta();
    if (countdown < 0)
        UnlockPrize();
    else
        SetCountdownLabel(countdown);
}

void SupplyDrop::StartUnlock()
{
    Supply& saved = supply();
    // Only a chest that has not been started passes, so a second call cannot restart the wait or
    // schedule another reminder.
    if (saved.state != SupplyDropState::Occupied)
        return;
    lastChestOpen = Platform::Get().clock.Now().ticks;
    manager.Record().SetLastChestOpen(StampKey(id), lastChestOpen);
    const auto delay = std::chrono::seconds(saved.countdownStart.ticks / TimeSpan::ticksPerSecond);
    ScheduleNotification({Reminders().supplyDropTitle, Reminders().supplyDrop, "", delay});
    Log::Info("<color=cyan>Send Push Notification</color>");
    // Both the start time and the Wait state must be set before RefreshWaitTime runs: for an
    // Occupied chest it shows whole hours and returns without a running countdown.
    saved.state = state = SupplyDropState::Wait;
    ShowFace(state);
    RefreshWaitTime();
}

void SupplyDrop::UnlockPrize()
{
    Supply& saved = supply();
    // Keeps an empty slot from turning into a chest that could be opened. On a chest already
    // Unlocked the call changes nothing.
    if (saved.state == SupplyDropState::Empty)
        return;
    saved.state = state = SupplyDropState::Unlocked;
    ShowFace(state);
}

void SupplyDrop::SkipTime()
{
    GlobalUserData& userData = *Hub().userData;
    const int fee = supply().blitzFee;
    if (userData.Blitz() < fee)
        return;
    // Read before the deduction, since the currency display is given both the old and the new
    // balance: 100 blitz and a fee of 30 pass 100 and 70.
    const int before = userData.Blitz();
    userData.DecreaseBlitz(fee);
    Log::Info("Blitz : {}|{}", before, userData.Blitz());
    Hub().currency->SetBlitz(before, userData.Blitz());
    UnlockPrize();
    countdown = 0;
    manager.prompt->Close();
}

void SupplyDrop::DecreaseWaitTimeHour(float hours)
{
    manager.Record().DecreaseWaitTime(id, hours);
    // Works from the shortened wait in the record, so a running chest whose remaining time is used
    // up unlocks at once.
    RefreshWaitTime();
    // RefreshWaitTime returns early when offline, before it draws the hours, so an Occupied chest
    // has them drawn here.
    if (supply().state == SupplyDropState::Occupied)
        ShowWaitingTime();
}

void SupplyDrop::OnClick()
{
    const SupplyDropState saved = supply().state;
    // Comes before the network test, since an empty or locked slot has nothing to open either way.
    if (saved == SupplyDropState::Empty || lockState == SupplyDropSlotState::Locked) {
        SoundSFX::PlayAlertSFXButton();
        return;
    }
    if (Hub().internetOFF()) {
        Hub().notification->AlertNotification("Could'nt reach the server!");
        SoundSFX::PlayAlertSFXButton();
        return;
    }
    // Set before the prompt opens: Init is given no slot number, so this index is what records the
    // chest that was tapped.
    manager.indexChest = id;
    if (saved == SupplyDropState::Unlocked)
        OpenBoxes();
    else
        manager.prompt->Init();
    SoundSFX::PlaySFXButton();
}

// The chest's bundle is the player's as it comes out, and the slot is empty from then on: whatever the next save
// finds, the chest pays once.
void SupplyDrop::OpenBoxes()
{
    const Supply saved = supply();
    // SetEmptyChest below takes the slot out of Unlocked, so a second call for the same chest
    // stops here and reserves nothing more.
    if (saved.state != SupplyDropState::Unlocked)
        return;
    GameManager& hub = Hub();
    hub.lootboxVisualizer->InitView(saved.type, id);
    hub.lootboxVisualizer->contents = SupplyDropManager::reward(saved.type, saved.supplyDropId);
    if (const LootReward* bundle = hub.lootboxVisualizer->contents)
        hub.gachaViewer->Reserve(*bundle);
    SetEmptyChest();
    Log::Info("Box Opened");
}

void SupplyDrop::CommenceReward()
{
    GameManager& hub = Hub();
    hub.lootboxVisualizer->Close();
    // The slot is already empty by now, so the bundle comes from the visualizer, where OpenBoxes
    // left it. It is read after Close, which therefore must not clear contents.
    if (const LootReward* bundle = hub.lootboxVisualizer->contents) {
        hub.gachaViewer->visual = LootboxesGachaViewer::GachaVisual::Supplies;
        hub.gachaViewer->CommenceView(*bundle);
    }
    hub.miscReward->SetPrizeLabel("");
    hub.rewardManager->ToggleLvlBar(false);
}

void SupplyDrop::SetEmptyChest()
{
    // Replaces the whole record at once, so no type, wait or fee of the old chest is left for the
    // next one.
    supply() = Supply{};
    state = SupplyDropState::Empty;
    // The manager's list may be shorter than this slot's number; then there is no entry to update
    // and the write is skipped.
    if (static_cast<std::size_t>(id) < manager.supplyState.size())
        manager.supplyState[static_cast<std::size_t>(id)] = SupplyDropState::Empty;
    ShowFace(state);
    card.Get("Box").SetShown(false);
    card.Get("Grade").SetShown(false);
    Log::Info("Locked");
}

} // namespace torvask
