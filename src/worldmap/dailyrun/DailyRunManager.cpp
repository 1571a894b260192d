/*
 * Runs the boards: a roster per district is kept in runData under the district's id, shown as
 * cards, and used up slot by slot as races start. Init and InitShowRun make sure the roster
 * exists, refresh its window and then fill the cards, in that order. Frame repeats the refresh
 * while a board is open, and a window that has run out leads through Reset to a new roster.
 * Changes to runData are followed by Save. Drawing and JSON are left to DailyRunRules, and the
 * time arithmetic to DailyTaskRules.
 */
#include "worldmap/dailyrun/DailyRunManager.h"

#include "data/EnumNames.h"
#include "data/GlobalUserData.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "platform/Platform.h"
#include "platform/Store.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/PanelManager.h"
#include "worldmap/WorldMapHandler.h"
#include "worldmap/tasks/DailyTaskRules.h"
#include "worldmap/view/RacePointUI.h"

#include <fmt/format.h>

namespace torvask {
namespace {

constexpr const char* key = "RunnerData";
constexpr const char* unreadableKey = "RunnerData.unreadable";

// Fills a runner from its own entry, with the usual values standing in for fields it leaves out.
// Type, difficulty, credit, exp, baseRep and scene are read from the entry alone.
void ReadRunner(const ContentNode& node, const ContentNode* usual, Runner& runner)
{
    // The entry's own value wins over the usual one; with neither, the member keeps what it held.
    const auto field = [&](const char* name, auto& value) {
        if (node.Has(name))
            node.Required(name, value);
        else if (usual)
            (*usual).Required(name, value);
    };
    runner.type = node["type"].AsEnum<RaceType>(
        {"Duel", "Outrun", "Touge", "FreeStyle", "Endless", "Tutorial", "BossRace", "HotPursuit", "Downhill"});
    runner.difficulty = node["difficulty"].AsEnum<Difficulty>({"Easy", "Medium", "Hard"});
    node.Required("credit", runner.credit);
    node.Required("exp", runner.exp);
    node.Required("baseRep", runner.baseRep);
    node.Required("scene", runner.scene);
    const ContentNode& drops = node.Has("dropType") ? node : *usual;
    runner.dropType = drops["dropType"].AsEnum<SupplyDropType>({"Common", "Rare", "Epic", "None"});
    field("dropChance", runner.dropChance);
    field("minimumTime", runner.minimumTime);
    field("targetDriftScore", runner.targetDriftScore);
    field("raceLenghtDuel", runner.raceLenghtDuel);
    field("raceLenghtTouge", runner.raceLenghtTouge);
    field("spawnBlitz", runner.spawnBlitz);
    field("spawnTraffic", runner.spawnTraffic);
}

// Adds nothing to RunnerLists, and is passed to DrawRoster as one.
struct Lists : RunnerLists {};

void Read(const ContentNode& node, Lists& lists)
{
    node.Required("runnerMaxSlot", lists.runnerMaxSlot);
    const ContentNode usual = node["usual"];
    for (auto [name, list] : {std::pair{"runnerEasy", &lists.runnerEasy},
                              {"runnerMedium", &lists.runnerMedium},
                              {"runnerHard", &lists.runnerHard}})
        for (const ContentNode& entry : node[name].Items())
            ReadRunner(entry, &usual, list->emplace_back());
    // Each key of "usual" is one that a runner may leave out.
    for (const char* name : {"dropType", "dropChance", "minimumTime", "targetDriftScore", "raceLenghtDuel",
                             "raceLenghtTouge", "spawnBlitz", "spawnTraffic"})
        usual[name];
    // DrawRoster skips a slot whose list is empty, so a missing difficulty would quietly shorten
    // the rosters.
    if (lists.runnerEasy.empty() || lists.runnerMedium.empty() || lists.runnerHard.empty())
        node.Fail("each difficulty needs a runner");
}

const Tuning<Lists> lists("data/worldmap/daily_runs.json");

std::int64_t NetNow()
{
    return Hub().netTime();
}

// Picks the one figure that a card gives for its race type. Types with neither a length nor a
// target score give an empty text.
std::string ChallengeOf(const Runner& runner)
{
    const bool imperial = Hub().userData->data.unit == Unit::Imperial;
    const auto length = [&](float kilometres) {
        return fmt::format("Road Lenght : {:.2f}{}", kilometres, imperial ? " Mile" : " Km");
    };
    switch (runner.type) {
    case RaceType::Duel: return length(runner.raceLenghtDuel);
    case RaceType::Touge: return length(runner.raceLenghtTouge);
    case RaceType::FreeStyle:
    case RaceType::Downhill: return fmt::format("Target Score : {}", runner.targetDriftScore);
    default: return {};
    }
}

Color DifficultyColor(Difficulty difficulty)
{
    switch (difficulty) {
    case Difficulty::Hard: return Color(1, 0, 0, 1);
    case Difficulty::Medium: return Color(1, 235 / 255.0f, 4 / 255.0f, 1);
    default: return Color(0, 1, 0, 1);
    }
}

} // namespace

// With no stored text, or one that FromJson refuses, runData stays empty and Roster draws a
// district's board when it is first asked for.
DailyRunManager::DailyRunManager(Store& saves) : store(saves)
{
    // Read once: every container takes its roster from this one map.
    if (!store.Has(key))
        return;
    if (const auto stored = DailyRunRules::FromJson(store.GetString(key))) {
        runData = *stored;
        return;
    }
    Log::Warning("The daily runs could not be read, and are drawn anew");
    // The next Save overwrites the main key, so the damaged text is set aside under its own key
    // first.
    store.Set(unreadableKey, *store.Get(key));
}

void DailyRunManager::Created()
{
    GameManager& hub = Hub();
    // Containers follow the world map's order of districts, so a container's place equals its
    // districtIndex. The size is read before the push, which gives the first one 0.
    for (const DistrictContainer& district : hub.worldMap->districtContainer)
        containers.push_back(
            {.runnerId = district.districtData.disctricId, .districtIndex = static_cast<int>(containers.size())});
    screen = &ui::Load("worldmap/daily_run", *hub.panel->twDailyRun);
    screen->OnClick("Close", [this] { Close(); });
    screen->OnClick("ResetDailyRunAds", [&hub] { hub.perks.showAdvert(RewardAdsType::ResetDailyRun); });
    // Runs when the advert has been watched, and acts on the district that is shown by then.
    hub.perks.onAdvertWatched(RewardAdsType::ResetDailyRun, [this] { ResetTimer(); });
    hub.screens.Add(Screen{.state = MenuState::DailyRun, .panels = {"twDailyRun"}, .back = [this] {
                               Close();
                               return BackKey::Kept;
                           }});
}

// An index below 0 gives the first district, and one past the end the last.
RunnerDataContainer& DailyRunManager::Container(int district)
{
    return containers.at(static_cast<std::size_t>(std::clamp(district, 0, static_cast<int>(containers.size()) - 1)));
}

// Gives a roster that is sure to exist, as a district without one gets its first draw here. The
// reference points into runData, so a later Reset of that district changes what it shows.
const DailyRunData& DailyRunManager::Roster(int district)
{
    RunnerDataContainer& container = Container(district);
    if (!runData.contains(container.runnerId)) {
        Reset(container);
        Log::Info("Register new runner data : {}", container.runnerId);
    }
    return runData.at(container.runnerId);
}

// Replaces the roster whatever time it had left, and stores it at once, so that a restart finds
// the same runners.
void DailyRunManager::Reset(RunnerDataContainer& container)
{
    // Seeded by the moment and the district, so that the race's own draws are not disturbed.
    RandomStream random(static_cast<std::uint64_t>(NetNow()) * 31 +
                        static_cast<std::uint64_t>(container.districtIndex));
    runData[container.runnerId] = DailyRunRules::DrawRoster(*lists, NetNow(), random);
    // Equal stamp and moment stand for a window that has just begun. Frame looks for this jump
    // upwards to know that the cards are out of date.
    container.countdown = DailyTaskRules::SecondsLeft(0, 0, DailyRunRules::windowHours);
    Save();
    Log::Info("Daily Run Reset");
}

// Needs a roster under the container's id, as the lookup would otherwise add an empty one. Callers
// go through Roster or test contains first.
void DailyRunManager::RefreshWaitTime(RunnerDataContainer& container)
{
    DailyRunData& roster = runData[container.runnerId];
    const std::int64_t now = NetNow();
    // A damaged stamp is replaced by the present moment: the runners stay, and their window starts
    // over.
    if (DailyTaskRules::IsDamagedStamp(roster.lastTimeAccess, now)) {
        roster.lastTimeAccess = now;
        Save();
    }
    container.countdown = DailyTaskRules::SecondsLeft(roster.lastTimeAccess, now, DailyRunRules::windowHours);
    // A count of 0 ends the window, and Reset then sets both the stamp and the countdown anew.
    if (container.countdown < 1)
        Reset(container);
}

void DailyRunManager::Init(int district)
{
    GameManager& hub = Hub();
    if (hub.netTimeIsNotReady() || hub.transition)
        return;
    if (hub.internetOFF()) {
        hub.notification->AlertNotification("Can't Reach the Server");
        return;
    }
    // Set before the calls below, since GenerateRunnerObj and SetTimerLabel read the district from
    // this member.
    districtIndex = district;
    Roster(district);
    RefreshWaitTime(Container(district));
    GenerateRunnerObj();
    SoundSFX::PlaySFXButton();
    hub.Transition(MenuState::DailyRun);
    isOpen = true;
}

// Works on the districtIndex left from before the race. The slot just raced shows as used, unless
// the window has ended meanwhile and a new roster was drawn.
void DailyRunManager::InitShowRun()
{
    Roster(districtIndex);
    RefreshWaitTime(Container(districtIndex));
    GenerateRunnerObj();
    Hub().CheckMenuState(MenuState::DailyRun);
    isOpen = true;
}

void DailyRunManager::Close()
{
    if (Hub().transition)
        return;
    isOpen = false;
    SoundSFX::PlayCancelSFXButton();
    Hub().Transition(MenuState::StageSelect);
}

// Unlike RefreshWaitTime, this draws anew with time still left on the window, so slots already
// raced are replaced by open ones.
void DailyRunManager::ResetTimer()
{
    Reset(Container(districtIndex));
    shownSeconds = -1;
    GenerateRunnerObj();
}

void DailyRunManager::Save()
{
    store.SetString(key, DailyRunRules::ToJson(runData));
}

// Returns false without touching the slots when a transition is running, the slot is out of range
// or used, the runner has no scene, or the district has no point to race from.
bool DailyRunManager::RaceRunner(int slot)
{
    GameManager& hub = Hub();
    DailyRunData& roster = runData[Container(districtIndex).runnerId];
    if (hub.transition || slot < 0 || slot >= static_cast<int>(roster.runnerSlot.size()) ||
        roster.runnerSlot[static_cast<std::size_t>(slot)] < 1)
        return false;
    // A copy, so the race and selectedRunner do not depend on a roster that a later Reset may
    // replace.
    const Runner runner = roster.runnerData[static_cast<std::size_t>(slot)];
    if (runner.scene.empty()) {
        Log::Info("Scene name is null");
        return false;
    }
    // Looked up before the slot is used, so a failure here does not cost the player a runner.
    RacePoints* point = hub.worldMap->DailyRunPoint(districtIndex);
    if (!point)
        return false;
    // The slot is used from the moment its race starts, and saved so.
    roster.runnerSlot[static_cast<std::size_t>(slot)] = 0;
    selectedRunner = runner;
    Save();
    hub.worldMap->RaceRunner(*point, DailyRunRules::AsRace(runner, point->data));
    // Stops Frame from refreshing the rosters during the race; InitShowRun sets it again.
    isOpen = false;
    return true;
}

// Cards are kept and filled again rather than rebuilt. With five cards and a roster of three, the
// last two are hidden; a longer roster adds clones.
void DailyRunManager::GenerateRunnerObj()
{
    const DailyRunData& roster = Roster(districtIndex);
    ui::Widget& row = screen->Get("Cards");
    ui::Widget& cardTemplate = row.Get("Runner");
    while (cards.size() < roster.runnerData.size())
        cards.push_back(&cardTemplate.Clone(&row));
    screen->Get<ui::Label>("DistrictName")
        .Fill(Hub().worldMap->districtContainer[static_cast<std::size_t>(districtIndex)].districtData.districtName);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        ui::Widget& card = *cards[i];
        card.SetActive(i < roster.runnerData.size());
        if (i >= roster.runnerData.size())
            continue;
        const Runner& runner = roster.runnerData[i];
        // runnerSlot runs parallel to runnerData, so one index serves both: 1 is open, 0 is raced.
        const bool open = roster.runnerSlot[i] > 0;
        card.Get<ui::Label>("RunnerId").SetText(Translated(fmt::format("Runner : {}", i + 1)));
        card.Get<ui::Label>("RunnerType").SetText(NameOf(runner.type));
        card.Get<ui::Sprite>("TypeIcon").SetImage(RaceIcon(runner.type));
        card.Get<ui::Label>("RunnerCredit").SetText(Translated(fmt::format("{} Credit", runner.credit)));
        card.Get<ui::Label>("RunnerExp").SetText(fmt::format("{} Exp", runner.exp));
        card.Get<ui::Label>("RunnerRep").SetText(fmt::format("{} Rep", runner.baseRep));
        card.Get<ui::Label>("RunnerDiff").SetText(Translated(NameOf(runner.difficulty)));
        card.Get<ui::Label>("RunnerChallenge").SetText(Translated(ChallengeOf(runner)));
        card.Get<ui::Box>("Difficulty").SetFill(ui::Paint(DifficultyColor(runner.difficulty)));
        // White text on the red of a hard runner, black on the lighter yellow and green.
        card.Get<ui::Label>("RunnerDiff").color =
            ui::Paint(runner.difficulty == Difficulty::Hard ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1));
        card.Get("Used").SetActive(!open);
        card.Get("Go").SetActive(open);
        const int slot = static_cast<int>(i);
        // Assigning replaces the handler from an earlier fill, so a reused card races its slot
        // once per tap. A used slot is refused by RaceRunner and sounds as locked.
        dynamic_cast<ui::Button&>(card).onClick = [this, slot] {
            if (!RaceRunner(slot))
                SoundSFX::PlayLockedSFX();
        };
    }
    // Two boards can have the same seconds left, and -1 makes the label be written all the same.
    shownSeconds = -1;
    SetTimerLabel();
}

void DailyRunManager::SetTimerLabel()
{
    ui::Label& timer = screen->Get<ui::Label>("Timer");
    if (Hub().internetOFF()) {
        // Lets the first call after the connection returns replace this text, even if the count
        // has not moved.
        shownSeconds = -1;
        timer.SetText(Translated("Can't Reach the Server"));
        return;
    }
    const std::int64_t seconds = Container(districtIndex).countdown;
    // The count is remembered in the same expression that formats it, so the label is written just
    // when the second changes.
    if (seconds != shownSeconds)
        timer.SetText(DailyTaskRules::TimerText(shownSeconds = seconds));
}

// Every open district's roster runs on its own stamp while a board is open; only the shown one writes the timer.
void DailyRunManager::Frame()
{
    if (!isOpen || Hub().netTimeIsNotReady())
        return;
    // Offline the countdowns stand still and no roster is drawn again.
    if (!Hub().internetOFF())
        for (RunnerDataContainer& container : containers)
            if (runData.contains(container.runnerId)) {
                // Kept because RefreshWaitTime overwrites it. From 1, a refresh that works out 0
                // calls Reset, which sets the full window, and the rise from 1 shows that the
                // roster is new.
                const std::int64_t before = container.countdown;
                RefreshWaitTime(container);
                if (container.districtIndex == districtIndex && container.countdown > before)
                    GenerateRunnerObj(); // a new roster for the shown board
            }
    SetTimerLabel();
}

} // namespace torvask
