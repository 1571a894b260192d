/*
 * Drives a showreel car's effects from where it is and how it is turned. Each frame the pivot's
 * signed yaw sets the smoke, the skid trails and the front wheels, and then the car's position is
 * tested against the zones. A newly entered zone starts its actions together as tweens. A drift
 * action feeds back into the first half, since it turns the pivot whose yaw later frames read.
 * Nitro ramps from and back to the speed that Start recorded, so Start has to run before it.
 */
#include "cinematics/showreel/CarAnimatorManager.h"

#include "cars/LightBlinker.h"
#include "cars/LightEmissiveHandler.h"
#include "cars/VisualKitManager.h"
#include "cinematics/showreel/ShowreelCameras.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Trail.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

#include <cmath>

namespace torvask {

bool AnimationZone::Contains(Vec3 stagePoint) const
{
    // The box is aligned to the stage's axes and its faces count as inside: a size of 12 along x
    // reaches 6 either side of the centre.
    const Vec3 offset = glm::abs(stagePoint - centre);
    return offset.x <= size.x / 2 && offset.y <= size.y / 2 && offset.z <= size.z / 2;
}

namespace DriftPose {

float WheelTurn(float yaw)
{
    // The steer opposes the yaw one for one until the clamp: a yaw of 20 gives -20, and 60 gives
    // -45.
    return std::clamp(-yaw, -45.0f, 45.0f);
}

// Sparks belong to a shallow slide, from 5 to 12.5 degrees either way, both ends included. A yaw
// of 8 gives Right, -8 gives Left, and 3 or 20 gives Idle.
CarDirection SparkDirection(float yaw)
{
    if (yaw >= 5 && yaw <= 12.5f)
        return CarDirection::Right;
    if (yaw >= -12.5f && yaw <= -5)
        return CarDirection::Left;
    return CarDirection::Idle;
}

float SignedYaw(float degrees)
{
    // fmod keeps the sign of its input, so a negative remainder is first lifted by a full turn:
    // 350 becomes -10, and -190 becomes 170. Exactly 180 stays 180.
    const float wrapped = std::fmod(degrees, 360.0f);
    const float positive = wrapped < 0 ? wrapped + 360 : wrapped;
    return positive > 180 ? positive - 360 : positive;
}

} // namespace DriftPose

void CarAnimatorManager::Start()
{
    if (bezierWalker)
        defaultSpeed = bezierWalker->speed;
}

float CarAnimatorManager::yAxis() const
{
    return pivotCar ? DriftPose::SignedYaw(EulerAngles(pivotCar->LocalRotation()).y) : 0;
}

void CarAnimatorManager::Frame()
{
    const float y = yAxis();
    Drift(y);
    TurnWheel(y);

    // The zones it has driven into since the last frame; leaving one does nothing.
    const Vec3 at = GetObject().LocalPosition();
    // Zones left behind or destroyed are forgotten before the search below, so driving back into
    // one runs its actions again.
    std::erase_if(inside, [&](const Handle<AnimationZone>& zone) { return !zone || !zone->Contains(at); });
    for (const Handle<AnimationZone>& zone : zones)
        if (zone && zone->Contains(at) && std::ranges::find(inside, zone) == inside.end()) {
            // The zone stays in this list while the car is inside, so its actions run once per
            // visit rather than every frame.
            inside.push_back(zone);
            EnterZone(*zone);
        }
}

void CarAnimatorManager::Drift(float y)
{
    if (y <= -DriftPose::driftingYaw || y >= DriftPose::driftingYaw) {
        if (particleSmokeState == SmokeState::OFF)
            PlayAnimationSmoke();
        for (Trail* trail : look.skidTrails)
            trail->emitting = true;
        // Runs on every drifting frame, because the car can swing from one side to the other
        // without the smoke being turned off between. Here false means a left drift.
        HandleSmoke(y >= DriftPose::driftingYaw);
        return;
    }
    // Called on every straight frame, where the state check inside ends the repeats early. The
    // state begins as ON, so the first straight frame also stops systems that were already
    // playing.
    StopAnimationSmoke();
    for (Trail* trail : look.skidTrails)
        trail->emitting = false;
}

void CarAnimatorManager::TurnWheel(float x)
{
    const float w = DriftPose::WheelTurn(x);
    for (Object* wheel : {look.FL.Get(), look.FR.Get()})
        if (wheel)
            wheel->SetLocalRotation(Euler(0, w, 0));
}

void CarAnimatorManager::PlayAnimationSmoke()
{
    // A clear still pending from the last drift would wipe the new smoke. Killing by id spares
    // this component's other tweens, such as nitro's and the blinks.
    Tweens::Kill(*this, "Smoke");
    for (ParticleSystem* smoke : look.particleSmoke)
        smoke->Play();
    particleSmokeState = SmokeState::ON;
}

void CarAnimatorManager::HandleSmoke(bool right)
{
    // Systems past the six flags are left alone. Flag 0 is false, so system 0 loops in a left
    // drift and stops looping in a right one.
    for (std::size_t i = 0; i < look.particleSmoke.size() && i < DriftPose::smokeRight.size(); ++i) {
        // A system that stops looping lets its particles play out.
        const bool loops = DriftPose::smokeRight[i] == right;
        if (loops != look.particleSmoke[i]->IsPlaying())
            look.particleSmoke[i]->SetPlaying(loops);
    }
}

void CarAnimatorManager::HandleSmokeLeft()
{
    HandleSmoke(false);
}

void CarAnimatorManager::HandleSmokeRight()
{
    HandleSmoke(true);
}

void CarAnimatorManager::StopAnimationSmoke()
{
    if (particleSmokeState == SmokeState::OFF)
        return;
    for (ParticleSystem* smoke : look.particleSmoke)
        smoke->Stop();
    particleSmokeState = SmokeState::OFF;
    // The clear follows the end of the drift, unless a new drift has begun by then.
    Tweens::Progress(*this, delay, [](float) {}).SetId("Smoke").SetRealTime(realTime).OnComplete([this] {
        if (particleSmokeState == SmokeState::OFF)
            for (ParticleSystem* smoke : look.particleSmoke)
                smoke->Clear();
    });
}

std::vector<ParticleSystem*> CarAnimatorManager::Sparks() const
{
    std::vector<ParticleSystem*> sparks;
    for (ParticleSystem* spark : {look.sparkLeft.Get(), look.sparkRight.Get()})
        if (spark)
            sparks.push_back(spark);
    return sparks;
}

void CarAnimatorManager::PlayAnimationSpark()
{
    for (ParticleSystem* spark : Sparks())
        spark->Play();
}

void CarAnimatorManager::HandleSparkLeft()
{
    const auto sparks = Sparks();
    for (std::size_t i = 0; i < sparks.size(); ++i)
        sparks[i]->SetPlaying(!DriftPose::sparkRight[i]);
}

void CarAnimatorManager::HandleSparkRight()
{
    const auto sparks = Sparks();
    for (std::size_t i = 0; i < sparks.size(); ++i)
        sparks[i]->SetPlaying(DriftPose::sparkRight[i]);
}

void CarAnimatorManager::EnterZone(AnimationZone& entered)
{
    animationZone = entered;
    if (entered.zoneType != carId)
        return;
    if (debug)
        Log::Info("<color=yellow> Entering Zone : {} </color>", entered.GetObject().name);
    // At once, in list order: their timings overlap.
    for (const AnimData& action : entered.data) {
        switch (action.animType) {
        case CarAnimType::Brake: SequenceBrake(action.brakeSpeedTarget, action.brakeDuration); break;
        case CarAnimType::Nitro:
            SequenceNitro(action.nitroDuration, action.nitroSpeedTarget, static_cast<float>(action.targetFOV),
                          action.animateFOV);
            break;
        case CarAnimType::Drift: SequenceDrift(action.driftAngle, action.driftDuration); break;
        case CarAnimType::Shadow: Shadow(action.shadowIntensity); break;
        case CarAnimType::Blink: Blink(action.blinkInterval); break;
        case CarAnimType::Camera: SequenceSwitchCam(action.camTarget); break;
        case CarAnimType::Trail: SequenceTrailVFX(action.trailDuration); break;
        }
    }
}

void CarAnimatorManager::SequenceBrake(float targetSpeed, float duration)
{
    if (!bezierWalker)
        return;
    SplineWalker& walker = *bezierWalker;
    const float from = walker.speed;
    // Five seconds to the target, the hold, then three seconds back to the speed at entry. With a
    // duration of 2 the old speed returns after 10 seconds, and the brake lights below are asked
    // for the first 7.
    Tweens::Sequence(walker)
        .Append(Tweens::Field(walker, walker.speed, targetSpeed, 5))
        .AppendInterval(duration)
        .Append(Tweens::Between(walker, targetSpeed, from, 3, [&walker](float speed) { walker.speed = speed; }))
        .SetRealTime(realTime);
    // The brake lights hold while the car slows.
    if (look.light)
        look.light->ToggleTrailDuration(5 + duration);
}

void CarAnimatorManager::SequenceNitro(float duration, float targetSpeed, float fovTarget, bool anim)
{
    std::vector<ParticleSystem*> flames;
    for (ParticleSystem* flame : look.nosVFX)
        flames.push_back(flame);
    if (look.nitroVFX)
        flames.push_back(look.nitroVFX.Get());
    for (ParticleSystem* flame : flames)
        flame->Play();
    // The flames' time counts from entry, while the speed below takes 1.5 seconds up, the
    // duration, and 3 seconds down. With a duration of 2 the flames stop at 2 seconds and the
    // default speed is back at 6.5.
    Tweens::Progress(*this, duration, [](float) {}).SetRealTime(realTime).OnComplete([this] {
        for (ParticleSystem* flame : look.nosVFX)
            flame->Stop();
        if (look.nitroVFX)
            look.nitroVFX->Stop();
    });

    if (bezierWalker) {
        SplineWalker& walker = *bezierWalker;
        Tweens::Sequence(walker)
            .Append(Tweens::Between(walker, defaultSpeed, targetSpeed, 1.5f, [&walker](float s) { walker.speed = s; }))
            .AppendInterval(duration)
            .Append(Tweens::Between(walker, targetSpeed, defaultSpeed, 3, [&walker](float s) { walker.speed = s; }))
            .SetRealTime(realTime);
    }
    if (!anim || !cameraZoneContainer || !cameraZoneContainer->activeCam)
        return;
    Camera& camera = *cameraZoneContainer->activeCam;
    const float f0 = camera.fieldOfView;
    // A frame later, so that a camera cut in the same zone has happened.
    Tweens::Sequence(camera)
        .AppendInterval(1.0f / 60)
        .Append(Tweens::Between(camera, f0, fovTarget, 0.3f, [&camera](float f) { camera.fieldOfView = f; })
                    .SetEase(Ease::InOutExpo))
        .AppendInterval(duration)
        .Append(Tweens::Between(camera, fovTarget, f0, 0.3f, [&camera](float f) { camera.fieldOfView = f; }))
        .SetRealTime(realTime);
}

void CarAnimatorManager::SequenceDrift(Vec3 angle, float duration)
{
    // Rotations take the shortest way.
    if (carBody) {
        Object& body = *carBody;
        const auto roll = [&body](Quat to, float seconds) {
            return Tweens::To(
                body, [&body] { return body.LocalRotation(); }, [&body](Quat q) { body.SetLocalRotation(q); }, to,
                seconds);
        };
        // The body takes only the roll, and the pivot below the pitch and yaw. Both end at the
        // identity rotation, not at the pose they had before.
        Tweens::Sequence(body)
            .Append(roll(Euler(0, 0, angle.z), 0.15f))
            .AppendInterval(duration)
            .Append(roll(Quat(1, 0, 0, 0), 1))
            .SetRealTime(realTime);
    }
    if (pivotCar) {
        Object& pivot = *pivotCar;
        const auto turn = [&pivot](Quat to, float seconds) {
            return Tweens::To(
                pivot, [&pivot] { return pivot.LocalRotation(); }, [&pivot](Quat q) { pivot.SetLocalRotation(q); }, to,
                seconds);
        };
        // The pivot straightens over 3 seconds, against the body's 1. Smoke and skid marks follow
        // its yaw, so after a drift of 5 degrees or more they outlast the duration until the yaw
        // falls under 5.
        Tweens::Sequence(pivot)
            .Append(turn(Euler(angle.x, angle.y, 0), 0.15f))
            .AppendInterval(duration)
            .Append(turn(Quat(1, 0, 0, 0), 3))
            .SetRealTime(realTime);
    }
}

void CarAnimatorManager::SequenceSwitchCam(int index)
{
    if (cameraZoneContainer)
        cameraZoneContainer->SwitchCamsIndex(index);
}

void CarAnimatorManager::SequenceTrailVFX(float duration)
{
    if (look.light)
        look.light->ToggleTrailDuration(duration);
}

// The headlights flash as many times as asked, a fifth of a second apart.
void CarAnimatorManager::Blink(int times)
{
    if (!look.lightBlinker)
        return;
    // Two steps a flash, passing false and then true, so the last one leaves true. Two flashes
    // send false at 0.2 seconds, true at 0.4, false at 0.6 and true at 0.8; zero sends nothing.
    for (int i = 0; i < times * 2; ++i)
        Tweens::Progress(*this, 0.2f * static_cast<float>(i + 1), [](float) {})
            .SetRealTime(realTime)
            .OnComplete([this, on = i % 2 == 1] {
                if (look.lightBlinker)
                    look.lightBlinker->Blink(on);
            });
}

// The car passes under something that shades it: its body takes on the shade, and loses it again over a second.
void CarAnimatorManager::Shadow(Color intensity)
{
    if (!carBody)
        return;
    // Each renderer's tint ends at Color(1), whatever it was before the shade.
    carBody->ForEachInTree<MeshRenderer>([&](MeshRenderer& renderer) {
        Tweens::Sequence(renderer)
            .Append(Tweens::Field(renderer, renderer.tint, intensity, 0.2f))
            .Append(Tweens::Field(renderer, renderer.tint, Color(1), 1))
            .SetRealTime(realTime);
    });
}

} // namespace torvask
