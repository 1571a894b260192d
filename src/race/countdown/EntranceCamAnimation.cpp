/*
 * Runs the opening of a race as one timed sequence. `DoEntranceAnimation` resets the HUD and race,
 * starts the camera's move and launches a routine that waits, shows the objective and then runs
 * the countdown. The countdown ends by taking the car off autopilot and setting the race state.
 * The hub carries the state shared with the other systems, so its managers must be in place before
 * this component is created.
 */
#include "race/countdown/EntranceCamAnimation.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "hub/GameManager.h"
#include "race/audio/RaceSFX.h"
#include "race/camera/DriftCamera.h"
#include "race/countdown/CountdownResume.h"
#include "race/countdown/EntranceCamera.h"
#include "race/countdown/StartRaceManager.h"
#include "race/driving/PlayerHandler.h"
#include "race/flow/RaceManager.h"
#include "race/hud/Gauges.h"
#include "race/hud/HudManager.h"
#include "race/hud/RewardIndicator.h"

namespace torvask {
namespace {

constexpr float secondsBeforeObjective = 2;
constexpr float waitTime = 5;

} // namespace

void EntranceCamAnimation::Created()
{
    GameManager& hub = *GameManager::instance;
    hub.hudManager->rewardIndicator->Reset();
    hub.hudManager->SetRaceType();
    hub.startRaceManager->init();
}

void EntranceCamAnimation::FrameCar()
{
    GameManager& hub = *GameManager::instance;
    variant = Random::Range(1, 4);
    // `variant` counts from 1 while the camera indexes its moves from 0. The duration, 2 + 5 = 7
    // seconds, equals the two waits in `Entrance`, so the camera gives way about when the
    // countdown begins.
    camera = GetObject()
                 .CreateChild("EntranceCamera")
                 .Add<EntranceCamera>(variant - 1, secondsBeforeObjective + waitTime, hub.playerHandler->GetObject(),
                                      *hub.driftCam->cam);
}

void EntranceCamAnimation::DoEntranceAnimation()
{
    GameManager& hub = *GameManager::instance;
    hub.hudManager->nitroIndicator->Reset();
    hub.hudManager->SetFollowTarget();
    hub.raceManager->CleaningRace();
    hub.countdownResume->HideCountdown();

    // A camera that was framed earlier is kept, so the view it has been holding runs on into its
    // own move and doesn't jump to another.
    if (!camera)
        FrameCar();
    hub.playerHandler->autopilot = true;
    camera->Roll();
    Routines::Start(Entrance(), {.owner = this});
    Log::Info("Sequence A{}", variant);
    Log::Info("Do entrance animation");
    hub.raceManager->InitProperties();
}

Routine EntranceCamAnimation::Entrance()
{
    co_await Seconds(secondsBeforeObjective);
    GameManager::instance->hudManager->ShowObjectiveRace();
    co_await Seconds(waitTime);
    co_await Countdown();
}

Routine EntranceCamAnimation::Countdown()
{
    GameManager& hub = *GameManager::instance;
    StartRaceManager& start = *hub.startRaceManager;
    start.Toggle(true);
    for (int count = 3; count > 0; --count) {
        // The digit before left the scale at 2, so it is set back at once, before the new digit
        // grows.
        start.ScaleCountdown(1, 0);
        start.SetCountdownLabel(count);
        start.CountdownFade(0, 1, 0.1f);
        start.ScaleCountdown(2, 0.5f);
        RaceSFX::Play(RaceSound::Countdown);
        co_await Seconds(0.1f);
        // The fade-in of 0.1 seconds has had its time by now; with this fade-out of 0.9 each digit
        // takes one second.
        start.CountdownFade(1, 0, 0.9f);
        co_await Seconds(0.9f);
    }

    start.ShapeFade(0, 1, 0.25f);
    start.ScaleStartRace(1.15f, 0.25f);
    RaceSFX::Play(RaceSound::Go);
    co_await Seconds(1);

    start.ShapeFade(1, 0, 0.25f);
    start.Toggle(false);
    hub.raceManager->GenerateRace();
    co_await Seconds(0.25f);

    // `CarEngine` works out no sideways movement while the autopilot is off and the race is not
    // on. The autopilot and the race state therefore change with no wait between them. This comes
    // 3 + 1 + 0.25 = 4.25 seconds after the countdown began.
    hub.playerHandler->autopilot = false;
    start.ScaleStartRace(1, 0.75f);
    start.ScaleCountdown(1, 0);
    hub.RState = RaceState::RaceBegin;
    hub.tutorials.commence(TutorialType::BasicHUD);
    co_await Seconds(4);

    hub.CState = CurvedHandlerState::Generate;
    hub.playerHandler->SetInitialCooldown();
}

} // namespace torvask
