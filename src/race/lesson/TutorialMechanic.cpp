/*
 * Runs the driving lesson as a chain of stages that Frame polls while the game is playing.
 * StartMechanicTutorial clears the previous run, creates a session object and starts a timed
 * opening, at whose end CheckGrip begins to count. From then on the check for the stage in
 * indexTutorial watches the player, and on success starts a delayed move to the next stage, until
 * the finish button appears. The session owns the delayed work, so Reset can stop all of it at
 * once. Created must run first, because it fills the handles that Reset uses.
 */
#include "race/lesson/TutorialMechanic.h"

#include "data/GlobalUserData.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "race/RaceContext.h"
#include "race/countdown/CountdownTimer.h"
#include "race/driving/ControllerInput.h"
#include "race/driving/PlayerHandler.h"
#include "race/flow/RaceManager.h"
#include "race/hud/ControllerButtonContainer.h"
#include "race/lesson/LessonHints.h"
#include "race/road/RaceMapData.h"
#include "race/road/RoadSpawner.h"
#include "race/scoring/PlayerScoreSystem.h"
#include "ui/services/AnalyticEventManager.h"

namespace torvask {
namespace {

// A hint number for indexAnim, not a Stage: BrakeDrift itself is 4. Grip, Drift and Nitro use the
// same number for both.
constexpr int brakeDriftHint = 5;
/// From the end of one step to the next.
constexpr float breatherSeconds = 4;
constexpr float driftDoneBelow = 0.2f;
constexpr float brakeDoneAt = 0.1f;
// Brake time gained per second of release. Holding drains one per second, so the bar refills five
// times as fast as it empties.
constexpr float brakeRefillRate = 5;

/// All but the debris are seconds.
struct LessonGoals {
    int debrisCollect = 0;
    float driftTimerThreshold = 0;
    // Must be above zero, because CheckBrakeDrift divides by it to fill the bar.
    float defaultBrakeDuration = 0;
    float prepControll = 0;
    float prepGrip = 0;
    float prepDrift = 0;
};

void Read(const ContentNode& node, LessonGoals& goals)
{
    node.Required("debrisCollect", goals.debrisCollect);
    node.Required("driftTimerThreshold", goals.driftTimerThreshold);
    node.Required("defaultBrakeDuration", goals.defaultBrakeDuration);
    node.Required("prepControll", goals.prepControll);
    node.Required("prepGrip", goals.prepGrip);
    node.Required("prepDrift", goals.prepDrift);
}

const Tuning<LessonGoals> goals("data/race/lesson.json");

PlayerHandler& Car()
{
    return *Hub().playerHandler;
}

} // namespace

TutorialMechanic::TutorialMechanic(ui::Widget& overlay, ui::Widget& steeringWidget)
    : mechanic(overlay), steering(steeringWidget), button(overlay.Get("Finish")), separator(overlay.Get("Separator")),
      twPrep(overlay.Get("Preparation")), twGrip(overlay.Get("Grip")), twDrift(overlay.Get("Drift")),
      twNitro(overlay.Get("Nitro")), twdriftBrake(overlay.Get("BrakeDrift")), praise(overlay.Get("Praise")),
      debrisLabel(overlay.Get<ui::Label>("DebrisGoal")), tutorialTextDrift(overlay.Get<ui::Label>("DriftGoal")),
      brakeDriftFill(overlay.Get<ui::Box>("BrakeDriftFill"))
{
}

void TutorialMechanic::Created()
{
    countdownTimer = GetObject().Add<CountdownTimer>(mechanic.Get("Countdown"));
    driveButtons = GetObject().Add<ControllerButtonContainer>(mechanic);
    hints = GetObject().Add<LessonHints>(mechanic);
    mechanic.OnClick("FinishTutorialMechanic", [this] { FinishTutorialMechanic(); });
    mechanic.OnClick("PauseGame", [] { Hub().PauseGame(); });
}

void TutorialMechanic::Reset()
{
    // The routines are killed before their owner is destroyed. An expired session skips this
    // block, but the widgets and progress below still need resetting.
    if (session) {
        Routines::KillOwnedBy(*session);
        session->Destroy();
    }
    session = nullptr;
    steering.alpha = 1;
    mechanic.SetShown(false);
    HideLayers();
    hints->Stop();
    countdownTimer->Reset();
    ClearProgress();
}

void TutorialMechanic::ClearProgress()
{
    indexTutorial = Preparation;
    // Zero matches neither a playable stage nor a hint number, so the first Completes and the
    // first BeginsHint of a new run both succeed.
    indexAnim = queueSequence = 0;
    allowSteering = spawnDebris = startTutorial = startDrift = nitroClicked = false;
    debrisCollect = goals->debrisCollect;
    driftTimerThreshold = goals->driftTimerThreshold;
    brakeTimer = 0;
    brakeDriftFill.fillAmount = 1;
    debrisLabel.Fill(debrisCollect);
    tutorialTextDrift.Fill(static_cast<int>(driftTimerThreshold));
    button.SetActive(false);
    separator.alpha = 0;
    separatorWanted = false;
    // On a desktop the keys are assumed until a real touch begins; see ShowSeparator.
    fingerSteers = !Input::OnDesktop();
}

void TutorialMechanic::StartMechanicTutorial()
{
    // Reset comes first because it destroys the old session and makes the steering read-out opaque
    // again, which would undo the lines below. The new session must exist before Run, which names
    // it as the owner.
    Reset();
    session = Object::Create("Lesson");
    steering.alpha = 0;
    Car().allowedToUseNitro = true;
    driveButtons->Init(PlayerRecord().controllerType);
    Run(StartSequence());
}

void TutorialMechanic::Run(Routine routine)
{
    Routines::Start(std::move(routine), {.owner = session});
}

// Takes 10 seconds plus prepControll and prepGrip. Each countdown is shown three seconds before
// Init, and the wait after Init uses the same length that was shown, so the two have to be changed
// together.
Routine TutorialMechanic::StartSequence()
{
    mechanic.PlayForward();
    co_await Seconds(3);
    SetTutorialLayer(Preparation);
    ShowCountdown(goals->prepControll);
    co_await Seconds(3);
    countdownTimer->Init();
    co_await Seconds(goals->prepControll);

    SetTutorialLayer(Grip);
    co_await Seconds(1);
    ShowCountdown(goals->prepGrip);
    separatorWanted = PlayerRecord().controllerType == ControllerType::Touch;
    // Steering opens before the grip countdown so that the player can try it out, while CheckGrip
    // stays idle until startTutorial is set at the end.
    allowSteering = true;
    co_await Seconds(3);
    countdownTimer->Init();
    co_await Seconds(goals->prepGrip);

    startTutorial = spawnDebris = true;
    Hub().mapData->roadSpawner->Spawn();
    AnalyticEventManager::SendLogEvent2("Begin Tutorial");
}

void TutorialMechanic::ShowCountdown(float seconds)
{
    countdownTimer->Show(seconds);
}

void TutorialMechanic::Frame()
{
    // The lesson was left from the pause menu.
    if (session.Expired())
        Reset();
    // Progress stands still during a pause, since none of the checks below run.
    if (!session || Hub().TState != TutorialType::Mechanic || !GameIsPlaying())
        return;
    ShowSeparator();
    switch (indexTutorial) {
    case Grip: CheckGrip(); break;
    case Drift: CheckDrift(); break;
    case Nitro: CheckNitro(); break;
    case BrakeDrift: CheckBrakeDrift(); break;
    case Finish: ShowFinish(); break;
    default: break;
    }
}

// Stores the stage as the last one completed and tells whether that was new: with queueSequence at
// 0, Completes(Grip) gives true, and the next call gives false. As the call itself marks the
// stage, it has to stay last in an && condition, or a stage would count as done before its goal
// was met.
bool TutorialMechanic::Completes(Stage stage)
{
    return std::exchange(queueSequence, stage) != stage;
}

// Starts a hint and its analytics report once per step, although the checks call it every frame.
// It uses indexAnim as Completes uses queueSequence.
bool TutorialMechanic::BeginsHint(int hint, int analyticsStep, const char* name)
{
    if (std::exchange(indexAnim, hint) == hint)
        return false;
    AnalyticEventManager::ReportTutorialLogStep(analyticsStep, name);
    return true;
}

void TutorialMechanic::CheckGrip()
{
    if (!startTutorial)
        return;
    debrisLabel.Fill(debrisCollect);
    // The stage stays at Grip for another 4.25 seconds while Advance runs, so this condition keeps
    // being met; Completes lets only the first frame through.
    if (debrisCollect <= 0 && Completes(Grip)) {
        twGrip.PlayReverse();
        AdvanceTutorialIndex(Drift);
        spawnDebris = false;
        Run(StartDriftStep());
    }
    if (BeginsHint(Grip, 0, "Tutorial Grip"))
        hints->ShowGrip();
}

// Runs alongside Advance. The countdown appears after 4 seconds, just before the drift layer at
// 4.25, and the drift only starts to count once ResumeBends sets startDrift.
Routine TutorialMechanic::StartDriftStep()
{
    co_await Seconds(breatherSeconds);
    ShowCountdown(goals->prepDrift);
    countdownTimer->Init();
    co_await Seconds(goals->prepDrift);
    ResumeBends();
}

void TutorialMechanic::ResumeBends()
{
    Hub().CState = CurvedHandlerState::Generate;
    startDrift = true;
}

void TutorialMechanic::CheckDrift()
{
    if (!startDrift || queueSequence == Drift)
        return;
    const PlayerScoreSystem& score = *Car().scoreSystem;
    // A broken drift restores the whole goal, so the time has to come from one unbroken drift.
    // With a goal of 5 seconds, the step is done after slightly more than 4.8 seconds of drifting.
    if (score.breakDrift)
        driftTimerThreshold = goals->driftTimerThreshold;
    if (score.driftTimer > 0)
        driftTimerThreshold -= Time::Delta();
    if (driftTimerThreshold < driftDoneBelow && Completes(Drift)) {
        twDrift.PlayReverse();
        AdvanceTutorialIndex(Nitro);
    }
    // The cast drops the fraction, so the label reads 0 during the last second.
    tutorialTextDrift.Fill(static_cast<int>(driftTimerThreshold));
    if (BeginsHint(Drift, 1, "Tutorial Drifting"))
        hints->ShowDrift();
}

void TutorialMechanic::NitroButtonClicked()
{
    // A press during any other stage stores false, so an early press is not carried over into the
    // nitro step.
    nitroClicked = indexTutorial == Nitro;
}

void TutorialMechanic::CheckNitro()
{
    if ((nitroClicked || Car().controller->swipeDirection == Swipe::Up) && Completes(Nitro)) {
        Car().UseNitroTutorial();
        AdvanceTutorialIndex(BrakeDrift);
        twNitro.PlayReverse();
        // The bends return 4 seconds after the nitro, a quarter of a second before the brake drift
        // layer opens. The session owns the timer, so a Reset cancels it.
        Routines::After(breatherSeconds, [this] { ResumeBends(); }, {.owner = session});
    }
    if (BeginsHint(Nitro, 2, "Tutorial Nitro")) {
        hints->ShowSwipe();
        // Stops the bends once, as the step begins. Repeating this every frame would cancel
        // ResumeBends while the stage is still Nitro.
        Hub().CState = CurvedHandlerState::Idle;
    }
}

void TutorialMechanic::CheckBrakeDrift()
{
    // brakeTimer is the brake time left, not the time held. From a full 2 seconds, the step
    // completes after about 1.9 seconds of holding, when 0.1 is left.
    const bool holding = Car().BrakeTutorial();
    if (holding)
        brakeTimer -= Time::Delta();
    else if (brakeTimer < goals->defaultBrakeDuration)
        brakeTimer += brakeRefillRate * Time::Delta();
    brakeDriftFill.fillAmount = brakeTimer / goals->defaultBrakeDuration;
    if (holding && brakeTimer <= brakeDoneAt && Completes(BrakeDrift)) {
        Car().TotalBrake();
        Hub().CState = CurvedHandlerState::Idle;
        AdvanceTutorialIndex(Finish);
        twdriftBrake.PlayReverse();
    }
    if (BeginsHint(brakeDriftHint, 3, "Tutorial Brake Drifting"))
        hints->ShowBrakeDrift();
}

void TutorialMechanic::AdvanceTutorialIndex(int target)
{
    Run(Advance(target));
}

// The stage changes only at the end, 0.25 + 2 + 2 = 4.25 seconds after the call. HideLayers also
// hides the praise, so it must come before the praise is played.
Routine TutorialMechanic::Advance(int target)
{
    co_await Seconds(0.25f);
    HideLayers();
    praise.PlayForward();
    co_await Seconds(breatherSeconds / 2);
    praise.PlayReverse();
    co_await Seconds(breatherSeconds / 2);
    SetTutorialLayer(target);
}

void TutorialMechanic::HideLayers()
{
    for (ui::Widget* layer : {&twPrep, &twGrip, &twDrift, &twNitro, &twdriftBrake, &praise})
        layer->PlayReverse();
}

// Each layer's advice speaks of a finger on the screen; a scheme that steers otherwise has words of its own.
void TutorialMechanic::ShowAdviceForScheme()
{
    static constexpr const char* adviceOf[] = {"Advice", "AdviceTilt", "AdviceTap", "AdviceGestures"};
    const auto scheme = static_cast<std::size_t>(PlayerRecord().controllerType);
    // The scheme's number is the index, so adviceOf must keep the order of ControllerType. A
    // number outside the table falls back to the general advice.
    const char* wanted = scheme < std::size(adviceOf) ? adviceOf[scheme] : adviceOf[0];
    for (ui::Widget* layer : {&twPrep, &twGrip, &twDrift, &twNitro, &twdriftBrake}) {
        const auto* own = dynamic_cast<const ui::Label*>(layer->Find(wanted));
        // A layer whose own label is absent or empty keeps the general advice, so a Tilt player
        // still gets text where no tilt wording exists.
        const bool hasOwn = own && !own->Text().empty();
        for (const char* advice : adviceOf)
            if (ui::Widget* label = layer->Find(advice))
                label->SetActive(hasOwn ? advice == std::string_view(wanted) : advice == adviceOf[0]);
    }
    // Tilt and Tap fire the nitro with its button, and take no swipes.
    const bool swipes = scheme == static_cast<std::size_t>(ControllerType::Touch) ||
                        scheme == static_cast<std::size_t>(ControllerType::Gestures);
    for (const char* swipeHint : {"SwipeArrow", "SwipeHand", "MouseSwipe"})
        twNitro.Get(swipeHint).SetActive(swipes);
    twNitro.Get("MouseNitroButton").SetActive(!swipes);
}

void TutorialMechanic::SetTutorialLayer(int index)
{
    indexTutorial = index;
    // Finish has no layer; from here Frame calls ShowFinish instead.
    if (index >= Finish)
        return;
    ShowAdviceForScheme();
    int stage = Preparation;
    // The list must follow the order of Stage, since the position is compared with the index:
    // Drift is 2, so the third layer plays forward and the others play back.
    for (ui::Widget* layer : {&twPrep, &twGrip, &twDrift, &twNitro, &twdriftBrake})
        layer->Play(stage++ == index);
}

// The line splits the screen where the Touch scheme's fingers steer; for the keys it means nothing, so it shows only
// while a finger (or the mouse) does the steering.
void TutorialMechanic::ShowSeparator()
{
    constexpr float shown = 0.5f;
    for (const TouchPoint& touch : Input::Touches())
        if (touch.phase == TouchPhase::Began && touch.id == 0)
            fingerSteers = !touch.synthetic;
    const float wanted = separatorWanted && fingerSteers ? shown : 0;
    // The fade moves by 1 per second of real time, so going from 0 to 0.5 takes half a second.
    separator.alpha = MoveTowards(separator.alpha, wanted, Time::RealDelta() * 2 * shown);
}

void TutorialMechanic::ShowFinish()
{
    // The active button serves as the mark that this has already run, so the animation is not
    // restarted every frame.
    if (button.IsActive())
        return;
    separatorWanted = false;
    button.SetActive(true);
    button.SetShown(false);
    button.PlayForward();
}

void TutorialMechanic::FinishTutorialMechanic()
{
    // Leaving the Finish stage keeps Frame from calling ShowFinish, which would bring the button
    // straight back once it is inactive.
    indexTutorial = Preparation;
    button.SetActive(false);
    mechanic.PlayReverse();
    GameManager& hub = Hub();
    hub.raceManager->Next();
    // Recorded before the Save below, so that the finished lesson is part of what is saved.
    PlayerRecord().AddTutorialData(TutorialType::Mechanic);
    hub.tutorials.end();
    hub.raceManager->raceType = RaceType::None;
    AnalyticEventManager::SendLogEvent2("Finish Tutorial");
    hub.userData->Save(false);
}

} // namespace torvask
