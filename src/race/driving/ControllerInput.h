// Turns touches, tilt or the two steering buttons into a steering angle and a drift state, by the saved scheme.
// It steers by turning its own object.
#pragma once

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "race/driving/DrivingRules.h"

namespace torvask {

class ContentNode;
class PlayerHandler;

struct ControllerSetup {
    float moveSpeed = 1;    // Tap: steering gained each second
    float getBackSpeed = 1; // Tap: steering lost each second
    float tiltStrength = 1;
    bool useSuspension = false;
    float maxZAngle = 0; // degrees of body roll
    // Where the drift state starts. Tilt and Tap never change it.
    ControllerDriftState driftState = ControllerDriftState::Grip;
    float driftDeltaTimer = 1;
    // How the keys stand in for a finger (screen widths, and those a second) and for tilt (g, and g a second).
    Vec2 keyFingerReach; // at once, and when held
    Vec2 keyGestureReach;
    float keyFingerSpeed = 0;
    float keyFingerCreep = 0;
    float keyGripReach = 0;
    float keyGripSeconds = 0;
    float keyLinger = 0;
    float keyTiltReach = 0;
    float keyTiltSpeed = 0;
};

void Read(const ContentNode& node, ControllerSetup& setup);

class ControllerInput : public Component {
public:
    explicit ControllerInput(const ControllerSetup& values);

    const ControllerSetup setup;
    ControllerType controllType = ControllerType::Touch;
    ControllerDriftState driftState;
    float driftDeltaTimer;              // how strongly the steering poses the car
    Swipe swipeDirection = Swipe::None; // for the one frame in which the finger lifts
    bool leftPressed = false;
    bool rightPressed = false;

    // The sine of half the steering yaw.
    float steeringAngle() const;
    // The degrees of yaw that the finger asks for.
    Vec3 currentAngle() const;
    // Exactly two fingers are down.
    bool HoldBrake() const;
    // The side of the screen that the finger is on; Touch only.
    CarDirection direction() const { return DriftDirection(touchPos); }

    void Start() override;
    void Frame() override;
    void Disabled() override;

private:
    void ReadSettings();
    bool MaySteer() const;
    void MapKeys(bool steering) const;
    void DetectSwipe();
    void TouchHorizontalAxis();
    void GestureHorizontalAxis();
    void DetectTilt();
    void DetectTap();

    bool BrakesStraight() const;
    void SteerByTouch(float value);
    void SteerByGesture(float value);
    void RotateCar(float rotation);
    void TurnToward(float degrees);
    void RollBody(float degrees);
    void NormalizeSteering();
    void HandleMult(ControllerDriftState next);

    Handle<PlayerHandler> player;
    float sensitivity = 0.75f;
    bool invert = false;
    bool touchDrifted = false; // this touch has reached the drift range
    float touchPos = 0;        // from the middle of the screen
    float gestureDeltaXRotation = 0;
    float inputValue = 0;
    Vec3 tilt;
};

} // namespace torvask
