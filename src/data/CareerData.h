// The career as the designers define it: districts, their bosses and their races.
#pragma once

#include "data/Enums.h"
#include "data/LocalizedString.h"

#include <string>

namespace torvask {

struct LootReward;

/// What the selected race wants on its road. The map says all but the race's type.
struct RoadOrders {
    RaceType race = RaceType::None;
    RacePointType racePointType = RacePointType::Underground;
    Difficulty difficulty = Difficulty::Easy;
    bool spawnTraffic = false;
    bool spawnBlitz = false;
    bool raceIsCompleted = false;
    bool allowSupplyDrop = false;
    SupplyDropType dropType = SupplyDropType::Common;
    float dropChance = 0;
    float raceDuration = 0;
};

// What a race asks and pays. The map keeps its own copy of each, which it weakens once the race is won.
struct RacePointData {
    std::string id;
    std::string header;
    std::string sceneName;
    RaceType raceType = RaceType::Duel;
    Difficulty difficulty = Difficulty::Easy;
    int rewardCredit = 0;
    int rewardBlitz = 0;
    int rewardExp = 0;
    int baseRep = 0;
    int targetDriftScore = 0;
    bool spawnTraffic = false;
    bool spawnBlitz = false;
    bool rewardAfterRace = false;
    bool allowSupplyDrop = false;
    float minimumTime = 0;     // minutes
    float raceLenghtDuel = 0;  // kilometres
    float raceLenghtTouge = 0; // kilometres
    float dropChance = 0;
    LootBoxType lootType = LootBoxType::None;
    SupplyDropType dropType = SupplyDropType::None;
};

struct RacePointObj : RacePointData {
    RaceBossType raceBossType = RaceBossType::Touge;
};

struct BossData {
    std::string bossId;
    std::string bossName;
    LocalizedString bossDesc;
    std::string itemName;
    LocalizedString itemDesc;
    // Image paths.
    std::string collectibles;
    std::string character;
    std::string potrait;
};

struct DisctrictData {
    std::string disctricId;
    std::string districtName;
    const BossData* districtBoss = nullptr;
    std::string gangLogo; // image path
    Gangs gang = Gangs::None;
    int reputation = 0; // the threshold that opens the boss zone, and the cap
    const LootReward* reward = nullptr;
    int expReward = 0;
};

} // namespace torvask
