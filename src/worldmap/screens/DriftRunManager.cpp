/*
 * Shows a district's drift run with the player's best score and starts it as an endless race. Init
 * copies the container's texts before it draws, so the panel can be redrawn and the race started
 * later without the container.
 */
#include "worldmap/screens/DriftRunManager.h"

#include "data/GlobalUserData.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/panels/PanelManager.h"
#include "worldmap/WorldMapHandler.h"

namespace torvask {

void DriftRunManager::Created()
{
    GameManager& hub = *GameManager::instance;
    screen = &ui::Load("worldmap/drift_run", *hub.panel->twDriftRun);
    screen->OnClick("ProceedDriftRun", [this] { ProceedDriftRun(); });
    screen->OnClick("Back", [&hub] { hub.Transition(MenuState::StageSelect); });
}

void DriftRunManager::Init(const DriftRunContainer& container)
{
    districtId = container.districtId;
    districtName = container.districtName;
    sceneName = container.sceneName;
    InitShowRun();
}

void DriftRunManager::InitShowRun()
{
    // Works from the stored fields alone, so Init must have filled them.
    GameManager::instance->events.Send(DriftRunOpened{.districtId = districtId, .districtName = districtName});
    screen->Get<ui::Label>("District").SetText(districtName);
    screen->Get<ui::Label>("DistrictName").Fill(districtName);
    screen->Get<ui::Label>("HighScore").SetNumber(PlayerHighScore());
    GameManager::instance->CheckMenuState(MenuState::DriftRun);
}

void DriftRunManager::ProceedDriftRun()
{
    // A click during a screen change is dropped, so the race is not started in the middle of one.
    if (!GameManager::instance->transition)
        GameManager::instance->worldMap->SelectRunnerRace(sceneName, RaceType::Endless);
}

int DriftRunManager::PlayerHighScore() const
{
    // A district with no recorded run gives 0.
    return GameManager::instance->userData->data.highScoreRun.ValueOr(districtId, 0);
}

} // namespace torvask
