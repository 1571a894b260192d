/*
 * Places the cars on the grid, hands the scene's camera objects to the hub and starts the race or
 * the lesson. PlayerSpawner picks the spawn point while isGameOver still tells of the last run,
 * and IniterRace then clears the flag and starts Begin. Begin waits out the reveal, plays the
 * entrance unless this is a lesson, and passes control on.
 */
#include "race/flow/IniterRace.h"

#include "data/User.h"
#include "engine/content/Content.h"
#include "race/RaceContext.h"
#include "race/camera/CameraRig.h"
#include "race/camera/CameraShakeHandler.h"
#include "race/camera/DriftCamera.h"
#include "race/countdown/EntranceCamAnimation.h"
#include "race/driving/PlayerHandler.h"
#include "race/flow/RaceManager.h"
#include "race/hud/HudManager.h"
#include "race/hud/RaceDirectionManager.h"
#include "race/lesson/TutorialMechanic.h"
#include "race/road/RaceMapData.h"
#include "ui/panels/UICamEffectManager.h"

namespace torvask {
namespace {

struct StartingGrid {
    Vec3 spawn;
    Vec3 gameOverSpawn;
    Vec3 spawnAIPos;
};

void Read(const ContentNode& node, StartingGrid& grid)
{
    node.Required("spawn", grid.spawn);
    node.Required("gameOverSpawn", grid.gameOverSpawn);
    node.Required("spawnAIPos", grid.spawnAIPos);
}

// All three positions are required keys of the file.
const Tuning<StartingGrid> grid("data/race/grid.json");

constexpr float revealSeconds = 1.5f;

} // namespace

void PlayerSpawner::Start()
{
    GameManager& hub = Hub();
    hub.raceManager->SpawnPlayer(hub.isGameOver ? grid->gameOverSpawn : grid->spawn);
    hub.raceManager->SpawnRivalCar(grid->spawnAIPos);
    // Comes after SpawnPlayer, because the drone is given the object of the hub's playerHandler.
    if (PlayerRecord().droneSight)
        SpawnDrone(hub.playerHandler->GetObject());
}

void IniterRace::Created()
{
    GameManager& hub = Hub();
    hub.UICamEffectManager->ToggleLensHud(true);
    // Set before the toggles below, which go through the hub. PlayerHandler::Start also reads its
    // default field of view from this camera.
    hub.driftCam = raceMapData->driftCam;
    hub.camShake = raceMapData->camShake;
    hub.driftCam->ToggleUseSkybox(true);
    hub.driftCam->ToggleBloom(PlayerRecord().useBloom);
    hub.mapData = raceMapData;
    hub.CState = CurvedHandlerState::Idle; // straight until the countdown is over, in the first race of a launch too
    hub.raceDirectionManager->Hide();
}

void IniterRace::Start()
{
    Hub().isGameOver = false;
    Routines::Start(Begin(), {.owner = this});
}

Routine IniterRace::Begin()
{
    GameManager& hub = Hub();
    const bool lesson = hub.raceType() == RaceType::Tutorial;
    // The scene shows at once, the car standing on the grid, and the entrance rolls once it has settled.
    if (!lesson)
        camAnimation->FrameCar();
    hub.FadeOut(revealSeconds);
    // Half a second longer than the reveal, so the fade is over before the entrance moves the
    // camera.
    co_await Seconds(2);

    if (!lesson)
        camAnimation->DoEntranceAnimation();
    co_await Seconds(0.25f);

    if (lesson) {
        hub.WaitOnPlayingToTutorial();
        // With this state PlayerHandler::Frame no longer polls the controls itself, which leaves
        // braking and nitro to the lesson.
        hub.TState = TutorialType::Mechanic;
        hub.RState = RaceState::RaceBegin;
        hub.tutorialMechanic->StartMechanicTutorial();
    } else {
        hub.WaitOnPlayingFinish();
    }
    hub.hudManager->SetPanelMid(1);
}

} // namespace torvask
