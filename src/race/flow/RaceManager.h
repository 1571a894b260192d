// Carries one race from the set-up of its scene to the hand-off of its result. Lives on the hub.
#pragma once

#include "data/Enums.h"
#include "engine/scene/Component.h"

namespace torvask {

class RaceManager : public Component {
public:
    /// Set before the race's scene is loaded.
    RaceType raceType = RaceType::Duel;
    int indexRival = 0;

    /// A supply drop was picked up in this race.
    bool gainDrop = false;
    SupplyDropType dropType = SupplyDropType::Common;

    Handle<Object> playerPos;
    Handle<Object> rivalPos;
    float stopwatchTick = 0;
    int starResult = 0;
    /// From the results screen until `BookWin`.
    bool winUnbooked = false;

    bool StandingRace() const;
    RaceBossType bossRace() const;
    RacePointType pointType() const;
    /// The type whose rule this race follows: Duel or Touge for a boss race, FreeStyle for a downhill.
    RaceType Rule() const;
    Vec3 playerCurrentPosition() const;

    void RandomizeRivalCarIndex();
    void SpawnPlayer(Vec3 spawn);
    void SpawnRivalCar(Vec3 spawn);
    void InitProperties();
    void CleaningRace();
    void GenerateRace();

    void ShowWin();
    void ShowLose();
    void HideWin();
    void StopGeneratingPickup();
    int Stars() const;

    /// Leaves a won race.
    void Next();
    void EndedRace();
    /// Books the race just won, once: when the home scene is back, or sooner if the record is saved on the way there.
    void BookWin();

    void Frame() override;

private:
    void CalculateReward();
    void RateRace() const;
    void PlayerWin();

    Vec3 startPoint;
    double distance = 0;
    int nearMiss = 0;
    int drafting = 0;
    int driftPoint = 0;
    int credit = 0;
    int blitz = 0;
    int doubleWonStat = 3;
};

} // namespace torvask
