/*
 * Finds stunts from two sources that meet in comboType. The trigger callbacks mark a near miss or
 * drafting, and TriggerExit settles the mark and clears it. Each physics step casts the corner
 * rays and then acts on the marks while the race is on. Bonuses go to the player's score system
 * and pop-ups to the combo manager.
 */
#include "race/scoring/ComboSensor.h"

#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/RaceLayers.h"
#include "race/audio/RaceSFX.h"
#include "race/driving/CarRig.h"
#include "race/driving/PlayerHandler.h"
#include "race/flow/PlayerHealth.h"
#include "race/hud/ComboDriftManager.h"
#include "race/road/CurvedHandler.h"
#include "race/road/RaceMapData.h"
#include "race/scoring/PlayerScoreSystem.h"

namespace torvask {
namespace {

constexpr float sensorLenghtFront = 0.65f;
constexpr float sensorLenghtRear = 3;
constexpr float draftingSpeed = 1;
constexpr int nearMissBonus = 2000;
constexpr int wallDriftBonus = 250;

bool WallBeside(const Object& left, const Object& right, float distance)
{
    // The rays follow the fixed x axis, not the car's own sides, so a car at an angle is still
    // measured straight towards the walls.
    return RayHits(left, -Axis::right, distance, RaceLayer::border) ||
           RayHits(right, Axis::right, distance, RaceLayer::border);
}

bool Curving()
{
    return Hub().mapData->curvedHandler->raceDirection != RaceDirection::Straight;
}

// Beside the usual refill of 0.1: at best a streak doubles it.
float StreakNitroFill(int streak)
{
    if (streak >= 6)
        return 0.1f;
    return streak >= 4 ? 0.0625f : 0.0375f;
}

} // namespace

void ComboSensor::Created()
{
    player = GetObject().GetInParents<PlayerHandler>();
}

bool ComboSensor::CheckFront() const
{
    return !WallBeside(*corners.driftSensorFL, *corners.driftSensorFR, sensorLenghtFront);
}

bool ComboSensor::hitRear() const
{
    return WallBeside(*corners.driftSensorRL, *corners.driftSensorRR, sensorLenghtRear);
}

bool ComboSensor::breakWallDrift() const
{
    return !(wallDrift && player->isCounterSteer() && Curving());
}

void ComboSensor::Step()
{
    // Updated before the race check, so that breakWallDrift answers from this step's rays even
    // when the race is not on.
    wallDrift = CheckFront() && hitRear();
    if (!RaceIsOn())
        return;
    if (isDrafting)
        Drafting();
    WallDrift();
}

void ComboSensor::Drafting()
{
    // TriggerExit only clears comboType, and a near miss or wall drift overwrites it. This step
    // then notices that drafting is over, and sets the player's drafting speed and the count back
    // to 0.
    if (comboType != ComboType::Drafting) {
        player->DoDrafting(0);
        draftingTimes = 0;
        isDrafting = false;
        comboType = ComboType::None;
        return;
    }
    player->DoDrafting(draftingSpeed);
    if (draftingTimer.ExpireReset()) {
        ++player->scoreSystem->drafting;
        Hub().comboManager->ShowCombo(ComboType::Drafting, ++draftingTimes);
    }
}

void ComboSensor::WallDrift()
{
    const bool holds = !breakWallDrift();
    // Only a change of state touches comboType and the pop-up. Doing it on each step would wipe
    // out the near miss or drafting that the triggers have marked.
    if (std::exchange(animatedDrift, holds) != holds) {
        comboType = holds ? ComboType::CornerDrift : ComboType::None;
        holds ? Hub().comboManager->ShowCombo(comboType, 0) : Hub().comboManager->HideComboDrift();
    }
    if (holds && wallBonus.ExpireReset()) {
        RaceSFX::Play(RaceSound::Combo);
        player->scoreSystem->SetBonusScore(wallDriftBonus);
    }
}

void ComboSensor::TriggerEnter(Object& other)
{
    if (RaceIsOn() && other.tag == RaceTag::traffic)
        comboType = ComboType::NearMiss;
}

void ComboSensor::TriggerStay(Object& other)
{
    if (RaceIsOn() && other.tag == RaceTag::drafting && !PlayerLeads()) {
        comboType = ComboType::Drafting;
        isDrafting = true;
    }
}

void ComboSensor::TriggerExit(Object&)
{
    if (!RaceIsOn())
        return;
    if (comboType == ComboType::NearMiss)
        CountNearMiss();
    else if (comboType == ComboType::Drafting)
        Hub().comboManager->HideComboDrift();
    comboType = ComboType::None;
    player->hitTraffic = false;
}

void ComboSensor::CountNearMiss()
{
    // Passing traffic is a near miss only if the car did not touch it and is not in a crash.
    if (player->hitTraffic || player->playerHealth->state != CarCrashState::Idle)
        return;
    // Reading Crash also clears it, so one crash ends the streak once and this near miss counts as
    // the first of a new one.
    if (std::exchange(player->Crash, 0) == 1)
        nearMiss = 0;
    ++player->scoreSystem->nearMissStat;
    Hub().comboManager->ShowCombo(ComboType::NearMiss, ++nearMiss);
    RaceSFX::Play(RaceSound::NearMiss, nearMiss - 1);
    player->scoreSystem->SetBonusScore(nearMissBonus);
    // The first near miss leaves the nitro bonus as it is. The second and third set 0.0375, the
    // fourth and fifth 0.0625, and from the sixth on it is 0.1.
    if (nearMiss >= 2)
        player->BonusNitroFill = StreakNitroFill(nearMiss);
}

} // namespace torvask
