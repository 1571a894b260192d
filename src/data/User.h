// The player's saved record. The fields are in the order a save writes them, and start as a new player's.
#pragma once

#include "data/AvatarData.h"
#include "data/CarAttributes.h"
#include "data/Enums.h"
#include "data/OrderedMap.h"
#include "data/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace torvask {

// The saved state of a race point. A point that has none is locked.
struct Race {
    static constexpr int unlocked = 1;
    static constexpr int won = 2;
    static constexpr int rewarded = 3; // also after it was won back
    static constexpr int captured = 4; // by a rival gang

    int state = unlocked;
    int star = 0;
};

struct Zone {
    Gangs gang = Gangs::PG21St;
    bool unlocked = false;
    bool claimed = false;
    bool animated = false; // its claim has been shown
    std::string zoneId;
};

struct Supply {
    SupplyDropState state = SupplyDropState::Empty;
    SupplyDropType type = SupplyDropType::Common;
    int supplyDropId = 0;
    TimeSpan countdownStart;
    int blitzFee = 0;
};

// Who hears of the record's scores: the daily tasks and the leaderboards. Any may be left unset.
struct ScoreReports {
    std::function<void(int score)> newHighScoreAttempt;
    std::function<void(int score)> driftChainAttempt;
    std::function<void(int count)> nearMissAttempt;
    std::function<void(const std::string& key, int score)> sendHighscore;
};

struct User {
    static constexpr const char* starterCarId = "AkumaGT";

    // Without a record for the starter car: what a stored document is read over.
    User();
    explicit User(CarAttributes starterCar);

    std::string username;
    std::string playfabId;
    std::string email;
    bool doneRegister = false;
    bool googleLinked = false;
    bool facebookLinked = false;
    std::string avatarGender; // "Male", "Female", or empty before there is an avatar
    std::string avatarHead;
    std::string avatarBody;
    std::string avatarLeg;
    std::string avatarAccessories;
    int level = 0; // screens show one more
    int totalReputation = 0;
    int follower = 0;
    int streetCred = 0;
    std::string GangId;
    std::string GangName;
    int credit = 20000;
    int blitz = 30;
    int indexCar = 3;
    std::string carId = starterCarId;
    Unit unit = Unit::Metric;
    int indexNews = 0;
    int adsCount = 0;
    std::int64_t LastAdsAccess = 0;
    int skillPoint = 0;
    float totalExp = 0;

    IdMap<CarAttributes> cars;
    IdMap<int> garage{{starterCarId, 1}};
    IdMap<int> fullyUpgradedCars;
    IdMap<Race> races;
    IdMap<int> district; // the reputation in each unlocked district
    IdMap<int> defeatedBoss;
    std::map<std::string, Zone> zones;
    IdMap<int> highScoreRun;
    IdMap<int> blueprintContainer;
    IdMap<bool> carKeyContainer;
    IdMap<int> propLibrary;
    IdMap<int> lootboxKeys{{"common", 0}, {"rare", 0}, {"epic", 0}};
    IdMap<int> bag;
    IdMap<int> skillSlot;
    OrderedMap<int, Supply> supplies;
    OrderedMap<int, SupplyDropSlotState> supplySlot;
    IdMap<std::int64_t> lastChestOpen;
    IdMap<AchievementState> userAchievement;
    IdMap<int> tutorial;
    std::vector<std::string> codex;
    IdMap<Gangs> capturedRaces;
    IdMap<int> newsletters;

    float steeringSensitivity = 0.5f;
    ControllerType controllerType = ControllerType::Touch;
    float BGMVolume = 0.5f;
    float SFXVolume = 0.5f;
    float CarSoundVolume = 0.35f;
    bool droneSight = true;
    bool invertControl = false;
    bool dynamicCam = true;
    bool useBloom = false;
    bool useMotionTrall = false;
    GraphicTier graphic = GraphicTier::Low;
    GraphicTier postFX = GraphicTier::Low;
    float resolutionScale = 0.55f;
    float postFXIntensity = 0.05f;
    CameraType camType = CameraType::Dynamic;

    float playtime = 0; // seconds
    double totalDistance = 0;
    int longestDrift = 0;
    int longestChainedDrift = 0;
    int totalNearMiss = 0;
    int creditCollected = 0;
    int totalCreditSpend = 0;
    int blitzCollected = 0;
    int totalBlitzSpend = 0;
    int racesWon = 0;
    int racesLose = 0;
    int totalRaces = 0;
    int bossDefeated = 0;
    int totalUpgradePerformance = 0;
    int totalUpgradeVisual = 0;
    int changeLiveryCount = 0;
    int dailyRunWin = 0;
    int totalCleanRace = 0;
    bool UseCustomMusic = false;

    const ScoreReports* reports = nullptr; // not stored

    // Race points. All but the two that add an entry ignore a point that has none.
    void AddUnlockedRaces(std::string_view id);
    void AddWinRaces(std::string_view id);
    void AddRewardedRace(std::string_view id);
    void SetCapturedRace(std::string_view id);
    void ClaimBackRace(std::string_view id);
    void AddCapturedRacePointMark(std::string_view id, Gangs gang) { capturedRaces.Add(id, gang); }
    void SetRacePointMark(std::string_view id, Gangs gang) { capturedRaces.Replace(id, gang); }

    // These take a key once, and leave a present one as it is.
    void AddUnlockedDistrict(std::string_view name) { district.Add(name, 1); }
    void AddPropLibrary(std::string_view id) { propLibrary.Add(id, 1); }
    void unlockSkillSlot(std::string_view skill) { skillSlot.Add(skill, 1); }
    void AddTotalFullyUpgradedCar(std::string_view id) { fullyUpgradedCars.Add(id, 1); }
    void AddDefeatedBosses(std::string_view id) { defeatedBoss.Add(id, 1); }
    void ListingCarKey(std::string_view name) { carKeyContainer.Add(name, false); }
    void AddUserAchievement(std::string_view id) { userAchievement.Add(id, AchievementState::Uncompleted); }
    void AddSupplyDrop(int slot, const Supply& supply) { supplies.Add(slot, supply); }
    void AddZoneList(const Zone& zone) { zones.emplace(zone.zoneId, zone); }

    // These ignore an absent key.
    void SetReputationDistrict(std::string_view name, int rep) { district.Replace(name, rep); }
    void UnlockCarKey(std::string_view name) { carKeyContainer.Replace(name, true); }
    void SetUserAchievement(std::string_view id, AchievementState state) { userAchievement.Replace(id, state); }
    void SetZoneData(const Zone& zone);
    void DecreaseWaitTime(int slot, double hours);

    void AddBlueprint(std::string_view id, int count);
    void AddLootboxesKey(LootBoxType type, int quantity);
    void SetSupplyDropData(int slot, const Supply& supply) { supplies[slot] = supply; }
    void SetLastChestOpen(std::string_view id, std::int64_t ms) { lastChestOpen[id] = ms; }
    void AddTutorialData(TutorialType type);
    bool FinishedTutorial(TutorialType type) const;
    void SetHighScoreRun(const std::string& key, int score);
    void SetAvatarPartData(const std::string& partName, AvatarType type);
    void SetAvatarData(const AvatarData& avatar);
    AvatarData Avatar() const;
    /// The record of that car; for one that is not owned, a record as from the factory.
    CarAttributes CarRecord(const CarObjStat& stat) const;
    /// Brings an owned car's base statistics back in line with its definition. Its upgrades stay.
    void ResetCoreAttributes(const CarObjStat& stat);
    void ResetRewardAndBonuses();
    void ResetWorldmapData();

    // Lifetime statistics.
    void AddTotalDistance(double dist) { totalDistance += dist; }
    void SetLongestDrift(int score);
    void SetLongestChainedDrift(int score);
    void AddTotalNearMiss(int count);
    void AddCreditCollected(int amount) { Increase(creditCollected, amount); }
    void AddTotalCreditSpend(int amount) { Increase(totalCreditSpend, amount); }
    void AddBlitzCollected(int amount) { Increase(blitzCollected, amount); }
    void AddTotalBlitzSpend(int amount) { Increase(totalBlitzSpend, amount); }
    void AddTotalReputation(int rep) { Increase(totalReputation, rep); }
    void AddTotalRaces() { Increase(totalRaces, 1); }
    void AddRacesWon() { Increase(racesWon, 1); }
    void AddRacesLose() { Increase(racesLose, 1); }
    void AddTotalBossDefeated() { Increase(bossDefeated, 1); }
    void AddTotalUpgradedPerformance() { Increase(totalUpgradePerformance, 1); }
    void AddTotalUpgradeVisual() { Increase(totalUpgradeVisual, 1); }
    void AddTotalChangeLivery() { Increase(changeLiveryCount, 1); }
    void AddTotalDailyRunWin() { Increase(dailyRunWin, 1); }
    void AddTotalCleanRaces() { Increase(totalCleanRace, 1); }

    // Adds, stopping at the ends of the range so that a huge count never wraps round.
    static void Increase(int& count, std::int64_t amount);

private:
    void OpenFirstDistrict();
};

} // namespace torvask
