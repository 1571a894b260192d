// A showreel's car: a spline walker carries it along its path, and where it passes a zone meant for it the zone's
// actions run (a brake, nitro, a drift, a camera cut, a light-trail flash). Every frame its drift pose drives the
// tyre smoke, the skid marks and the steer of its front wheels.
#pragma once

#include "cars/RaceCarLook.h"
#include "engine/scene/Component.h"
#include "engine/spline/SplinePath.h"

#include <array>
#include <string>
#include <vector>

namespace torvask {

class CameraZoneContainer;

enum class CarAnimType { Brake, Nitro, Drift, Shadow, Blink, Camera, Trail };
enum class AnimationZoneType { Car1, Car2 };
enum class CarDirection { Idle, Left, Right };

/// One action of a zone.
struct AnimData {
    CarAnimType animType = CarAnimType::Brake;
    float brakeSpeedTarget = 0;
    float brakeDuration = 0;
    /// Degrees: x pitches and y yaws the pivot, z rolls the body.
    Vec3 driftAngle{0};
    float driftDuration = 0;
    float nitroDuration = 0;
    float nitroSpeedTarget = 0;
    bool animateFOV = false;
    int targetFOV = 60;
    int camTarget = 0;
    /// The Shadow action darkens the car's contact shadow to this; the Blink action blinks its lights this many times.
    Color shadowIntensity{0, 0, 0, 1};
    int blinkInterval = 0;
    float trailDuration = 0;
};

/// A box of the showreel's stage that runs its actions for the car it is meant for, when that car drives into it.
class AnimationZone : public Component {
public:
    static constexpr const char* zone = "Zone";

    AnimationZoneType zoneType = AnimationZoneType::Car1;
    std::vector<AnimData> data;
    /// In the stage's space.
    Vec3 centre{0};
    Vec3 size{12, 6, 4};

    bool Contains(Vec3 stagePoint) const;
};

// The rules of the drift pose, for a yaw in degrees from -180 to 180.
namespace DriftPose {
constexpr float driftingYaw = 5;
/// One flag a smoke system: true keeps it looping in a right drift, and in a left one it is the others.
constexpr std::array<bool, 6> smokeRight{false, true, true, false, false, true};
constexpr std::array<bool, 4> sparkRight{true, false, true, false};
/// The front wheels counter-steer, at most 45 degrees.
float WheelTurn(float yaw);
CarDirection SparkDirection(float yaw);
/// A local yaw as the engine keeps it (0 to 360), signed.
float SignedYaw(float degrees);
} // namespace DriftPose

class CarAnimatorManager : public Component {
public:
    static constexpr float delay = 0.125f;

    AnimationZoneType carId = AnimationZoneType::Car1;
    Handle<Object> pivotCar;
    Handle<Object> carBody;
    RaceCarLook look;
    Handle<SplineWalker> bezierWalker;
    Handle<CameraZoneContainer> cameraZoneContainer;
    /// The zones of the stage, which the car looks into as it moves.
    std::vector<Handle<AnimationZone>> zones;
    bool debug = false;
    /// The sequences and the smoke run on real time, as the walker does then.
    bool realTime = false;

    float defaultSpeed = 0;
    Handle<AnimationZone> animationZone;

    void Start() override;
    void Frame() override;

    /// The pivot's yaw, -180 to 180.
    float yAxis() const;
    void Drift(float y);
    void TurnWheel(float x);
    void PlayAnimationSmoke();
    void StopAnimationSmoke();
    void HandleSmokeLeft();
    void HandleSmokeRight();
    CarDirection SparkDirection() const { return DriftPose::SparkDirection(yAxis()); }
    void PlayAnimationSpark();
    void HandleSparkLeft();
    void HandleSparkRight();

    void EnterZone(AnimationZone& entered);
    void SequenceBrake(float targetSpeed, float duration);
    void SequenceNitro(float duration, float targetSpeed, float fovTarget, bool anim);
    void SequenceDrift(Vec3 angle, float duration);
    void SequenceSwitchCam(int index);
    void SequenceTrailVFX(float duration);

    bool Smoking() const { return particleSmokeState == SmokeState::ON; }

private:
    enum class SmokeState { ON, OFF };

    void HandleSmoke(bool right);
    std::vector<ParticleSystem*> Sparks() const;
    void Blink(int times);
    void Shadow(Color intensity);

    SmokeState particleSmokeState = SmokeState::ON;
    std::vector<Handle<AnimationZone>> inside;
};

} // namespace torvask
