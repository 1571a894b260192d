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

    // A double tap on a marker.
    void Press(RacePoints& point);
    void NextTarget();
    void PreviousTarget();
    // Opens the selected race's panel, unless it is locked.
    void Proceed();
    void ProceedRace();
    // Starts the ordinary race whose panel is open.
    void Race();
    // Starts a drift run or a clash.
    void SelectRunnerRace(const std::string& scene, RaceType type);

    // Glides to the selection.
    void LerpTarget();
    void LerpTarget(RacePoints& point);
    void JumpToNewZone();

    // Opens the loot that the race just won has earned, if it is still unpaid.
    void RewardRace();
    void ShowAlertBossZone();

    void ShowRacePointClash();
    void ProceedClash();
    void SurrenderClash();

    // Whether the player may move the map and press its markers now.
    bool TakesPointer() const;

private:
    void Step(void (MapSelection::*step)());
    void Launch(const std::string& scene, RaceType type);

    bool openedBefore = false;
};

} // namespace torvask
