// The panels over the world map: the district's header, a race's or a boss's details, the help and the rules.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace torvask {

class CareerProgress;
class RacePoints;

class StageUIManager : public Component {
public:
    enum class StageState { Stage, RacePoint, RaceBoss, Help, DistrictRules };

    // A panel other than the header is open: the map neither pans nor steps.
    bool isOpen = false;

    void TogglePanel(StageState state);
    void ShowStagePanel() { TogglePanel(StageState::Stage); }
    void ShowRacePanel(const RacePoints& point);
    // Fills the header from the selection.
    void CheckDistrictUI(CareerProgress& map);
    // Starts the race whose panel is open.
    void ProceedRace();

    void Created() override;
    void Frame() override;

private:
    void SetRacePointDetails(const RacePoints& point) const;
    void SetBossDetails(const RacePoints& point) const;

    ui::Widget* screen = nullptr;
    ui::Widget* twStage = nullptr;
    ui::Widget* twRace = nullptr;
    ui::Widget* twRaceBoss = nullptr;
    ui::Widget* twHelp = nullptr;
    ui::Widget* twDistrictRules = nullptr;
    ui::Widget* blocker = nullptr;
    // How to work the map, by touch or by mouse, whichever the player last used.
    ui::Widget* touchHint = nullptr;
    ui::Widget* desktopHint = nullptr;
    RoutineId launching;
};

} // namespace torvask
