// The first driving lesson: grip, drift, nitro and the brake drift, each with its layer, its hint and its check.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace torvask {

class ControllerButtonContainer;
class CountdownTimer;
class LessonHints;

class TutorialMechanic : public Component {
public:
    enum Stage { Preparation, Grip, Drift, Nitro, BrakeDrift, Finish };

    /// `overlay` is the layout "race/lesson", and `steeringWidget` the HUD's steering read-out.
    TutorialMechanic(ui::Widget& overlay, ui::Widget& steeringWidget);

    int indexTutorial = Preparation;
    /// The step whose hint has started: 1 grip (swipes are ignored), 2 drift, 3 nitro, 5 brake drift.
    int indexAnim = 0;
    bool allowSteering = false;
    bool spawnDebris = false;
    /// Debris still to collect; each pickup lowers it.
    int debrisCollect = 0;

    void StartMechanicTutorial();
    void FinishTutorialMechanic();
    void Reset();
    void AdvanceTutorialIndex(int target);
    void SetTutorialLayer(int index);
    void ShowCountdown(float seconds);
    int currentIndexAnim() const { return indexAnim; }
    /// The nitro button of the Tilt and Tap schemes stands in for the swipe.
    void NitroButtonClicked();

    void Created() override;
    void Frame() override;

private:
    Routine StartSequence();
    Routine StartDriftStep();
    Routine Advance(int target);
    void Run(Routine routine);
    void ClearProgress();
    void HideLayers();
    void ShowAdviceForScheme();
    void ResumeBends();

    void CheckGrip();
    void CheckDrift();
    void CheckNitro();
    void CheckBrakeDrift();
    void ShowFinish();
    /// These are true once for each step.
    bool Completes(Stage stage);
    void ShowSeparator();
    bool BeginsHint(int hint, int analyticsStep, const char* name);

    ui::Widget& mechanic;
    ui::Widget& steering;
    ui::Widget& button;
    ui::Widget& separator;
    ui::Widget& twPrep;
    ui::Widget& twGrip;
    ui::Widget& twDrift;
    ui::Widget& twNitro;
    ui::Widget& twdriftBrake;
    ui::Widget& praise;
    ui::Label& debrisLabel;
    ui::Label& tutorialTextDrift;
    ui::Box& brakeDriftFill;

    Handle<CountdownTimer> countdownTimer;
    Handle<ControllerButtonContainer> driveButtons;
    Handle<LessonHints> hints;
    /// An object of the lesson's scene that owns its routines, so that they end when the scene does.
    Handle<Object> session;

    /// The last step that was completed.
    int queueSequence = 0;
    bool startTutorial = false;
    bool startDrift = false;
    bool nitroClicked = false;
    bool separatorWanted = false; // the Touch scheme steers by the halves of the screen
    bool fingerSteers = false;    // a real finger or the mouse, rather than the keys, steered last
    float driftTimerThreshold = 0;
    float brakeTimer = 0;
};

} // namespace torvask
