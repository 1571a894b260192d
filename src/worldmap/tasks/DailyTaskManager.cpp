/*
 * Counts what the player does, turns the counts into task states, and pays points that in turn
 * unlock prize nodes. Events and score hooks feed the counters in dailyData; StateOf compares them
 * with each task's goal whenever a state is needed. Init, RefreshWaitTime and Frame watch the
 * day's window and call ResetDailyTask when it has run out. Claims change the record and save it,
 * and Redraw then rebuilds the rows and nodes from it. Much of the counting stays in memory until
 * one of the calls to SaveDailyTask.
 */
#include "worldmap/tasks/DailyTaskManager.h"

#include "data/GlobalUserData.h"
#include "data/HarluneUtil.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "platform/Platform.h"
#include "platform/Store.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"
#include "worldmap/tasks/DailyTaskMileageHandler.h"
#include "worldmap/tasks/DailyTaskRules.h"
#include "worldmap/tasks/TaskPrizes.h"

#include <fmt/format.h>

namespace torvask {
namespace {

constexpr const char* storeKey = "dailyTask";
constexpr const char* unreadableKey = "dailyTask.unreadable";

struct Design {
    int taskSize = 0;
    std::vector<DailyTaskManager::Definition> tasks;
    std::vector<DailyTaskNodePrizeGrade> grades;
    std::vector<int> thresholds;
};

// Endless and tutorial races return early and count for nothing. A type with no counter of its own
// still reaches the total at the end, so a won duel raises two counters and an unlisted type
// raises one.
void CountCompletedRace(UserDailyTaskData& day, RaceType type)
{
    switch (type) {
    case RaceType::Endless:
    case RaceType::Tutorial: return;
    case RaceType::Duel: day.SetCompletedDuelRacesAttempt(); break;
    case RaceType::Outrun: day.SetCompletedOutrunRacesAttempt(); break;
    case RaceType::Touge: day.SetCompletedTougeRacesAttempt(); break;
    case RaceType::FreeStyle: day.SetCompletedFreestyleRaceAttempt(); break;
    case RaceType::BossRace: day.SetCompleteBossRaceAttempt(); break;
    case RaceType::Downhill: day.SetCompletedDownhillRaceAttempt(); break;
    default: break;
    }
    day.SetCompletedRacesAttempt();
}

// Thresholds and grades are pushed together, so the same index in both lists describes one node.
// The size check also rejects an empty task list, since no taskSize of 1 or more can fit it.
void Read(const ContentNode& node, Design& design)
{
    node.Required("taskSize", design.taskSize);
    for (const ContentNode& task : node["tasks"].Items())
        design.tasks.push_back({.taskType = task["taskType"].AsEnum<TaskType>(
                                    {"FreeStyleRaces", "OutrunRaces", "DuelRaces", "TougeRaces", "UndergroundRaces",
                                     "NewHighScore", "PerfectNitro", "NearMiss", "CleanRace", "DailyRunRaces",
                                     "ChainDrift", "WatchVideoAds", "DailyLogin", "UpgradeCar"}),
                                .taskDetail = task.Get<LocalizedString>("taskDetail")});
    for (const ContentNode& widget : node["nodes"].Items()) {
        design.thresholds.push_back(widget.Get<int>("threshold"));
        design.grades.push_back(widget["grade"].AsEnum<DailyTaskNodePrizeGrade>({"Common", "FinalPrize"}));
    }
    if (design.taskSize < 1 || design.taskSize > static_cast<int>(design.tasks.size()))
        node["taskSize"].Fail("there are not that many tasks");
}

const Tuning<Design> design("data/worldmap/daily_tasks.json");

std::string_view IconOf(TaskType type)
{
    using enum TaskType;
    switch (type) {
    case FreeStyleRaces: return "icons/race_freestyle";
    case OutrunRaces: return "icons/race_outrun";
    case DuelRaces: return "icons/race_duel";
    case TougeRaces: return "icons/race_touge";
    case UndergroundRaces: return "icons/flag";
    case NewHighScore: return "icons/race_endless";
    case PerfectNitro: return "icons/nitro";
    case NearMiss: return "icons/speed";
    case CleanRace: return "icons/health";
    case DailyRunRaces: return "icons/calendar";
    case ChainDrift: return "icons/drift";
    case WatchVideoAds: return "icons/play";
    case DailyLogin: return "icons/person";
    case UpgradeCar: return "icons/wrench";
    }
    // Reached only by a value outside the kinds above. The switch has no default, which lets the
    // compiler warn when a new kind lacks an icon.
    return "icons/star";
}

std::int64_t DeviceNow()
{
    return Platform::Get().clock.Now().ticks;
}

} // namespace

// The hooks go through this to dailyData, so they keep working after Load replaces the whole
// record. They change memory only and leave the saving to later calls.
DailyTaskManager::DailyTaskManager(Store& saves, ScoreReports& reports) : store(saves)
{
    reports.newHighScoreAttempt = [this](int score) { dailyData.SetNewHighScoreAttempt(score); };
    reports.driftChainAttempt = [this](int score) { dailyData.SetDriftChainScoreAttempt(score); };
    reports.nearMissAttempt = [this](int count) { dailyData.SetNearMissAttempt(count); };
    Load();
}

// An applied upgrade and a won race save at once. Clean races, nitro, adverts and sign-ins only
// raise their counters, and are stored with the next save from any cause.
void DailyTaskManager::Created()
{
    GameEvents& events = Hub().events;
    events.Listen<UpgradeApplied>(*this, [this](const UpgradeApplied&) {
        dailyData.IncreaseUpgradeAttempt();
        SaveDailyTask();
    });
    events.Listen<RaceFinished>(*this, [this](const RaceFinished& race) {
        if (race.clean)
            dailyData.SetCleanRaceAttempt();
    });
    events.Listen<RaceWon>(*this, [this](const RaceWon& won) {
        // Only a win at an underground point counts by race type, and a daily run has its own
        // counter. Wins at other kinds of point count for no task, but the save below still runs
        // and stores whatever was counted before.
        if (won.point == RacePointType::Underground)
            CountCompletedRace(dailyData, won.race);
        else if (won.point == RacePointType::DailyRun)
            dailyData.SetCompleteDailyRunnerAttempt();
        SaveDailyTask();
    });
    events.Listen<PerfectNitro>(*this, [this](const PerfectNitro&) { dailyData.SetPerfectNitroAttempt(); });
    events.Listen<AdvertWatched>(*this, [this](const AdvertWatched&) { dailyData.WatchAds(); });
    events.Listen<GameServiceSignedIn>(*this, [this](const GameServiceSignedIn&) { dailyData.LoginAttempt(); });
    // Layout loads the menu if it is not there yet, so this does not depend on the tab handler
    // having been created first.
    page = &DailyTaskMileageHandler::Layout().Get("TaskPage");
    rowTemplate = &page->Get("TaskRow");
}

// Read once, at launch: the counters of play since the last save live only in memory.
void DailyTaskManager::Load()
{
    // With no record the task list stays empty, which Init takes as the sign to draw a first day.
    if (!store.Has(storeKey))
        return;
    if (const auto record = DailyTaskRules::FromJson(store.GetString(storeKey))) {
        dailyData = *record;
        return;
    }
    Log::Warning("The daily tasks could not be read, and start anew");
    // The unreadable text is copied to its own key now because the next SaveDailyTask overwrites
    // the main one.
    store.Set(unreadableKey, *store.Get(storeKey));
    dailyData = {};
}

void DailyTaskManager::SaveDailyTask()
{
    store.SetString(storeKey, DailyTaskRules::ToJson(dailyData));
}

// Without network time this returns before the redraw too, so the tab keeps what it last showed.
void DailyTaskManager::Init()
{
    if (Hub().netTimeIsNotReady())
        return;
    // A record whose slots do not match the day's definitions (damaged, or from other content) is drawn anew.
    const bool unusable = dailyData.dailyTasks.empty() || dailyData.randList.size() != dailyData.dailyTasks.size() ||
                          std::ranges::any_of(dailyData.randList, [](int index) {
                              return index < 0 || index >= static_cast<int>(design->tasks.size());
                          });
    if (unusable) {
        Log::Info("<color=yellow>Fresh Start Daily Task Data</color>");
        // ResetDailyTask does nothing while the state is Wait, and an unusable record may well say
        // Wait, so the state has to be set to Idle first.
        dailyData.state = DailyTaskManagerState::Idle;
        ResetDailyTask();
    }
    RefreshWaitTime();
    Redraw();
}

// Measures the window afresh from the stored start instead of trusting the running countdown.
// Offline, the countdown is left as it was and only the label changes.
void DailyTaskManager::RefreshWaitTime()
{
    if (Hub().netTimeIsNotReady())
        return;
    if (Hub().internetOFF()) {
        Log::Info("Internet OFF");
        SetTimerLabel();
        return;
    }
    const std::int64_t now = Hub().netTime();
    // A start ahead of the clock keeps the day's tasks until a whole window has passed since it; one a week or more
    // ahead is damaged, and starts the window now.
    if (DailyTaskRules::IsDamagedStamp(dailyData.LastDailyTaskAccess, now)) {
        dailyData.LastDailyTaskAccess = now;
        SaveDailyTask();
    }
    countdown = static_cast<double>(
        DailyTaskRules::SecondsLeft(dailyData.LastDailyTaskAccess, now, DailyTaskRules::windowHours));
    // Less than a second left counts as over. The reset stamps a new start and sets countdown to a
    // whole window, so the label below already shows the new day.
    if (countdown < 1) {
        dailyData.state = DailyTaskManagerState::Idle;
        ResetDailyTask();
    }
    SetTimerLabel();
}

// Returns indices into the design's task list, not task kinds. The list can be shorter than
// taskSize, or empty, when canBeDone turns many kinds down.
std::vector<int> DailyTaskManager::DrawableDefinitions() const
{
    std::vector<int> drawable;
    for (int i = 0; i < static_cast<int>(design->tasks.size()); ++i)
        if (!canBeDone || canBeDone(design->tasks[i].taskType))
            drawable.push_back(i);
    return drawable;
}

// Draws a whole new day and saves it. It refuses to run in the Wait state, so callers set Idle
// first, and it ends in Wait, so a second call changes nothing.
void DailyTaskManager::ResetDailyTask()
{
    if (dailyData.state == DailyTaskManagerState::Wait)
        return;
    Log::Info("<color=yellow>Reset Daily Task</color>");
    // Stamped on the network clock when it is there: a device clock set days back would otherwise end every window
    // the moment it began.
    const std::int64_t now = Hub().netTimeIsNotReady() ? DeviceNow() : Hub().netTime();
    // Seeded by the day, so that one clock and one seed give one game, and a race draws as it would without them.
    RandomStream random(static_cast<std::uint64_t>(now) ^ 0x9E3779B97F4A7C15u);
    // Of every definition that can be done here, the day takes `taskSize` in a new order.
    const std::vector<int> order =
        DailyTaskRules::DrawOrder(DrawableDefinitions(), static_cast<std::size_t>(design->taskSize), random);
    // The slot is the position in this list and the value is the definition's index. If the order
    // is {4, 0, 7}, slot 0 holds definition 4, and DefinitionOf(0) returns design->tasks[4]. Both
    // lists must be replaced together, as Init compares their sizes.
    dailyData.randList = order;
    dailyData.dailyTasks.clear();
    for (int slot = 0; slot < static_cast<int>(order.size()); ++slot)
        dailyData.dailyTasks.Add(slot, DailyTaskRules::DrawTask(design->tasks[order[slot]].taskType, random));
    // The order, the tasks and the nodes share one random stream, so moving one of these draws
    // ahead of another changes what a given seed yields.
    dailyData.taskNodes = DailyTaskRules::GenerateNodes(design->grades, design->thresholds, random);
    dailyData.ResetDailyTaskData();
    dailyData.LastDailyTaskAccess = now;
    // With start and now equal, SecondsLeft gives the length of a full window.
    countdown = static_cast<double>(DailyTaskRules::SecondsLeft(0, 0, DailyTaskRules::windowHours));
    // Set before the save, so that the stored record also says the day has been drawn.
    dailyData.state = DailyTaskManagerState::Wait;
    SaveDailyTask();
}

// Gives null for a slot outside the drawn list, or for a stored index the present design does not
// have. Callers must check for it.
const DailyTaskManager::Definition* DailyTaskManager::DefinitionOf(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(dailyData.randList.size()))
        return nullptr;
    const int index = dailyData.randList[slot];
    return index >= 0 && index < static_cast<int>(design->tasks.size()) ? &design->tasks[index] : nullptr;
}

// A missing slot reads as Claimed, which keeps it from being paid. Otherwise the state follows the
// counter: with a max of 3, two attempts give Locked and three give Unlocked. Nothing has to be
// updated when a counter rises.
DailyTaskState DailyTaskManager::StateOf(int slot) const
{
    const TaskObj* task = dailyData.dailyTasks.Find(slot);
    if (!task || task->state == DailyTaskState::Claimed)
        return DailyTaskState::Claimed;
    return UserAttempt(task->taskType) < task->max ? DailyTaskState::Locked : DailyTaskState::Unlocked;
}

bool DailyTaskManager::ClaimTask(int slot)
{
    if (StateOf(slot) != DailyTaskState::Unlocked)
        return false;
    // Find cannot return null here, because StateOf reports a missing slot as Claimed and the
    // check above has returned.
    TaskObj claimed = *dailyData.dailyTasks.Find(slot);
    claimed.state = DailyTaskState::Claimed;
    dailyData.SetDailyTaskData(slot, claimed);
    Log::Info("<color=cyan>Claimed</color>");
    // This also saves, so the claimed mark and its points are stored together.
    RewardTaskPoint(claimed.debrisPoint);
    return true;
}

void DailyTaskManager::RewardTaskPoint(int points)
{
    // The points must be added before the nodes are tested against them, and the save comes last
    // to hold both.
    dailyData.AddDebrisPoint(points);
    DailyTaskRules::UnlockReachedNodes(dailyData);
    SaveDailyTask();
}

bool DailyTaskManager::ClaimNode(int index)
{
    TaskNode* node = dailyData.taskNodes.Find(index);
    if (!node || node->state != DailyTaskNodeState::Unlocked)
        return false;
    node->state = DailyTaskNodeState::Claimed;
    // The prize is paid from a copy, so nothing done to the record during the save or the payment
    // can change what is paid.
    const TaskNode prize = *node;
    SaveDailyTask();
    // In the same frame as the mark, so that one commit holds both the claim and what it paid.
    PayTaskPrize(prize);
    Hub().SaveGame(false);
    return true;
}

// Task states are worked out from the counters on each call, while a node's state is stored,
// having been set when points were added.
bool DailyTaskManager::notifOn() const
{
    for (const auto& [slot, task] : dailyData.dailyTasks)
        if (StateOf(slot) == DailyTaskState::Unlocked)
            return true;
    return std::ranges::any_of(dailyData.taskNodes,
                               [](const auto& entry) { return entry.second.state == DailyTaskNodeState::Unlocked; });
}

void DailyTaskManager::Open()
{
    isOpen = true;
    Init();
}

void DailyTaskManager::Close()
{
    // SwitchTab calls this even when the task tab was not open; there is then nothing to save for
    // it.
    if (!isOpen)
        return;
    SaveDailyTask();
    isOpen = false;
}

void DailyTaskManager::Frame()
{
    if (!isOpen || Hub().internetOFF() || dailyData.state != DailyTaskManagerState::Wait)
        return;
    countdown -= Time::RealDelta();
    // The running countdown is only an estimate between refreshes. When it gets down to 1, the
    // network clock decides: if that still leaves a second or more, the refresh puts countdown
    // back to it and the ticking goes on.
    if (countdown > 1) {
        SetTimerLabel();
        return;
    }
    // The day is over while the tab is open: it is measured again, which draws the next day's tasks.
    RefreshWaitTime();
    Redraw();
}

void DailyTaskManager::SetTimerLabel()
{
    if (!page)
        return;
    ui::Label& timer = page->Get<ui::Label>("Timer");
    if (countdown < 1 || Hub().internetOFF()) {
        // No real countdown shows -1, so the time is written again as soon as it can be shown.
        shownSeconds = -1;
        timer.SetText(Translated("Couldnt Reach Server"));
        return;
    }
    // The fraction is dropped and the text is set only when the whole second changes: 59.9 and
    // 59.1 both give 59, and the label is written once.
    const auto seconds = static_cast<std::int64_t>(countdown);
    if (seconds == shownSeconds)
        return;
    shownSeconds = seconds;
    timer.SetText(Translated("Reset In : " + DailyTaskRules::TimerText(seconds)));
}

void DailyTaskManager::Redraw()
{
    if (!page)
        return;
    ui::Widget& list = page->Get("TaskList");
    // Claimable first, then those under way, then the claimed: the order of the states.
    std::vector<int> slots;
    for (const auto& [slot, task] : dailyData.dailyTasks)
        slots.push_back(slot);
    // A stable sort keeps tasks of the same state in the order the record lists them, so rows do
    // not swap places without cause.
    std::ranges::stable_sort(slots, {}, [this](int slot) { return static_cast<int>(StateOf(slot)); });
    // Rows are added but not removed; those beyond the day's tasks are hidden below and used again
    // later.
    while (rows.size() < slots.size())
        rows.push_back(&rowTemplate->Clone(&list));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetActive(i < slots.size());
        if (i < slots.size())
            FillRow(*rows[i], slots[i]);
    }
    page->Get<ui::Label>("PointsTotal").SetNumber(dailyData.debrisPoint);
    FillNodes();
}

void DailyTaskManager::FillRow(ui::Widget& row, int slot)
{
    const TaskObj& task = *dailyData.dailyTasks.Find(slot);
    const Definition* definition = DefinitionOf(slot);
    const int attempt = UserAttempt(task.taskType);
    const DailyTaskState state = StateOf(slot);
    std::string text =
        definition ? HarluneUtil::GetLocalizedLabel(definition->taskDetail, Hub().userData->language()) : std::string();
    // A goal of 1 is left out of the text. A goal of 5 adds " 5", and then the unit if the kind
    // has one.
    if (task.max >= 2) {
        text += fmt::format(" {}", task.max);
        if (const std::string_view unit = DailyTaskRules::Unit(task.taskType); !unit.empty())
            text += fmt::format(" {}", unit);
    }
    row.Get<ui::Label>("Text").SetText(Translated(text));
    row.Get<ui::Sprite>("Icon").SetImage(IconOf(task.taskType));
    // A max of 0 shows a full bar instead of dividing by zero. Attempts past the goal are capped
    // here and in the count, so 7 of 5 reads "5/5".
    row.Get<ui::Slider>("Progress").SetValue(task.max > 0 ? std::min(1.0f, static_cast<float>(attempt) / task.max) : 1);
    row.Get<ui::Label>("Count").SetText(fmt::format("{}/{}", std::min(attempt, task.max), task.max));
    row.Get<ui::Label>("Points").SetText(fmt::format("+{}", task.debrisPoint));
    row.Get("Claim").SetActive(state == DailyTaskState::Unlocked);
    row.Get("Claimed").SetActive(state == DailyTaskState::Claimed);
    row.Get("Working").SetActive(state == DailyTaskState::Locked);
    row.Get("Glow").SetActive(state == DailyTaskState::Unlocked);
    row.alpha = state == DailyTaskState::Claimed ? 0.7f : 1;
    // The click holds the slot, not the row, because sorting can put a slot in another row at the
    // next redraw.
    row.OnClick("Claim", [this, slot] {
        if (ClaimTask(slot)) {
            SoundSFX::PlayRewardSFX();
            Redraw();
        }
    });
}

void DailyTaskManager::FillNodes()
{
    ui::Widget& track = page->Get("Nodes");
    ui::Widget& nodeTemplate = track.Get("Node");
    // The last threshold sets the scale of the bar and the track, so the design must list
    // thresholds in rising order. The floor of 1 keeps the divisions below from dividing by zero.
    const int last = design->thresholds.empty() ? 1 : std::max(1, design->thresholds.back());
    page->Get<ui::Slider>("PointsBar").SetValue(std::min(1.0f, static_cast<float>(dailyData.debrisPoint) / last));
    const float width = track.Size().x;
    // The node widgets are made once, one for each designed node.
    std::vector<ui::Widget*> nodes;
    // The template is itself a child of the track and must be left out, or it would be filled as
    // the first node.
    for (const auto& child : track.Children())
        if (child.get() != &nodeTemplate)
            nodes.push_back(child.get());
    while (nodes.size() < design->thresholds.size())
        nodes.push_back(&nodeTemplate.Clone(&track));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        ui::Widget& widget = *nodes[i];
        const TaskNode* node = dailyData.taskNodes.Find(static_cast<int>(i));
        widget.SetActive(node != nullptr);
        if (!node)
            continue;
        // Placed in proportion to its threshold, less a fixed offset: on a track 800 wide with a
        // last threshold of 100, a node at 50 lands at 400 - 59 = 341.
        widget.position = {width * static_cast<float>(node->threshold) / last - 59, 0};
        widget.Get<ui::Sprite>("Prize").SetImage(TaskPrizeIcon(node->prizeType));
        widget.Get<ui::Label>("Quantity").SetText(Translated(TaskPrizeText(*node)));
        widget.Get<ui::Label>("Threshold").SetText(Translated(fmt::format("{} pts", node->threshold)));
        widget.Get("Lock").SetActive(node->state == DailyTaskNodeState::Locked);
        widget.Get("Done").SetActive(node->state == DailyTaskNodeState::Claimed);
        widget.Get("Badge").SetActive(node->state == DailyTaskNodeState::Unlocked);
        widget.Get("Glow").SetActive(node->state == DailyTaskNodeState::Unlocked);
        widget.alpha = node->state == DailyTaskNodeState::Claimed ? 0.6f : 1;
        const int index = static_cast<int>(i);
        // The cast is to a reference, so it throws if the node's widget in the layout is not a
        // button.
        dynamic_cast<ui::Button&>(widget).onClick = [this, index, &widget] {
            // A locked node and one already claimed are both refused here, with the alert sound.
            if (!ClaimNode(index)) {
                SoundSFX::PlayAlertSFXButton();
                return;
            }
            widget.TweenScale(1.2f, 0.1f);
            Routines::After(0.1f, [&widget] { widget.TweenScale(1.0f, 0.1f); },
                            {.owner = this, .tag = {}, .time = TimeBase::Real});
            Redraw();
        };
    }
}

} // namespace torvask
