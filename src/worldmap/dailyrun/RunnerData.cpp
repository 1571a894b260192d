/*
 * Holds the rules of a roster apart from screen and store: drawing one at random, turning a runner
 * into a race, and writing rosters to JSON text and back. DrawRoster and FromJson keep runnerData
 * and runnerSlot equally long, which lets a slot number index both. RunnerFromJson asks for the
 * same keys that RunnerToJson writes, so the two have to change together.
 */
#include "worldmap/dailyrun/RunnerData.h"

#include <nlohmann/json.hpp>

namespace torvask {
namespace DailyRunRules {
namespace {

using Json = nlohmann::ordered_json;

// DrawRoster passes a number from 0 to 99, as Range leaves out its upper end. That makes 51 of 100
// draws easy (0 to 50), 35 medium (51 to 85) and 14 hard (86 to 99).
const std::vector<Runner>& ListOf(const RunnerLists& lists, int draw)
{
    if (draw <= 50)
        return lists.runnerEasy;
    return draw <= 85 ? lists.runnerMedium : lists.runnerHard;
}

Json RunnerToJson(const Runner& runner)
{
    return {{"type", runner.type},
            {"difficulty", runner.difficulty},
            {"credit", runner.credit},
            {"exp", runner.exp},
            {"baseRep", runner.baseRep},
            {"dropType", runner.dropType},
            {"dropChance", runner.dropChance},
            {"minimumTime", runner.minimumTime},
            {"targetDriftScore", runner.targetDriftScore},
            {"raceLenghtDuel", runner.raceLenghtDuel},
            {"raceLenghtTouge", runner.raceLenghtTouge},
            {"spawnBlitz", runner.spawnBlitz},
            {"spawnTraffic", runner.spawnTraffic},
            {"scene", runner.scene}};
}

// Reads an enum stored as its number and throws outside 0 to `last`, as a bare cast would let any
// number through. `last` has to be the highest enumerator, and reordering an enum changes what
// existing saves mean.
template <class Enum>
Enum EnumIn(const Json& json, const char* key, Enum last)
{
    const int value = json.at(key).get<int>();
    if (value < 0 || value > static_cast<int>(last))
        throw std::out_of_range(key);
    return static_cast<Enum>(value);
}

// A missing key or a wrong type throws, so one bad runner makes the whole text unreadable, and so
// would a new key that older saves lack. A stored credit of -50 becomes 0, and exp and baseRep
// likewise.
Runner RunnerFromJson(const Json& json)
{
    return {.type = EnumIn(json, "type", RaceType::None),
            .difficulty = EnumIn(json, "difficulty", Difficulty::Hard),
            .credit = std::max(json.at("credit").get<int>(), 0),
            .exp = std::max(json.at("exp").get<int>(), 0),
            .baseRep = std::max(json.at("baseRep").get<int>(), 0),
            .dropType = EnumIn(json, "dropType", SupplyDropType::None),
            .dropChance = json.at("dropChance").get<float>(),
            .minimumTime = json.at("minimumTime").get<float>(),
            .targetDriftScore = json.at("targetDriftScore").get<int>(),
            .raceLenghtDuel = json.at("raceLenghtDuel").get<float>(),
            .raceLenghtTouge = json.at("raceLenghtTouge").get<float>(),
            .spawnBlitz = json.at("spawnBlitz").get<bool>(),
            .spawnTraffic = json.at("spawnTraffic").get<bool>(),
            .scene = json.at("scene").get<std::string>()};
}

} // namespace

// Draws the difficulty first, then a runner from its list. The draws are independent, so the same
// runner can fill two slots. A slot that meets an empty list is left out of both vectors.
DailyRunData DrawRoster(const RunnerLists& lists, std::int64_t now, RandomStream& random)
{
    DailyRunData roster{.lastTimeAccess = now};
    for (int slot = 0; slot < lists.runnerMaxSlot; ++slot) {
        const std::vector<Runner>& list = ListOf(lists, random.Range(0, 100));
        if (list.empty())
            continue;
        roster.runnerData.push_back(list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))]);
        roster.runnerSlot.push_back(1);
    }
    return roster;
}

RacePointData AsRace(const Runner& runner, const RacePointData& point)
{
    // Starts from the district's point, so whatever is not set below stays as the point has it.
    RacePointData race = point;
    race.sceneName = runner.scene;
    race.raceType = runner.type;
    race.difficulty = runner.difficulty;
    race.rewardCredit = runner.credit;
    // Set to 0 so that the point's own blitz reward does not carry over.
    race.rewardBlitz = 0;
    race.rewardExp = runner.exp;
    race.baseRep = runner.baseRep;
    race.targetDriftScore = runner.targetDriftScore;
    race.spawnTraffic = runner.spawnTraffic;
    race.spawnBlitz = runner.spawnBlitz;
    race.minimumTime = runner.minimumTime;
    race.raceLenghtDuel = runner.raceLenghtDuel;
    race.raceLenghtTouge = runner.raceLenghtTouge;
    race.dropType = runner.dropType;
    race.dropChance = runner.dropChance;
    race.allowSupplyDrop = runner.dropType != SupplyDropType::None;
    return race;
}

std::string ToJson(const RunData& rosters)
{
    Json json = Json::object();
    for (const auto& [id, roster] : rosters) {
        // Taken anew for each roster: ordered_json keeps its members in a vector, and adding an id
        // can move the earlier ones.
        Json& entry = json[id];
        entry["runnerData"] = Json::array();
        for (const Runner& runner : roster.runnerData)
            entry["runnerData"].push_back(RunnerToJson(runner));
        entry["runnerSlot"] = roster.runnerSlot;
        entry["lastTimeAccess"] = roster.lastTimeAccess;
    }
    return json.dump(2);
}

// Gives nothing when the text does not parse, is not an object or holds a bad entry. An empty
// object is valid and gives an empty map.
std::optional<RunData> FromJson(const std::string& text)
{
    try {
        const Json json = Json::parse(text);
        if (!json.is_object())
            return std::nullopt;
        RunData rosters;
        for (const auto& [id, entry] : json.items()) {
            DailyRunData roster;
            for (const Json& runner : entry.at("runnerData"))
                roster.runnerData.push_back(RunnerFromJson(runner));
            roster.runnerSlot = entry.at("runnerSlot").get<std::vector<int>>();
            roster.lastTimeAccess = entry.at("lastTimeAccess").get<std::int64_t>();
            // A roster whose two lists differ in length is dropped by itself and the others are
            // kept; the manager draws that district again when its board is next asked for.
            if (roster.runnerSlot.size() == roster.runnerData.size())
                rosters.emplace(id, std::move(roster));
        }
        return rosters;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace DailyRunRules
} // namespace torvask
