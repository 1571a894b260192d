// A car as the designers define it, with its table of upgrades.
#pragma once

#include "data/CarParts.h"

#include <string>
#include <vector>

namespace torvask {

struct BossData;

struct TierPrice {
    int requiredCredit = 0;
    int requiredBlitz = 0;

    int GetCredit(const Pricing& pricing) const { return pricing.Of(requiredCredit); }
    int GetBlitz(const Pricing& pricing) const { return pricing.Of(requiredBlitz); }
};

struct TierPerformance : TierPrice {
    std::vector<Requirement> topSpeed;
    std::vector<Requirement> accel;
    std::vector<Requirement> handling;
};

struct TierVisual : TierPrice {
    std::vector<Requirement> requirement;
};

struct Livery {
    std::string matLivery; // material name
    UnlockLiveryType type = UnlockLiveryType::Buy;
    int indexLivery = 0; // position in its own list
    int price = 0;       // blitz
    const BossData* bosses = nullptr;

    int GetPrice(const Pricing& pricing) const { return pricing.Of(price); }
};

struct UpgradeRequirement {
    std::string CarId;
    std::vector<TierPerformance> performance;
    std::vector<TierVisual> visual;
    std::vector<Livery> liveryTier1;
    std::vector<Livery> liveryTier2;
    std::vector<Livery> liveryTier3;

    // The list of kit stage 0, 1 or 2; empty for any other stage.
    const std::vector<Livery>& LiveriesOf(int stage) const;
    /// Where that livery of that stage's list is in the car's one list of liveries: after the earlier stages' ones.
    /// 0 for a stage without liveries.
    int LiveryIndex(int stage, int position) const;
};

struct CarObjStat {
    float topSpeed = 0;
    float acceleration = 2;
    float handlingResponseTime = 1;
    float brakeDuration = 4;
    float brakeCooldown = 1;
    float nitroAccelPlusTime = 1;
    float nitroDuration = 1;
    int visualUpgradeAbility = 0; // how many kit stages it offers
    UpgradeRequirement requirement;
    std::string carId;
    std::string carName;
    UnlockType unlockType = UnlockType::Credit;
    int creditPrice = 0;
    int blitzPrice = 0;
    const CarParts* blueprintKey = nullptr;
    int requiredBlueprint = 0;
    LocalizedString desc;
};

// What one performance tier adds.
struct Stages {
    float topSpeed = 0;
    float accell = 0;
    float handling = 0;
};

struct UpgradeGuide {
    std::vector<Stages> stages;
};

struct RivalCarData {
    std::string rivalId;
    float topSpeed = 10;
    float acceleration = 8;
    float brakeDuration = 4;
    float nitroDuration = 2;
    float nitroAccelPlusTime = 1;
};

} // namespace torvask
