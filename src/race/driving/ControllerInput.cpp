/*
 * Each frame this picks a reading of the input by the saved scheme, turns it into a yaw in
 * degrees, and eases the component's own object toward that yaw. Touch and gestures also choose
 * the next drift state and the multiplier that follows it; tilt and tap only steer. Swipes are
 * found before steering, so both see the same frame's input. The desktop key mapping is refreshed
 * even when steering is forbidden, as that is what switches the keys off.
 */
#include "race/driving/ControllerInput.h"

#include "data/User.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/driving/CarRig.h"
#include "race/driving/PlayerHandler.h"
#include "race/lesson/TutorialMechanic.h"

namespace torvask {
namespace {

constexpr float steeringRate = 1.75f * 3;
constexpr float gestureSensitivity = 100; // degrees for a drag across the whole screen
constexpr float driftRangeDegrees = 70;   // for a finger at the screen's edge

int ScreenWidth()
{
    return static_cast<int>(Input::ScreenSize().x);
}

float HalfScreen()
{
    // Halved as a whole number, so a width of 1081 gives 540.
    const int half = ScreenWidth() / 2;
    return static_cast<float>(half);
}

const TouchPoint* FirstFinger()
{
    return Input::Touches().empty() ? nullptr : &Input::Touches().front();
}

float ClampTurn(float degrees)
{
    return std::clamp(degrees, -maxTurningAngle, maxTurningAngle);
}

} // namespace

void Read(const ContentNode& node, ControllerSetup& setup)
{
    node.Required("moveSpeed", setup.moveSpeed);
    node.Required("getBackSpeed", setup.getBackSpeed);
    node.Required("tiltStrength", setup.tiltStrength);
    node.Required("useSuspension", setup.useSuspension);
    node.Required("maxZAngle", setup.maxZAngle);
    setup.driftState = node["driftState"].AsEnum<ControllerDriftState>({"Grip", "Drift", "Transition"});
    node.Required("driftDeltaTimer", setup.driftDeltaTimer);
    node.Required("keyFingerReach", setup.keyFingerReach);
    node.Required("keyFingerSpeed", setup.keyFingerSpeed);
    node.Required("keyGestureReach", setup.keyGestureReach);
    node.Required("keyFingerCreep", setup.keyFingerCreep);
    node.Required("keyGripReach", setup.keyGripReach);
    node.Required("keyGripSeconds", setup.keyGripSeconds);
    node.Required("keyLinger", setup.keyLinger);
    node.Required("keyTiltReach", setup.keyTiltReach);
    node.Required("keyTiltSpeed", setup.keyTiltSpeed);
}

// The drift state and its multiplier are copied out because they change during the race, while the
// setup stays constant.
ControllerInput::ControllerInput(const ControllerSetup& values)
    : setup(values), driftState(values.driftState), driftDeltaTimer(values.driftDeltaTimer)
{
}

void ControllerInput::Start()
{
    // SpawnPlayerCar creates this component before the PlayerHandler above it, so the constructor
    // could not have found it.
    player = GetObject().GetInParents<PlayerHandler>();
    controllType = PlayerRecord().controllerType;
    // Begins at the present tilt, so that the smoothing does not have to climb from zero.
    tilt = Input::Tilt();
    ReadSettings();
}

void ControllerInput::Disabled()
{
    // The mapping belongs to the shared input and not to this component, so it would outlast the
    // car if it were not cleared.
    MapKeys(false);
}

// The pause screen's settings may change these in the middle of a race.
void ControllerInput::ReadSettings()
{
    sensitivity = PlayerRecord().steeringSensitivity;
    invert = PlayerRecord().invertControl;
}

float ControllerInput::steeringAngle() const
{
    // The y of a quaternion that only yaws: 60 degrees gives sin 30, or 0.5.
    return GetObject().LocalRotation().y;
}

Vec3 ControllerInput::currentAngle() const
{
    // Each pixel from the middle counts as a degree: 40 pixels to the right at a sensitivity of
    // 0.75 ask for 30 degrees, before the clamp.
    return {0, ClampTurn(touchPos * sensitivity), 0};
}

bool ControllerInput::HoldBrake() const
{
    return Input::TouchCount() == 2;
}

bool ControllerInput::MaySteer() const
{
    // The race type is tested first, so the lesson is looked at only in a tutorial race.
    const bool lessonForbids = Hub().raceType() == RaceType::Tutorial && !Hub().tutorialMechanic->allowSteering;
    return GameIsPlaying() && RaceIsOn() && !lessonForbids;
}

void ControllerInput::MapKeys(bool steering) const
{
    using Keys = DesktopMapping::Steering;
    // Indexed by the number of the ControllerType, so the order here must match that enum.
    static constexpr Keys byScheme[] = {Keys::Finger, Keys::Tilt, Keys::Buttons, Keys::ReversedFinger};
    DesktopMapping& keys = Input::Desktop();
    keys.steering = steering ? byScheme[static_cast<int>(controllType)] : Keys::None;
    const bool gestures = controllType == ControllerType::Gestures;
    const Vec2 reach = gestures ? setup.keyGestureReach : setup.keyFingerReach;
    keys.fingerDart = reach.x;
    keys.fingerReach = reach.y;
    keys.fingerCreep = setup.keyFingerCreep;
    keys.fingerSpeed = setup.keyFingerSpeed;
    keys.tiltReach = setup.keyTiltReach;
    keys.tiltSpeed = setup.keyTiltSpeed;
    keys.fingerHalt = setup.keyGripReach;
    keys.fingerHaltSeconds = gestures ? 0 : setup.keyGripSeconds;
    keys.fingerLinger = setup.keyLinger;
}

void ControllerInput::Frame()
{
    const bool maySteer = MaySteer();
    MapKeys(maySteer);
    if (!maySteer)
        return;
    ReadSettings();
    DetectSwipe();
    // Touch and gestures deal with braking themselves. Tilt and tap are skipped while two fingers
    // are down, which leaves their angle and input value as they were.
    if (controllType == ControllerType::Touch)
        TouchHorizontalAxis();
    else if (controllType == ControllerType::Gestures)
        GestureHorizontalAxis();
    else if (!HoldBrake())
        controllType == ControllerType::Tilt ? DetectTilt() : DetectTap();
}

void ControllerInput::DetectSwipe()
{
    // Cleared before the early return, so that a swipe never lasts into a second frame.
    swipeDirection = Swipe::None;
    if (HoldBrake() || (Hub().raceType() == RaceType::Tutorial && Hub().tutorialMechanic->indexAnim == 1))
        return;
    const TouchPoint* finger = FirstFinger();
    if (controllType == ControllerType::Tilt || controllType == ControllerType::Tap) {
        // These schemes have a nitro button and no swipes; the key is that button's.
        if (DesktopMapping::UpPressed())
            swipeDirection = Swipe::Up;
    } else if (finger && finger->phase == TouchPhase::Ended) {
        // The whole stroke is judged, from where the finger landed to where it lifted, and not
        // just its last movement.
        const Vec2 stroke = finger->position - finger->startPosition;
        swipeDirection = ClassifySwipe(stroke.x, -stroke.y);
    }
}

// A brake begun in a drift keeps the steering: that is the brake drift.
bool ControllerInput::BrakesStraight() const
{
    return player->braking && player->CarAngleDirection() == CarDirection::Idle;
}

void ControllerInput::TouchHorizontalAxis()
{
    // Zeroing touchPos makes direction() idle as well. The yaw is eased to the middle twice in
    // such a frame, here and in NormalizeSteering, and the drift state is left alone.
    if (BrakesStraight()) {
        touchPos = 0;
        SteerByTouch(0);
        NormalizeSteering();
        return;
    }
    if (const TouchPoint* finger = FirstFinger()) {
        touchPos = finger->position.x - HalfScreen();
        // Inversion changes the steering only; touchPos keeps the finger's real side, which
        // direction() and the drift state go by.
        SteerByTouch(invert ? -touchPos : touchPos);
    } else {
        touchPos = 0;
        touchDrifted = false;
        NormalizeSteering();
    }
    // Stays set until the finger lifts, even if it slides back toward the middle. It is updated
    // after steering, so the drift scale in SteerByTouch applies from the next frame.
    touchDrifted = touchDrifted || InDriftRange(touchPos, ScreenWidth());
    HandleMult(NextTouchState(driftState, touchDrifted, touchPos, ScreenWidth()));
}

void ControllerInput::SteerByTouch(float value)
{
    // Within half a pixel of the middle the roll is left to NormalizeSteering.
    if (std::abs(value) > 0.5f)
        RollBody(std::clamp(sensitivity * value, -setup.maxZAngle, setup.maxZAngle));
    // Before the drift range a pixel counts as a degree; afterwards half the screen spans 70
    // degrees. With a half width of 540, a finger 270 pixels out gives 270 before and 35 after,
    // which sensitivity and the clamp then act on.
    if (touchDrifted)
        value = value * driftRangeDegrees / HalfScreen();
    TurnToward(ClampTurn(value * sensitivity));
}

void ControllerInput::GestureHorizontalAxis()
{
    const TouchPoint* finger = FirstFinger();
    // A finger that lifts in this frame already counts as gone, so the steering starts back at
    // once.
    const bool gestureOn = finger && finger->phase != TouchPhase::Ended;
    if (BrakesStraight()) {
        SteerByGesture(0);
        NormalizeSteering();
        return;
    }
    if (gestureOn) {
        // Like the bottom of a wheel: a drag to the left steers right.
        const float posX = -finger->delta.x / Input::ScreenSize().x * gestureSensitivity;
        // These are degrees to add, not an angle: a drag to the left by a tenth of the screen adds
        // 10 to what earlier frames built up.
        SteerByGesture(invert ? -posX : posX);
    } else {
        gestureDeltaXRotation = 0;
        NormalizeSteering();
    }
    HandleMult(NextGestureState(driftState, gestureDeltaXRotation, gestureOn));
}

void ControllerInput::SteerByGesture(float value)
{
    // The sum itself is clamped, so a drag beyond the limit is not stored up and a drag back takes
    // effect immediately.
    gestureDeltaXRotation = ClampTurn(gestureDeltaXRotation + value);
    TurnToward(gestureDeltaXRotation);
    RollBody(GetObject().Rotation().y);
}

void ControllerInput::DetectTilt()
{
    // Smooths a jittery reading by moving part of the way each frame: a strength of 5 at 0.02
    // seconds covers a tenth of the gap.
    tilt = Lerp(tilt, Input::Tilt(), setup.tiltStrength * Time::Delta());
    RotateCar(tilt.x);
}

void ControllerInput::DetectTap()
{
    const int keys = DesktopMapping::SteeringKeys();
    const bool left = leftPressed || keys < 0;
    const bool right = rightPressed || keys > 0;
    // With both sides held the difference is zero, so the input stays where it is instead of
    // returning to the middle.
    if (left || right)
        inputValue += static_cast<float>(right - left) * setup.moveSpeed * Time::Delta();
    else
        inputValue = std::abs(inputValue) < 0.01f ? 0 : MoveTowards(inputValue, 0, setup.getBackSpeed * Time::Delta());
    inputValue = std::clamp(inputValue, -1.0f, 1.0f);
    RotateCar(inputValue);
}

void ControllerInput::RotateCar(float rotation)
{
    // An input of 0.2 at a sensitivity of 0.75 asks for 30 degrees and a full input for 150,
    // before the clamp.
    TurnToward(ClampTurn(rotation * 200 * sensitivity));
}

void ControllerInput::TurnToward(float degrees)
{
    // The target has no pitch or roll, which steeringAngle() relies on when it reads a single
    // quaternion component.
    EaseRotation(GetObject(), Euler(0, degrees, 0), steeringRate);
}

void ControllerInput::RollBody(float degrees)
{
    // Only the body below the chassis rolls, so the hull and hitboxes stay level.
    if (setup.useSuspension)
        EaseRotation(*player->carBody, Euler(0, 0, degrees), steeringRate);
}

void ControllerInput::NormalizeSteering()
{
    RollBody(0);
    TurnToward(0);
}

void ControllerInput::HandleMult(ControllerDriftState next)
{
    // The state changes at once but its multiplier follows gradually, by 4 percent of the gap in a
    // frame of 0.02 seconds, so the car's pose does not jump.
    driftState = next;
    driftDeltaTimer = Lerp(driftDeltaTimer, XMult(driftState), 2 * Time::Delta());
}

} // namespace torvask
