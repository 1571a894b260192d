// The race's drift score. Every step of drifting scores by a multiplier that climbs a ladder while the chain lasts.
// A chain outlives short pauses, closes once its multiplier has drained, and is broken at once by a hit.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "race/driving/DrivingRules.h"
#include "race/scoring/DriftLadder.h"

#include <optional>

namespace torvask {

class PlayerHandler;

class PlayerScoreSystem : public Component {
public:
    // The seconds between two drifts that still make one chain.
    static constexpr float chainGap = 2;

    float driftTimer = 0; // seconds counted toward the ladder
    int driftMultiplier = 1;
    int driftNosMultiplier = 0; // the nitro refills only once a first chain has ended
    int driftScore = 0;         // bonuses included
    int temporaryDriftScore = 0;
    int bufferedDriftScore = 0; // the score when this chain began
    int bonusScore = 0;         // the running total beside the score
    int chainedDrift = 0;       // the race's biggest chain
    float timerHide = 0;        // seconds since the last drifting step
    bool breakDrift = false;    // the chain is closed or broken
    bool stayBreak = false;     // the tail scrapes a wall: nothing scores

    int creditCollect = 0;
    int blitzCollect = 0;
    int supplyDropBox = 0;
    int nearMissStat = 0;
    int drafting = 0; // seconds

    // Each physics step: one while the car drifts, the other while it does not.
    void CalculateDrift();
    void BreakDrift();
    void CollideBreakDrift();
    void BreakDriftContinously();

    // Bonuses in quick succession stack: each adds the whole running total to the score.
    void SetBonusScore(int score);
    void ResetBonusScore() { bonusScore = 0; }

    // For the HUD's animation of the multiplier.
    void Increase();
    void Decrease();

    void ResetStat();
    void ResetDriftScore() { driftScore = temporaryDriftScore = bufferedDriftScore = 0; }

    void Created() override;
    void Start() override;

private:
    const DriftLadder& Ladder() const;
    void ClimbLadder();
    void FillMultiplier();
    void DecreaseFill();
    void HideMultiplier();
    // Without a fade time the display takes its own.
    void EndChain(std::optional<float> fadeSeconds);
    void CheckInertiaDrift();
    Routine WatchForFlip(CarDirection from);

    Handle<PlayerHandler> player;
    bool displayShown = false;
    float fill = 0; // seconds
    int currentIndex = 0;
    int lastMultiplierUp = 0;
    RoutineId flipCheck;
};

} // namespace torvask
