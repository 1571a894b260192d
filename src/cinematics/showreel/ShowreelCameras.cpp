/*
 * Drives what frames a showreel, each component from its own callback. Cameras that follow
 * something turn in LateFrame, while the drone draws a new target in a routine each second and
 * moves towards it in Frame. The sequencer does all its work in one routine started from Start.
 * The drone and the sequencer each carry a `realTime` flag that picks the clock, and it must be
 * set before Start, because the routine's clock is chosen there once.
 */
#include "cinematics/showreel/ShowreelCameras.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace torvask {

void CameraZoneContainer::SwitchCamsIndex(int index)
{
    for (Object* cam : cams)
        if (cam)
            cam->SetActive(false);
    // The signed bounds test comes before the cast, so -1 stops here instead of turning into a
    // huge index. An empty handle ends the same way as an index outside the list.
    if (index < 0 || index >= std::ssize(cams) || !cams[static_cast<std::size_t>(index)])
        return;
    Object& shown = *cams[static_cast<std::size_t>(index)];
    shown.SetActive(true);
    if (Camera* camera = shown.GetInChildren<Camera>())
        activeCam = camera;
}

// An axis that is not locked takes the camera's own coordinate, so it adds nothing to the
// direction. From (0, 2, 0) towards a target at (3, 0, 4) with lockY off, the point is (3, 2, 4)
// and the camera looks level along (3, 0, 4).
void ActiveTrackingCamera::LateFrame()
{
    if (!target)
        return;
    const Vec3 own = GetObject().Position();
    const Vec3 seen = target->Position();
    const Vec3 point(lockX ? seen.x : own.x, lockY ? seen.y : own.y, lockZ ? seen.z : own.z);
    // With the point on the camera itself there is no direction to look in, so the last rotation
    // stays.
    if (point != own)
        GetObject().SetRotation(LookRotation(point - own));
}

void JellyCamera::LateFrame()
{
    const Vec3 world = EulerAngles(GetObject().Rotation());
    GetObject().SetLocalRotation(Euler(unlockX ? world.x : 0, unlockY ? world.y : 0, unlockZ ? world.z : 0));
}

// Touches a nozzle only when its state differs, so repeated calls with the same values leave
// running particles alone. Empty handles are skipped.
void Propulsions::Set(bool fl, bool fr, bool rl, bool rr)
{
    const std::pair<ParticleSystem*, bool> nozzles[] = {{FL.Get(), fl}, {FR.Get(), fr}, {RL.Get(), rl}, {RR.Get(), rr}};
    for (const auto& [nozzle, on] : nozzles)
        if (nozzle && nozzle->IsPlaying() != on)
            nozzle->SetPlaying(on);
}

// False does not stop the nozzles but swaps the pairs: FL and FR run instead of RL and RR. Left
// swaps in the same way; Up(false) is the call that stops all four.
void Propulsions::Forward(bool value)
{
    Set(!value, !value, value, value);
}

void Propulsions::Up(bool value)
{
    Set(value, value, value, value);
}

void Propulsions::Left(bool value)
{
    Set(!value, value, !value, value);
}

float DroneAnimator::Now() const
{
    return static_cast<float>(Time::Now(realTime ? TimeBase::Real : TimeBase::Game));
}

void DroneAnimator::Start()
{
    // A world position, custom or not: Floating turns it into the parent's space before use.
    defaultPos = useCustomPos ? customPos : GetObject().Position();
    pos = GetObject().LocalPosition();
    Routines::Start(Floating(), {.owner = this, .tag = {}, .time = realTime ? TimeBase::Real : TimeBase::Game});
}

// A new place and a new tilt to wander to, every second for as long as the drone flies.
Routine DroneAnimator::Floating()
{
    for (;;) {
        // Worked out again on each pass, so the middle of the wander stays put in the world even
        // when the parent moves.
        const Object* parent = GetObject().Parent();
        const Vec3 around = parent ? parent->InverseTransformPoint(defaultPos) : defaultPos;
        pos = {random.Range(around.x - maxPosX, around.x + maxPosX),
               random.Range(around.y - MaxPosY, around.y + MaxPosY),
               random.Range(around.z - MaxPosZ, around.z + MaxPosZ)};
        rotation = {random.Range(-MaxRotX, MaxRotX), random.Range(-MaxRotY, MaxRotY), random.Range(-MaxRotZ, MaxRotZ)};
        timerLength = random.Range(0.25f, 0.75f);
        nozzleLength = random.Range(0.1f, 0.25f);
        snapTimer = random.Range(0.1f, 0.2f);
        // Both deadlines start afresh with each draw. A timerLength of 0.4 starts a turn at about
        // 0.4 and 0.8 seconds, then the next draw replaces it.
        timerEnds = Now() + timerLength;
        nozzleEnds = Now() + nozzleLength;
        co_await Seconds(1);
    }
}

void DroneAnimator::Frame()
{
    const float delta = realTime ? Time::RealDelta() : Time::Delta();
    // `velocity` carries over from frame to frame, which keeps the motion smooth when `pos` jumps
    // to a new place.
    GetObject().SetLocalPosition(SmoothDamp(GetObject().LocalPosition(), pos, velocity, smoothTime, delta));
    // The lengths are 0 until Floating has drawn them, and the test above 0 keeps the nozzles and
    // the turn idle until then.
    if (Now() >= nozzleEnds && nozzleLength > 0) {
        nozzleEnds = Now() + nozzleLength;
        CalcNozzle(pos);
    }
    if (Now() >= timerEnds && timerLength > 0) {
        timerEnds = Now() + timerLength;
        Object& drone = GetObject();
        Tweens::To(
            drone, [&drone] { return drone.Rotation(); }, [&drone](Quat q) { drone.SetRotation(q); },
            Euler(rotation.x, rotation.y, rotation.z), snapTimer)
            .SetEase(Ease::InFlash)
            .SetRealTime(realTime);
    }
}

// The target itself, not a direction: which way it lies from the middle of the wander decides the thrusters.
void DroneAnimator::CalcNozzle(Vec3 target)
{
    const bool forward = target.z<-0.2f, up = target.y> 0.2f, left = target.x < -0.2f;
    for (Propulsions* side : {&top, &bot}) {
        side->Forward(forward);
        side->Up(up);
        side->Left(left);
    }
}

void ShowreelSequencer::Start()
{
    for (Object* shown : objects)
        if (shown)
            shown->SetActive(false);
    Routines::Start(Sequence(), {.owner = this, .tag = {}, .time = realTime ? TimeBase::Real : TimeBase::Game});
}

// Runs through the list once. The glitch falls while the object is still shown, so with a delay of
// 2 the second object appears after about 2.1 seconds. An empty handle still takes its time. The
// loop holds a reference into `objects` across its waits, so the list must not grow or shrink
// meanwhile.
Routine ShowreelSequencer::Sequence()
{
    for (const Handle<Object>& shown : objects) {
        if (shown)
            shown->SetActive(true);
        co_await Seconds(delay);
        ToggleGlitch(true);
        co_await Seconds(0.1f);
        ToggleGlitch(false);
        if (shown)
            shown->SetActive(false);
    }
}

void ShowreelSequencer::ToggleGlitch(bool value)
{
    if (!postProcessing)
        return;
    postProcessing->chromaticAberration = value;
    postProcessing->aberrationOffset = static_cast<float>(random.Range(1, 5));
    postProcessing->glitchAmount = 1;
}

} // namespace torvask
