/*
 * Puts the calendar's days on screen as cells and turns a tap or the claim button into a paid
 * prize. Created loads the screen and builds the cells once; after that CheckRewardStatus asks the
 * calendar for the claimable day and repaints cells, button and countdown from the answer. A claim
 * goes through ClaimPrize to the calendar, which calls back into OnClaimPrize to pay. readyToClaim
 * and shownSeconds carry the last answer between frames, and Frame refreshes them while the wait
 * runs.
 */
#include "worldmap/daily/DailyRewardManager.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/PanelManager.h"

#include <fmt/format.h>

namespace torvask {
namespace {

// Keeps the file's order, so an entry's place in the list is its day number. A unit outside the
// known five is reported here, since OnClaimPrize has no branch for it and would pay nothing.
std::vector<CalendarDay> ReadDays(const ContentNode& node)
{
    std::vector<CalendarDay> days;
    for (const ContentNode& day : node.Items()) {
        CalendarDay entry{.unit = day.Get<std::string>("unit"),
                          .quantity = day.Get<int>("quantity"),
                          .image = day.Get<std::string>("image")};
        static constexpr std::string_view units[] = {"Money", "Blitz", "Common Box", "Rare Box", "Epic Box"};
        if (std::ranges::find(units, entry.unit) == std::end(units))
            day["unit"].Fail("no such prize");
        days.push_back(std::move(entry));
    }
    return days;
}

struct Cycle {
    std::vector<CalendarDay> days;
};

void Read(const ContentNode& node, Cycle& cycle)
{
    cycle.days = ReadDays(node);
}

const Tuning<Cycle> cycle("data/worldmap/daily_rewards.json");

// Callers check netTimeIsNotReady first; this does not.
DateTime NetNow()
{
    return DateTime{Hub().netTime()};
}

// Tells boxes from currencies: "Money" and "Blitz" give nothing. The cells use it to choose how a
// prize is written, and OnClaimPrize to choose how it is paid.
std::optional<SupplyDropType> BoxOf(std::string_view unit)
{
    if (unit == "Common Box")
        return SupplyDropType::Common;
    if (unit == "Rare Box")
        return SupplyDropType::Rare;
    if (unit == "Epic Box")
        return SupplyDropType::Epic;
    return std::nullopt;
}

} // namespace

// The calendar gets its own copy of the days, and the cells are built from that copy, so day
// numbers and cells refer to the same list.
DailyRewardManager::DailyRewardManager(Store& store) : calendar(store, cycle->days) {}

void DailyRewardManager::Created()
{
    screen = &ui::Load("worldmap/daily_reward", *Hub().panel->twDailyReward);
    screen->OnClick("Close", [this] { Close(); });
    screen->OnClick("ClaimPrize", [this] {
        if (!ClaimPrize())
            SoundSFX::PlayAlertSFXButton();
    });
    Hub().screens.Add(Screen{.state = MenuState::DailyReward, .panels = {"twDailyReward"}, .back = [this] {
                                 Close();
                                 return BackKey::Left;
                             }});
    GenerateUI();
}

// Clones the template once per day, and leaves cells[i] standing for day i + 1. Nothing clears the
// row, so a second call would add a second set of cells.
void DailyRewardManager::GenerateUI()
{
    ui::Widget& row = screen->Get("Days");
    ui::Widget& cellTemplate = row.Get("Day");
    const auto& days = calendar.Days();
    for (std::size_t i = 0; i < days.size(); ++i) {
        ui::Widget& cell = cellTemplate.Clone(&row);
        cell.SetActive(true);
        const CalendarDay& day = days[i];
        cell.Get<ui::Label>("TextDay").SetText(Translated(fmt::format("Day {}", i + 1)));
        cell.Get<ui::Sprite>("ImageReward").SetImage(day.image);
        // A box shows its count as "x1", a currency the bare amount.
        const std::optional<SupplyDropType> box = BoxOf(day.unit);
        cell.Get<ui::Label>("TextPrize")
            .SetText(box ? fmt::format("x{}", day.quantity) : fmt::format("{}", day.quantity));
        cell.Get<ui::Label>("Unit").SetText(Translated(day.unit == "Money" ? "Credit" : day.unit));
        // Captured by value, as the loop's counter is gone by the time a cell is tapped.
        const int number = static_cast<int>(i) + 1;
        dynamic_cast<ui::Button&>(cell).onClick = [this, number] {
            // Only the day that is due answers; any other sounds the alert.
            if (StateOf(number) != DailyRewardState::UnclaimAvailable || !ClaimPrize())
                SoundSFX::PlayAlertSFXButton();
        };
        cells.push_back(&cell);
    }
}

// The claimable day is tested first, because it also lies above lastClaimedDay. With
// lastClaimedDay 2 and availableDay 3, days 1 and 2 are claimed, 3 is available and 4 is not yet.
// Once day 3 is claimed availableDay is 0, which matches no cell.
DailyRewardState DailyRewardManager::StateOf(int day) const
{
    if (day == calendar.availableDay)
        return DailyRewardState::UnclaimAvailable;
    return calendar.lastClaimedDay < day ? DailyRewardState::UnclaimUnavailable : DailyRewardState::Claimed;
}

// Without a network time nothing changes. Offline the cells are still repainted, but readyToClaim
// keeps its former value.
void DailyRewardManager::CheckRewardStatus()
{
    if (Hub().netTimeIsNotReady())
        return;
    calendar.Check(NetNow());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const DailyRewardState state = StateOf(static_cast<int>(i) + 1);
        ui::Widget& cell = *cells[i];
        cell.Get("Background").SetActive(state == DailyRewardState::UnclaimAvailable);
        cell.Get("Checklist").SetActive(state == DailyRewardState::Claimed);
        cell.scale = Vec2(state == DailyRewardState::UnclaimAvailable ? 1.08f : 1);
    }
    const bool ready = calendar.availableDay > 0;
    screen->Get("ClaimPrize").SetActive(ready);
    if (Hub().internetOFF()) {
        screen->Get<ui::Label>("TextTimeDue").SetText(Translated("Couldnt Reach the Server"));
        return;
    }
    readyToClaim = ready;
    // A countdown is never below zero, so -1 makes SetTimeDue write the label even if the count is
    // the same as before the offline text.
    shownSeconds = -1;
    SetTimeDue();
}

void DailyRewardManager::SetTimeDue()
{
    ui::Label& text = screen->Get<ui::Label>("TextTimeDue");
    if (readyToClaim) {
        text.SetText(Translated("WELCOME BACK! YOUR GIFT IS READY!"));
        return;
    }
    // Frame comes here repeatedly within one second, and an unchanged count returns before the
    // text is formatted and translated again.
    const std::optional<std::int64_t> left = calendar.SecondsToNext(NetNow());
    if (!left || *left == shownSeconds)
        return;
    shownSeconds = *left;
    text.SetText(Translated(fmt::format("Come back in {} for your next reward", CalendarTimeText(*left))));
}

// While nothing can be claimed, the countdown runs, and the day that comes due is seen at once.
void DailyRewardManager::Frame()
{
    if (Hub().netTimeIsNotReady() || readyToClaim || Hub().internetOFF())
        return;
    // At zero the calendar is checked again whatever screen is open, so readyToClaim turns true
    // for the badge too.
    const std::optional<std::int64_t> left = calendar.SecondsToNext(NetNow());
    if (left && *left <= 0)
        CheckRewardStatus();
    else if (Hub().MState == MenuState::DailyReward)
        SetTimeDue();
}

bool DailyRewardManager::RewardIsReady()
{
    CheckRewardStatus();
    return readyToClaim;
}

void DailyRewardManager::Show()
{
    if (Hub().internetOFF() || Hub().netTimeIsNotReady() || Hub().transition)
        return;
    // Done before the transition starts, so the screen does not open with the state of an earlier
    // check.
    CheckRewardStatus();
    isOpen = true;
    Hub().Transition(MenuState::DailyReward);
}

void DailyRewardManager::Close()
{
    if (Hub().transition)
        return;
    SoundSFX::PlayCancelSFXButton();
    isOpen = false;
    Hub().Transition(MenuState::Menu);
}

// Claims just from the open screen. The calendar checks the day again itself, so a second tap
// after a payment finds nothing due and returns false.
bool DailyRewardManager::ClaimPrize()
{
    if (Hub().internetOFF() || Hub().netTimeIsNotReady() || Hub().transition || Hub().MState != MenuState::DailyReward)
        return false;
    const bool claimed = calendar.Claim(NetNow(), [this](int day) { OnClaimPrize(day); });
    // Cleared first because CheckRewardStatus can return before it sets this, and a prize already
    // paid would then still count as ready.
    readyToClaim = false;
    CheckRewardStatus();
    return claimed;
}

// The claim is stored before this pays, and the record saved with its pay in the same frame.
void DailyRewardManager::OnClaimPrize(int day)
{
    // Claim has checked that the day lies within the cycle, so day 1 reads index 0 and no further
    // bound is needed.
    const CalendarDay& reward = calendar.Days()[static_cast<std::size_t>(day - 1)];
    prizeNotif = reward.quantity <= 0 ? fmt::format("You got {}!", reward.unit)
                                      : fmt::format("You got {} {}!", reward.quantity, reward.unit);
    Log::Info("{}", prizeNotif);
    // An entry without a quantity counts as claimed and is named in the log, but it pays nothing
    // and skips the save.
    if (reward.quantity <= 0)
        return;
    SoundSFX::PlayRewardSFX();
    GameManager& hub = Hub();
    if (reward.unit == "Money")
        hub.prizes.show(reward.quantity, 0, "Daily Reward");
    else if (reward.unit == "Blitz")
        hub.prizes.show(0, reward.quantity, "Daily Reward");
    else if (const std::optional<SupplyDropType> box = BoxOf(reward.unit)) {
        // A box is a chest for the first free supply slot, one whatever the quantity. With no slot to take it, it
        // is opened here and now, so that the day's prize is never lost.
        if (hub.prizes.storeBox(*box))
            hub.prizes.showStoredBox(*box, Prizes::fromCalendar);
        else
            hub.prizes.openBox(static_cast<LootBoxType>(*box), Prizes::fromCalendar);
    }
    hub.SaveGame(false);
}

} // namespace torvask
