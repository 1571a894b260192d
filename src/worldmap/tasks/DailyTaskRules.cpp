/*
 * Draws a day's tasks and prize nodes, measures them against the record's counters and stores the
 * record as JSON. DrawTask, GenerateNodes and DrawOrder take their chances from the stream the
 * caller passes in. UnlockReachedNodes then compares the points with the node thresholds, and
 * Attempt gives the counter a task is measured on. The table `counters` ties the record's fields
 * to their stored names; ToJson, FromJson and ResetDailyTaskData all walk it.
 */
#include "worldmap/tasks/DailyTaskRules.h"

#include "data/TimeSpan.h"
#include "engine/core/Random.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace torvask {
namespace DailyTaskRules {
namespace {

using Json = nlohmann::ordered_json;

/// Both ends included.
int Between(RandomStream& random, int low, int high)
{
    // The integer Range leaves out its upper end, hence the + 1: Between(3, 4) asks for Range(3,
    // 5) and gives 3 or 4.
    return random.Range(low, high + 1);
}

/// 10 points a step and 15 more, never under 40.
int PointsOf(int step)
{
    // Step 2 makes 20, which is under 25, so it pays 40; steps 3, 4 and 5 pay 45, 55 and 65.
    return 10 * step < 25 ? 40 : 10 * step + 15;
}

struct Draw {
    int lowest, highest; // target
    int stepLow, stepHigh;
};

Draw DrawOf(TaskType type)
{
    using enum TaskType;
    switch (type) {
    case FreeStyleRaces:
    case OutrunRaces:
    case DuelRaces:
    case TougeRaces:
    case UndergroundRaces: return {3, 4, 3, 4};
    case NewHighScore: return {1, 1, 2, 2};
    case PerfectNitro: return {10, 19, 3, 4};
    case NearMiss: return {5, 9, 3, 5};
    case CleanRace: return {2, 4, 3, 5};
    case DailyRunRaces: return {2, 4, 3, 4};
    case ChainDrift: return {0, 0, 3, 5}; // the target is drawn apart
    case WatchVideoAds: return {3, 4, 2, 2};
    case DailyLogin: return {1, 1, 2, 2};
    case UpgradeCar: return {2, 4, 4, 5};
    }
    // A type without a case gets a target of 0, and 40 points from step 0.
    return {0, 0, 0, 0};
}

/// The range of the fraction that sizes a node's currency, by the node's place on the track.
std::pair<float, float> NodeRange(int index)
{
    switch (index) {
    case 0: return {0.25f, 0.5f};
    case 1: return {0.5f, 0.75f};
    case 2: return {0.75f, 1.0f};
    default: return {0.0f, 1.0f};
    }
}

// Enums are stored as their integer values, so reordering the members of TaskType or
// DailyTaskState changes what records already stored mean.
Json TaskToJson(const TaskObj& task)
{
    return {{"taskType", task.taskType}, {"state", task.state}, {"debrisPoint", task.debrisPoint}, {"max", task.max}};
}

Json NodeToJson(const TaskNode& node)
{
    return {{"prizeType", node.prizeType},
            {"quantity", node.quantity},
            {"threshold", node.threshold},
            {"state", node.state}};
}

// Throws when the stored number is outside 0 to `last`, and FromJson turns the throw into an empty
// result. `last` has to be the enum's final member: one added after it is refused until the
// callers below name it.
template <class Enum>
Enum EnumIn(const Json& json, const char* key, Enum last)
{
    const int value = json.at(key).get<int>();
    if (value < 0 || value > static_cast<int>(last))
        throw std::out_of_range(fmt::format("{} {} is out of range", key, value));
    return static_cast<Enum>(value);
}

TaskObj TaskFromJson(const Json& json)
{
    return {.taskType = EnumIn(json, "taskType", TaskType::UpgradeCar),
            .state = EnumIn(json, "state", DailyTaskState::Claimed),
            .debrisPoint = json.at("debrisPoint").get<int>(),
            .max = json.at("max").get<int>()};
}

TaskNode NodeFromJson(const Json& json)
{
    return {.prizeType = EnumIn(json, "prizeType", DailyTaskNodePrizeType::LootboxB),
            .quantity = json.at("quantity").get<int>(),
            .threshold = json.at("threshold").get<int>(),
            .state = EnumIn(json, "state", DailyTaskNodeState::Claimed)};
}

using Day = UserDailyTaskData;
// A field added to the record is saved, loaded and cleared with the others only if it is listed
// here. Renaming a key makes records stored under the old one read 0.
constexpr std::pair<const char*, int Day::*> counters[] = {
    {"debrisPoint", &Day::debrisPoint},
    {"completedRaces", &Day::completedRaces},
    {"completedFreestyleRaces", &Day::completedFreestyleRaces},
    {"completedDownhill", &Day::completedDownhill},
    {"completedDuelRaces", &Day::completedDuelRaces},
    {"completedOutrunRaces", &Day::completedOutrunRaces},
    {"completedTougeRaces", &Day::completedTougeRaces},
    {"completedDailyRunner", &Day::completedDailyRunner},
    {"completedBossRaces", &Day::completedBossRaces},
    {"newHighScoreAttempt", &Day::newHighScoreAttempt},
    {"cleanRaceAttempt", &Day::cleanRaceAttempt},
    {"perfectNitroAttempt", &Day::perfectNitroAttempt},
    {"nearMissAttempt", &Day::nearMissAttempt},
    {"chainDriftAttemptScore", &Day::chainDriftAttemptScore},
    {"upgradeAttempt", &Day::upgradeAttempt},
    {"watchAds", &Day::watchAds},
    {"dailyLogin", &Day::dailyLogin},
};

} // namespace

TaskObj DrawTask(TaskType type, RandomStream& random)
{
    const Draw draw = DrawOf(type);
    TaskObj task{.taskType = type, .state = DailyTaskState::Locked};
    // The target is drawn before the points, so swapping the two changes what a given stream
    // yields. ChainDrift's target is a score between 250 and 500: a draw of 0.75 gives 375.
    task.max = type == TaskType::ChainDrift ? static_cast<int>(500 * random.Range(0.5f, 1.0f))
                                            : Between(random, draw.lowest, draw.highest);
    task.debrisPoint = PointsOf(Between(random, draw.stepLow, draw.stepHigh));
    return task;
}

OrderedMap<int, TaskNode> GenerateNodes(std::span<const DailyTaskNodePrizeGrade> grades,
                                        std::span<const int> thresholds, RandomStream& random)
{
    OrderedMap<int, TaskNode> nodes;
    for (std::size_t i = 0; i < grades.size(); ++i) {
        // A node without a threshold gets 0, which UnlockReachedNodes opens even at 0 points.
        TaskNode node{.threshold = i < thresholds.size() ? thresholds[i] : 0};
        if (grades[i] == DailyTaskNodePrizeGrade::FinalPrize) {
            node.prizeType =
                random.Range(0.0f, 1.0f) <= 0.75f ? DailyTaskNodePrizeType::LootboxA : DailyTaskNodePrizeType::LootboxB;
            node.quantity = 1;
        } else {
            node.prizeType = random.Range(0, 2) == 0 ? DailyTaskNodePrizeType::Credit : DailyTaskNodePrizeType::Blitz;
            const auto [low, high] = NodeRange(static_cast<int>(i));
            const float r = random.Range(low, high);
            // The cut to a whole number comes before the multiplication, so credit moves in steps
            // of 50 and blitz in steps of 5. With r = 0.5, credit is 50 * 50 = 2500, and blitz is
            // 12.5 cut to 12, times 5 = 60.
            node.quantity = node.prizeType == DailyTaskNodePrizeType::Credit ? 50 * static_cast<int>(100 * r)
                                                                             : 5 * static_cast<int>(r * 0.25f * 100);
        }
        nodes.Add(static_cast<int>(i), node);
    }
    return nodes;
}

// Takes random entries out of its own copy of the list, so no position is picked twice. A list
// shorter than `count` gives a shorter order, and the test for empty keeps Range from being asked
// for an empty span.
std::vector<int> DrawOrder(std::vector<int> indices, std::size_t count, RandomStream& random)
{
    std::vector<int> order;
    while (!indices.empty() && order.size() < count) {
        const auto picked = indices.begin() + random.Range(0, static_cast<int>(indices.size()));
        order.push_back(*picked);
        indices.erase(picked);
    }
    return order;
}

// Has to run after the points rise. Only Locked nodes change, so calling it again is harmless and
// a Claimed node does not open a second time.
void UnlockReachedNodes(UserDailyTaskData& record)
{
    for (auto& [index, node] : record.taskNodes)
        if (node.state == DailyTaskNodeState::Locked && node.threshold <= record.debrisPoint)
            node.state = DailyTaskNodeState::Unlocked;
}

std::int64_t SecondsLeft(std::int64_t start, std::int64_t now, double hours)
{
    const std::int64_t window = TimeSpan::FromHours(hours).ticks;
    if (now <= start)
        return window / TimeSpan::ticksPerSecond;
    // In unsigned arithmetic, where the distance between any two stamps of a damaged record fits.
    const std::uint64_t distance = static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(start);
    // The cap keeps the cast in range and the result from falling below 0. For 23.99 hours the
    // window is 86364 seconds: an hour after the start 82764 are left, and after a full day 0.
    const std::int64_t elapsed =
        distance > static_cast<std::uint64_t>(window) ? window : static_cast<std::int64_t>(distance);
    return (window - elapsed) / TimeSpan::ticksPerSecond;
}

bool IsDamagedStamp(std::int64_t start, std::int64_t now)
{
    // The comparison must come first: with a start behind `now` the unsigned difference would wrap
    // to a huge lead. A start exactly seven days ahead is still accepted.
    return start > now && static_cast<std::uint64_t>(start) - static_cast<std::uint64_t>(now) >
                              static_cast<std::uint64_t>(TimeSpan::ticksPerDay) * 7;
}

std::string TimerText(std::int64_t seconds)
{
    // A negative count shows as zero; 28798 seconds give 07:59:58.
    seconds = std::max<std::int64_t>(seconds, 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string_view Unit(TaskType type)
{
    using enum TaskType;
    switch (type) {
    case WatchVideoAds: return "Video Ads";
    case NewHighScore:
    case ChainDrift:
    case DailyLogin: return "";
    default: return "Times";
    }
}

std::string ToJson(const UserDailyTaskData& record)
{
    Json json;
    for (const auto& [key, counter] : counters)
        json[key] = record.*counter;
    json["LastDailyTaskAccess"] = record.LastDailyTaskAccess;
    json["state"] = record.state;
    json["dailyTasks"] = Json::object();
    for (const auto& [slot, task] : record.dailyTasks)
        json["dailyTasks"][std::to_string(slot)] = TaskToJson(task);
    json["taskNodes"] = Json::object();
    for (const auto& [index, node] : record.taskNodes)
        json["taskNodes"][std::to_string(index)] = NodeToJson(node);
    json["randList"] = record.randList;
    return json.dump(2);
}

// Missing top-level keys take defaults, so a record stored without a newer field still loads. A
// value of the wrong type, a slot key that is no number, or a task or node with a missing key
// throws, and the whole record is dropped, not half read.
std::optional<UserDailyTaskData> FromJson(const std::string& text)
{
    try {
        const Json json = Json::parse(text);
        UserDailyTaskData record;
        for (const auto& [key, counter] : counters)
            record.*counter = std::max(json.value(key, 0), 0);
        record.LastDailyTaskAccess = json.value("LastDailyTaskAccess", std::int64_t{0});
        // Any number but 1 reads as Idle, so an unknown state does not cost the whole record.
        record.state = json.value("state", 0) == 1 ? DailyTaskManagerState::Wait : DailyTaskManagerState::Idle;
        if (const auto tasks = json.find("dailyTasks"); tasks != json.end())
            for (const auto& [slot, task] : tasks->items())
                record.dailyTasks.Add(std::stoi(slot), TaskFromJson(task));
        if (const auto nodes = json.find("taskNodes"); nodes != json.end())
            for (const auto& [index, node] : nodes->items())
                record.taskNodes.Add(std::stoi(index), NodeFromJson(node));
        record.randList = json.value("randList", std::vector<int>{});
        return record;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace DailyTaskRules

void UserDailyTaskData::SetDailyTaskData(int id, const TaskObj& task)
{
    dailyTasks.Replace(id, task);
}

void UserDailyTaskData::SetTaskNode(int id, const TaskNode& node)
{
    taskNodes.Replace(id, node);
}

// Takes the cleared values from a fresh record, so the struct's own defaults decide them. The
// tasks, nodes, randList, state and LastDailyTaskAccess are not in the table and stay as they are;
// a new day has to set them separately.
void UserDailyTaskData::ResetDailyTaskData()
{
    const int downhill = completedDownhill;
    const UserDailyTaskData cleared;
    for (const auto& [key, counter] : DailyTaskRules::counters)
        this->*counter = cleared.*counter;
    completedDownhill = downhill;
}

// NewHighScore and ChainDrift give the best score so far, kept by a max in their setters, where
// most others give a count. A type without a case reads 0 and so makes no progress.
int UserDailyTaskData::Attempt(TaskType type) const
{
    using enum TaskType;
    switch (type) {
    case FreeStyleRaces: return completedFreestyleRaces;
    case OutrunRaces: return completedOutrunRaces;
    case DuelRaces: return completedDuelRaces;
    case TougeRaces: return completedTougeRaces;
    case UndergroundRaces: return completedRaces;
    case NewHighScore: return newHighScoreAttempt;
    case PerfectNitro: return perfectNitroAttempt;
    case NearMiss: return nearMissAttempt;
    case CleanRace: return cleanRaceAttempt;
    case DailyRunRaces: return completedDailyRunner;
    case ChainDrift: return chainDriftAttemptScore;
    case WatchVideoAds: return watchAds;
    case DailyLogin: return dailyLogin;
    case UpgradeCar: return upgradeAttempt;
    }
    return 0;
}

} // namespace torvask
