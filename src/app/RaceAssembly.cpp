/*
 * Adds the race's managers to the hub and registers a builder for each race scene. The managers
 * belong to the hub, while the cars, the street and the camera rig are made anew by the scene's
 * builder. Other code steers a race through the table of callbacks that Controls returns, and the
 * race's screens are registered along with the managers. A scene's builder uses the hub's HUD
 * straight away, so the managers and the HUD must exist before the first race scene is built.
 */
#include "app/RaceAssembly.h"

#include "app/HudAssembly.h"
#include "data/GlobalUserData.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Scenes.h"
#include "hub/GameManager.h"
#include "hub/PlayerCarContainer.h"
#include "race/audio/CarSFXManager.h"
#include "race/audio/EngineSoundAccellerator.h"
#include "race/camera/CameraRig.h"
#include "race/camera/CameraShakeHandler.h"
#include "race/camera/DriftCamera.h"
#include "race/countdown/CountdownResume.h"
#include "race/countdown/EntranceCamAnimation.h"
#include "race/countdown/StartRaceManager.h"
#include "race/driving/PlayerCar.h"
#include "race/driving/PlayerHandler.h"
#include "race/flow/IniterRace.h"
#include "race/flow/RaceManager.h"
#include "race/gameover/GameOverHandler.h"
#include "race/gameover/GameOverUIManager.h"
#include "race/gameover/HighscoreManager.h"
#include "race/hud/ComboDriftManager.h"
#include "race/hud/DriftScoringUI.h"
#include "race/hud/HudManager.h"
#include "race/lesson/TutorialMechanic.h"
#include "race/rival/RivalAI.h"
#include "race/rival/RivalObjContainer.h"
#include "race/road/RaceMapData.h"
#include "race/road/RaceStreet.h"
#include "race/scoring/PlayerScoreSystem.h"
#include "race/scoring/SkillGameplayManager.h"
#include "shell/settings/GraphicQuality.h"

namespace torvask {
namespace {

// Components start in the order they are added, so the cars are on the road before anything looks for them.
void BuildRaceScene(const std::string& scene)
{
    // The HUD sits on the hub and is not rebuilt with the scene, so it is put back to its starting
    // state before anything of the new race exists.
    Hub().hudManager->ResetForRace();
    Object& race = Object::Create("Race");
    race.Add<PlayerSpawner>();
    IniterRace& initer = race.Add<IniterRace>();
    initer.camAnimation = race.Add<EntranceCamAnimation>();
    // The street is built before the camera rig because its map data receives the rig's cameras
    // just below.
    initer.raceMapData = BuildRaceStreet(scene);
    const CameraRig rig = SpawnCameraRig();
    FollowGraphicSettings(*rig.driftCam->cam, "street");
    initer.raceMapData->driftCam = rig.driftCam;
    initer.raceMapData->camShake = rig.camShake;
    // The road's themes, the traffic and the effects that the pools keep for later go up with the scene, so that
    // nothing is uploaded when they first come into sight.
    Drawable::PrepareAtNextDraw();
}

// Serves the player's car and the rival's alike: any type with an engine sound and a set of
// effects will do.
template <class Car>
void PauseCarSounds(const Handle<Car>& car, bool paused)
{
    // An empty handle is a normal case, such as a race without a rival. Past this test both sounds
    // are used unchecked, so a car that exists must have them.
    if (!car)
        return;
    car->engineSound->TogglePauseEngineSound(paused);
    car->carSFX->TogglePauseSFX(paused);
}

// Each callback looks its manager up on the hub when it is called. The table can therefore be made
// before the HUD or any car exists, and it follows a new car in the next race without being
// rebuilt. Only the pausing of car sounds checks for a missing car: the chained drift and the
// clean check read the player's car directly and may be called only while there is one.
RaceControls Controls(GameManager& hub)
{
    return {.type = [&hub] { return hub.raceManager->raceType; },
            .setType = [&hub](RaceType type) { hub.raceManager->raceType = type; },
            .pauseCarSounds =
                [&hub](bool paused) {
                    PauseCarSounds(hub.playerHandler, paused);
                    PauseCarSounds(hub.rivalHandler, paused);
                },
            .hideCountdown = [&hub] { hub.countdownResume->HideCountdown(); },
            .resumeCountdown = [&hub] { hub.countdownResume->ShowCountdown(); },
            .clear =
                [&hub] {
                    hub.tutorialMechanic->Reset();
                    hub.raceManager->CleaningRace();
                    hub.hudManager->SetPanelMid(0);
                },
            .showLessonHud =
                [&hub](bool shown) {
                    HudManager& hud = *hub.hudManager;
                    // The two branches mirror each other. A part that is shown for the lesson
                    // needs its counterpart in the other branch, or it stays on the screen
                    // afterwards.
                    if (shown) {
                        hud.ShowTutorialHud();
                        hub.comboManager->ShowTutorialHud();
                        hud.DScoring->FadeIn();
                    } else {
                        hud.HideTutorialHud();
                        hub.comboManager->HideTutorialHud();
                        hud.DScoring->FadeOut();
                    }
                },
            .skillDiscount = [&hub] { return hub.skill->discountCut(); },
            .chainedDrift = [&hub] { return hub.playerHandler->scoreSystem->chainedDrift; },
            .expSkills =
                [&hub] {
                    const SkillGameplayManager& skill = *hub.skill;
                    // The multipliers are read at each call, not when the table is made, so a
                    // change in the skills counts from the next call on.
                    return ExpSkills{.always = skill.expMultiplier,
                                     .withNearMiss = skill.expMultiplierNearMiss,
                                     .withDrafting = skill.expMultiplierDrafting};
                },
            .clean = [&hub] { return !hub.playerHandler->isHitSomething; },
            .next = [&hub] { hub.raceManager->Next(); },
            .drawRival = [&hub] { hub.raceManager->RandomizeRivalCarIndex(); },
            .bookWin = [&hub] { hub.raceManager->BookWin(); }};
}

} // namespace

// Beyond what the header asks for, the hub must already have its player car container, since that
// is filled first.
void AddRaceManagers(GameManager& hub)
{
    Object& object = hub.GetObject();
    hub.playerCarContainer->playerCar = PlayerCarTemplates();
    hub.raceManager = object.Add<RaceManager>();
    hub.rival = object.Add<RivalObjContainer>();
    hub.skill = object.Add<SkillGameplayManager>(hub.userData->data);
    // Only hangs the HUD's builder on the hub. The managers added below should not take the HUD's
    // fields for granted in their constructors.
    AddHud(hub);
    hub.startRaceManager = object.Add<StartRaceManager>();
    hub.countdownResume = object.Add<CountdownResume>();
    hub.gameOverUI = object.Add<GameOverUIManager>();
    hub.highscoreManager = object.Add<HighscoreManager>();
    hub.gameOverHandler = object.Add<GameOverHandler>();
    hub.race = Controls(hub);
    // The clean racer's share counts in the experience that the results then pay.
    hub.events.Listen<RaceFinished>(*hub.skill, [&hub](const RaceFinished& race) {
        // A race that was not clean leaves the skill alone. The listener is registered with the
        // skill manager, which therefore has to be added before this point.
        if (race.clean)
            hub.skill->SkillCleanRacer();
    });

    // A race is left by its own buttons.
    for (const MenuState state : {MenuState::Playing, MenuState::WaitOnPlaying, MenuState::Reload, MenuState::GameOver,
                                  MenuState::TutorialMechanic})
        hub.screens.Add(Screen{.state = state, .wayBack = false});
    // A lesson that is left half-way leaves its race type behind, which must not lock the menus.
    hub.screens.Add(Pane{.panel = "twHUD",
                         .holdsBack = [&hub] { return hub.raceType() == RaceType::Tutorial && !hub.cameraManager; }});
}

// Each builder captures its scene's name by value. The loop variable refers to an element of a
// list that is gone once the loop ends, so capturing it by reference would leave the builder with
// a dangling name when the scene is loaded later.
void RegisterRaceScenes()
{
    for (const std::string& scene : RaceSceneNames())
        Scenes::Register(scene, [scene] { BuildRaceScene(scene); });
}

} // namespace torvask
