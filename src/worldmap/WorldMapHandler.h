// The world map on the hub: the career's rules and selection, with the screen's operations and the launch of a race.
#pragma once

#include "engine/scene/Component.h"
#include "worldmap/career/CareerProgress.h"

#include <string>

namespace torvask {

class WorldMapView;

// What the selected race asks and pays is in `MapSelection`; how a win is booked is in `CareerProgress`.
class WorldMapHandler : public Component, public CareerProgress {
public:
    using CareerProgress::CareerProgress;

    Handle<WorldMapView> view;

    // Opens the map on the selection.
    void Init();
    void ShowWorlMap(bool show);
    void ExitWorldmap();
    // Shows the selection on the markers, the zones and the header.
    void CheckUI();

    // Books the win, and tells of it (`CareerRaceCompleted`).
    void SetCompleteRace();
    /// A won race's point, and what the win opens: the next races, or the district's reputation.
    void BookWin(RaceType race);

    // A double tap on a marker.
    void Press(RacePoints& point);
    void NextTarget();
    void PreviousTarget();
    // Opens the selected race's panel, unless it is locked.
    void Proceed();
    void ProceedRace();
    // Starts the ordinary race under the selection.
    void Race();
    // Hands a race to the loading scene.
    void SelectRunnerRace(const std::string& scene, RaceType type);
    // The district's daily-run point; null when it has none.
    RacePoints* DailyRunPoint(int district);
    // Runs a daily-run runner from its district's point: the point races and pays as the runner's card says.
    void RaceRunner(RacePoints& point, const RacePointData& runner);

    // Glides to the selection.
    void LerpTarget();
    // Selects the point and glides to it.
    void LerpTarget(RacePoints& point);
    void LerpTargetZone(const Zones& area);
    void JumpToNewZone();

    // Opens the loot that the race just won has earned, if it is still unpaid.
    void RewardRace();
    void ShowAlertBossZone();

    void ShowRacePointClash();
    void ProceedClash();
    void SurrenderClash();

    // The map is showing the outcome of a race, or a clash awaits its answer: the player cannot leave or race.
    bool IsBusy() const;
    // Nothing stands between the pointer and the map.
    bool TakesPointer() const;
    // As TakesPointer, and the camera is at rest.
    bool TakesPress() const;

private:
    void Step(void (MapSelection::*step)());
    void GlideTo(Vec3 position, float extraHeight);

    bool openedBefore = false;
};

} // namespace torvask
