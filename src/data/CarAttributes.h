// The saved state of one owned car. The fields are in the order a save writes them.
#pragma once

#include <map>
#include <string>

namespace torvask {

struct CarObjStat;

struct CarAttributes {
    CarAttributes() = default;
    explicit CarAttributes(const CarObjStat& stat);

    std::string carId;
    float topSpeed = 0;
    float acceleration = 2;
    float brakeDuration = 4;
    float handlingResponseTime = 1;
    float brakeCooldown = 1;
    float nitroAccelPlusTime = 1;
    float nitroDuration = 1;
    float nitroNerfDuration = 1;
    float topSpeedPlus = 0;
    float accelerationPlus = 0;
    float handlingPlus = 0;
    int indexTopSpeed = 0;
    int indexAccel = 0;
    int indexHandling = 0;
    int visualStageIndex = 0;
    std::map<int, bool> visualUpgrades{{0, true}};
    int liveryIndexPos = 0;                // position in the worn stage's list
    std::map<int, bool> livery{{0, true}}; // by the index that runs through all of the car's lists

    // Takes the five base statistics from the definition; upgrades, kits and liveries stay.
    void CopyBaseStats(const CarObjStat& stat);

    void UpgradeSpeed(float amount);
    void UpgradeAcceleration(float amount);
    void UpgradeHandling(float amount);
    void UpgradeNos(float duration, float nerfDuration);
    void UpgradeVisualTier(int index) { visualStageIndex = index; }
    void AddUnlockedVisualStage(int index) { visualUpgrades.emplace(index, true); }
    void SetLiveryIndex(int index) { liveryIndexPos = index; }
    void AddUnlockedLivery(int index) { livery.emplace(index, true); }

    bool operator==(const CarAttributes&) const = default;
};

} // namespace torvask
