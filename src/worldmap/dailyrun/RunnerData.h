// The daily run's records: a runner (one race of a board), a district's saved roster, and the rules that draw a roster
// and keep it in the store under "RunnerData".
#pragma once

#include "data/CareerData.h"
#include "engine/core/Random.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace torvask {

struct Runner {
    RaceType type = RaceType::Duel;
    Difficulty difficulty = Difficulty::Easy;
    int credit = 0;
    int exp = 0;
    int baseRep = 0;
    SupplyDropType dropType = SupplyDropType::None;
    float dropChance = 1;
    float minimumTime = 0; // minutes
    int targetDriftScore = 0;
    float raceLenghtDuel = 0;
    float raceLenghtTouge = 0;
    bool spawnBlitz = false;
    bool spawnTraffic = false;
    std::string scene;

    bool operator==(const Runner&) const = default;
};

/// One district's roster: its runners in slot order, 1 for a slot still to be raced and 0 for a used one, and when it
/// was drawn (ticks of the local clock).
struct DailyRunData {
    std::vector<Runner> runnerData;
    std::vector<int> runnerSlot;
    std::int64_t lastTimeAccess = 0;

    bool operator==(const DailyRunData&) const = default;
};

/// The rosters by district, in the order of their ids.
using RunData = std::map<std::string, DailyRunData>;

struct RunnerLists {
    int runnerMaxSlot = 0;
    std::vector<Runner> runnerEasy;
    std::vector<Runner> runnerMedium;
    std::vector<Runner> runnerHard;
};

namespace DailyRunRules {

constexpr double windowHours = 8;

/// `runnerMaxSlot` runners, each from the easy list on a draw of 0 to 50, the medium on 51 to 85 and the hard from 86.
DailyRunData DrawRoster(const RunnerLists& lists, std::int64_t now, RandomStream& random);
/// The race of a runner as the map runs it: its scene, type, targets and pay.
RacePointData AsRace(const Runner& runner, const RacePointData& point);

std::string ToJson(const RunData& rosters);
/// Nothing when the text is not a set of rosters. A roster whose lists differ in length is left out.
std::optional<RunData> FromJson(const std::string& text);

} // namespace DailyRunRules

} // namespace torvask
