// What frames a showreel: the set of cameras it cuts between, a camera that keeps its eye on a car, one that drops
// the axes of its rotation it should not follow, a drone that hovers on its thrusters, and a slideshow that shows
// things one by one with a glitch between them.
#pragma once

#include "engine/core/Random.h"
#include "engine/render/Graphics.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace torvask {

class Camera;
class ParticleSystem;

class CameraZoneContainer : public Component {
public:
    /// Each holds its camera on itself or below.
    std::vector<Handle<Object>> cams;
    Handle<Camera> activeCam;

    /// Shows only that camera; an index outside the list hides them all and keeps the active one.
    void SwitchCamsIndex(int index);
};

class ActiveTrackingCamera : public Component {
public:
    Handle<Object> target;
    bool lockX = true, lockY = true, lockZ = true;

    void LateFrame() override;
};

class JellyCamera : public Component {
public:
    bool unlockX = false, unlockY = true, unlockZ = false;

    void LateFrame() override;
};

/// The four thrusters of one side of a drone.
struct Propulsions {
    Handle<ParticleSystem> FL, FR, RL, RR;

    void Forward(bool value);
    void Up(bool value);
    void Left(bool value);

private:
    void Set(bool fl, bool fr, bool rl, bool rr);
};

class DroneAnimator : public Component {
public:
    float smoothTime = 3;
    float maxPosX = 0, MaxPosY = 0, MaxPosZ = 0;
    float MaxRotX = 0, MaxRotY = 0, MaxRotZ = 0;
    bool useCustomPos = false;
    Vec3 customPos{0};
    Propulsions top, bot;
    bool realTime = false;

    Vec3 defaultPos{0};
    Vec3 pos{0};
    Vec3 rotation{0};

    void Start() override;
    void Frame() override;
    void CalcNozzle(Vec3 target);

private:
    Routine Floating();
    float Now() const;

    Vec3 velocity{0};
    float timerEnds = 0, timerLength = 0;
    float nozzleEnds = 0, nozzleLength = 0;
    float snapTimer = 0.1f;
    RandomStream random{7};
};

/// Shows its objects one after another, each for `delay` seconds, with a tenth of a second of glitch between them.
class ShowreelSequencer : public Component {
public:
    std::vector<Handle<Object>> objects;
    /// The lens that glitches.
    PostEffects* postProcessing = nullptr;
    float delay = 2;
    bool realTime = false;

    void Start() override;
    void ToggleGlitch(bool value);

private:
    Routine Sequence();
    RandomStream random{11};
};

} // namespace torvask
