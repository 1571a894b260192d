/*
 * Spawns a kit's model, finds its parts by node name and fits them with the components that spin,
 * glow, burn and move. AddKit drives the helpers and files the results in two lists, the kit
 * manager's body and the light blinker's spotlights. Both are indexed by kit number, so each kit
 * must append exactly one entry to each, in kit order, and AddNoKit does so for a kit that is left
 * out.
 */
#include "cars/KitBuilder.h"

#include "cars/ActiveAero.h"
#include "cars/ActiveAeroManager.h"
#include "cars/CarMotion.h"
#include "cars/LightEmissiveHandler.h"
#include "engine/render/Glow.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Trail.h"
#include "engine/scene/Object.h"

namespace torvask {
namespace {

constexpr std::array wheelNames{std::pair("FL", "wheel_fl"), std::pair("FR", "wheel_fr"), std::pair("RL", "wheel_rl"),
                                std::pair("RR", "wheel_rr")};

// The pivot takes over the wheel's place and the wheel moves to the pivot's origin, so that
// steering can turn the pivot while WheelRotate rolls the wheel inside it. The wheels thereby
// leave the kit's own tree, which is why BodyVisual hides them separately.
void AddWheels(CarModel& car, BodyVisual& visual)
{
    Object& axles = car.GetObject().Require("Wheels");
    for (const auto& [pivotName, nodeName] : wheelNames) {
        Object& wheel = visual.bodykit->Require(nodeName);
        Object& pivot = axles.CreateChild(pivotName);
        pivot.SetLocalPosition(wheel.LocalPosition());
        wheel.SetParent(&pivot);
        wheel.SetLocalPosition({});
        car.spinners.emplace_back(wheel.Add<WheelRotate>());
        visual.wheels.emplace_back(pivot);
    }
}

LightEmissiveHandler& AddTailLight(Object& kit)
{
    const CarDressing& dressing = CarDressing::Get();
    auto& light = kit.Require("tail_lights").Add<LightEmissiveHandler>();
    light.targetColor = dressing.brakeColor;
    for (const char* node : tailLampNodes) {
        Object& lamp = kit.Require(node);
        light.trails.emplace_back(lamp.Add<Trail>("brake_light"));
        light.glows.emplace_back(lamp.Add<Glow>("flare", dressing.tailGlowSize, dressing.tailGlow));
        light.glows.back()->facing = -Axis::forward;
    }
    return light;
}

void AddPopUp(Object& pivot, float angle, Spotlight& entry)
{
    entry.type = LightBlinkerType::PopUp;
    entry.popUpPivot = pivot;
    entry.targetAngle = {angle, 0, 0};
    // The animator raises the lamps once as it starts, while the entry serves later blinks. Both
    // get the same delay and length, so that the two movements match.
    auto& animator = pivot.Add<PopUpHeadlightAnimator>();
    animator.popUpPivot = pivot;
    animator.targetAngle = entry.targetAngle;
    animator.delay = entry.delay = CarDressing::Get().popUpDelay;
    animator.speed = entry.duration = CarDressing::Get().popUpSeconds;
}

Spotlight AddHeadlights(Object& kit, const KitArt& art, Object& pool)
{
    // The car has one pool of light on the road, and it is listed with every kit's lamps, so
    // whichever kit blinks switches it too.
    Spotlight entry{kit.Require("head_lights").Get<MeshRenderer>(), {pool}};
    for (const char* node : {"beam_l", "beam_r"}) {
        Object& beam = kit.Require(node);
        beam.Add<Glow>("flare", CarDressing::Get().headGlowSize, CarDressing::Get().headGlow).facing = Axis::forward;
        entry.lights.emplace_back(beam);
    }
    if (art.popUpAngle)
        AddPopUp(kit.Require("popup"), *art.popUpAngle, entry);
    return entry;
}

ActiveAero& AddAeroPart(Object& part, float brakeAngle)
{
    auto& aero = part.Add<ActiveAero>();
    aero.delay = CarDressing::Get().aeroDelay;
    aero.duration = CarDressing::Get().aeroSeconds;
    aero.targetAngle = {brakeAngle, 0, 0};
    return aero;
}

// The manager is added even when the kit has neither part, so a built kit's aero handle is set.
ActiveAeroManager& AddAero(Object& kit, const KitArt& art)
{
    auto& manager = kit.Add<ActiveAeroManager>();
    if (art.airBrakeAngle)
        AddAeroPart(kit.Require("airbrake"), *art.airBrakeAngle);
    if (art.spoiler) {
        Object& spoiler = kit.Require("spoiler");
        ActiveAero& wing = AddAeroPart(spoiler, art.spoiler->brakeAngle);
        wing.type = ActiveAeroType::Spoiler;
        wing.pivot = spoiler;
        wing.rearFlap = spoiler.Require("spoiler_flap");
        // Measured from where the model rests: a spoiler at a height of 0.9 with a lift of 0.1
        // rises to 1.0.
        wing.targetPos = spoiler.LocalPosition() + Axis::up * art.spoiler->lift;
        wing.steadyAngle = {art.spoiler->steadyAngle, 0, 0};
        manager.rearBumperActiveAero = wing;
    }
    manager.FetchActiveAero();
    return manager;
}

} // namespace

void AddKit(CarModel& car, const KitArt& art, CarDetail detail)
{
    Object& kit = SpawnModel(detail == CarDetail::Full ? art.model : art.lodModel, &car.kitManager->GetObject());
    BodyVisual& visual = car.kitManager->body.emplace_back();
    visual.bodykit = kit;
    AddWheels(car, visual);
    visual.light = AddTailLight(kit);
    visual.aero = AddAero(kit, art);
    // With 2 exhausts this looks for exhaust_0 and exhaust_1.
    for (int exhaust = 0; exhaust < art.exhausts; ++exhaust)
        visual.Nos.emplace_back(kit.Require("exhaust_" + std::to_string(exhaust)).Add<ParticleSystem>("nitro_flame"));
    // Runs after AddWheels has moved the wheels out of the kit, so they are not among the parts
    // that a livery paints.
    kit.ForEachInTree<MeshRenderer>([&visual](MeshRenderer& part) { visual.parts.emplace_back(part.GetObject()); });
    car.lightBlinker->spotlights.push_back(AddHeadlights(kit, art, car.headlightPool->GetObject()));
}

// The default entries have no body and no mesh, which ToggleVisibility and Blink by index check
// for before touching anything.
void AddNoKit(CarModel& car)
{
    car.kitManager->body.emplace_back();
    car.lightBlinker->spotlights.emplace_back();
}

} // namespace torvask
