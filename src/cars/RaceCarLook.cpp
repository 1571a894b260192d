/*
 * Builds a car that wears a single kit and hangs the race's effects on it. Tyre smoke, skid marks,
 * sparks and bursts go on anchors under the car's ground object, so they do not lean with the
 * body, and the returned look holds the handles by which the race plays them. Two components need
 * no orders: FollowDriving derives the wheels' speed from the car's movement, and NoseScrape
 * watches the walls. Much here relies on the wheels' order: front left, front right, rear left,
 * rear right.
 */
#include "cars/RaceCarLook.h"

#include "cars/KitBuilder.h"
#include "cars/Road.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Trail.h"
#include "engine/scene/Object.h"

namespace torvask {
namespace {

constexpr float markHeight = 0.015f;

/// What follows from the driving without being told: the wheels roll, and the tail lights smear while the tyres slide.
class FollowDriving : public Component {
public:
    void LateFrame() override
    {
        // Copied before the test of the time step, so the afterglow follows the skid even in a
        // frame where no time passes.
        for (Trail* afterglow : afterglows)
            afterglow->emitting = skid->emitting;
        if (Time::Delta() <= 0)
            return;
        const double z = GetObject().Drawn().position.z;
        // The first frame has no earlier position and gives a speed of 0. After that, 0.5 m in
        // 0.02 s gives 25 m/s. The difference is taken in double and only then narrowed, so that
        // it stays exact far down the road.
        car->SetWheelSpeed(static_cast<float>(z - lastZ.value_or(z)) / Time::Delta());
        lastZ = z;
    }

    Handle<CarModel> car;
    Handle<Trail> skid;
    std::vector<Handle<Trail>> afterglows;

private:
    std::optional<double> lastZ;
};

/// Sparks where the nose grinds along a wall. Only for show: the tail's hitboxes, which count, have their own.
class NoseScrape : public Component {
public:
    NoseScrape(ParticleSystem& emitter, Vec3 rightCorner) : sparks(emitter), corner(rightCorner) {}

    void Frame() override
    {
        constexpr float reach = 0.05f;
        constexpr float slowest = 2;
        const DrawnPose car = GetObject().Drawn();
        // The stored corner is the right-hand one. On the left half of the road its x is mirrored,
        // so only the corner nearer to a wall is tested.
        const Vec3 offset = car.rotation * (corner * Vec3(car.position.x < 0 ? -1 : 1, 1, 1));
        const float x = static_cast<float>(car.position.x) + offset.x;
        // Zero between the limits, otherwise the signed overshoot. The limits lie 0.05 inside the
        // walls, at 5.95 either way, so a corner at 6.02 gives 0.07.
        const float beyond = x - std::clamp(x, reach - roadHalfWidth, roadHalfWidth - reach);
        sparks->SetPlaying(beyond != 0 && sparks->EmitterSpeed() > slowest);
        // Pulls the emitter back by the overshoot so that it sits at the limit and not inside the
        // wall. The sum is in world axes, and the inverse rotation brings it into the car's. The
        // next line cancels the car's turn, so the sparks keep to the road's axes.
        sparks->GetObject().SetLocalPosition(glm::conjugate(car.rotation) * (offset - Axis::right * beyond));
        sparks->GetObject().SetLocalRotation(glm::conjugate(car.rotation));
    }

private:
    Handle<ParticleSystem> sparks;
    Vec3 corner;
};

Object& AddAnchor(Object& parent, const char* name, Vec3 position)
{
    Object& anchor = parent.CreateChild(name);
    anchor.layer = parent.layer;
    anchor.SetLocalPosition(position);
    return anchor;
}

ParticleSystem& AddEmitter(Object& parent, const char* effect, Vec3 position)
{
    return AddAnchor(parent, effect, position).Add<ParticleSystem>(effect);
}

void AddTyreEffects(const CarModel& car, RaceCarLook& look)
{
    for (const Object* wheel : car.kitManager->Shown().wheels) {
        const Vec3 hub = wheel->LocalPosition();
        // The origin lies between the axles and the nose points to +Z, so a positive z is a front
        // wheel.
        const bool front = hub.z > 0;
        Object& patch = AddAnchor(*car.ground, "Contact", {hub.x, markHeight, hub.z});
        look.skidTrails.emplace_back(patch.Add<Trail>(front ? "front_skid" : "rear_skid"));
        // Half the hub's height above the patch: a hub at 0.34 puts the smoke 0.17 up.
        const Vec3 axle = Axis::up * (hub.y / 2);
        for (int emitter = 0; emitter < (front ? 1 : 2); ++emitter)
            look.particleSmoke.emplace_back(AddEmitter(patch, front ? "front_smoke" : "rear_smoke", axle));
    }
    // Each front wheel adds one emitter and they come first, so entries 0 and 1 are front left and
    // front right. More smoke on a front wheel would shift them.
    look.pivotSmokeFL = look.particleSmoke[0]->GetObject();
    look.pivotSmokeFR = look.particleSmoke[1]->GetObject();
}

void AddBodyEffects(Object& ground, RaceCarLook& look, bool rival)
{
    const Vec3 half = look.size / 2.0f;
    // Heights are fractions of half the car's: a car 1.2 high has a half of 0.6, and the sparks
    // sit at 0.36.
    look.sparkLeft = AddEmitter(ground, "wall_sparks", {-half.x, half.y * 0.6f, -half.z * 0.8f});
    look.sparkRight = AddEmitter(ground, "wall_sparks", {half.x, half.y * 0.6f, -half.z * 0.8f});
    ground.Add<NoseScrape>(AddEmitter(ground, "wall_sparks", {}), half * Vec3(1, 0.6f, 1));
    look.nitroVFX = AddEmitter(ground, "nitro_burst", {0, half.y * 0.6f, -half.z});
    look.crashVFX = AddEmitter(ground, "crash_sparks", {0, half.y, half.z});
    if (!rival)
        look.nosVFX.emplace_back(AddEmitter(ground, "speed_streaks", {}));
}

} // namespace

RaceCarLook AddRaceCarLook(Object& body, std::string_view carId, int kit, int livery, bool rival)
{
    CarModel& car = BuildCar(body, carId, kit, livery, rival ? CarDetail::Reduced : CarDetail::Full, CarKits::Worn);
    const BodyVisual& shown = car.kitManager->Shown();
    RaceCarLook look{.size = car.data.size,
                     .kitManager = car.kitManager,
                     .light = shown.light,
                     .lightBlinker = car.lightBlinker,
                     .aero = shown.aero,
                     .FL = shown.wheels[0],
                     .FR = shown.wheels[1],
                     .nosVFX = shown.Nos};
    AddTyreEffects(car, look);
    AddBodyEffects(*car.ground, look, rival);

    auto& follower = car.GetObject().Add<FollowDriving>();
    follower.car = car;
    // The last trail is the rear right tyre's, and it stands for the slide of the whole car.
    follower.skid = look.skidTrails.back();
    for (const char* node : tailLampNodes)
        follower.afterglows.emplace_back(shown.bodykit->Require(node).Add<Trail>("drift_afterglow"));
    return look;
}

} // namespace torvask
