/*
 * Builds cars from the catalogue and checks what is seen of them: kits, liveries, wheels, brake
 * lights, pop-up headlamps and the moving wing, and also roadside objects that fade out. Most
 * checks follow one pattern: switch something, run the engine long enough for the movement to end,
 * then compare the object with the target in the car's own data. Everything is built below one
 * shared stage, and time passes only while the engine runs.
 */
#include "cars/ActiveAeroManager.h"
#include "cars/KitBuilder.h"
#include "cars/LightEmissiveHandler.h"
#include "cars/RaceCarLook.h"
#include "data/Catalogue.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Trail.h"
#include "engine/scene/Object.h"
#include "race/visuals/MaterialTransparency.h"
#include "race/visuals/WaitForStandardYieldInstruction.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

class CarVisualsTest : public testing::Test {
protected:
    // Looks only in the kit that is shown now, so the same call gives another material after the
    // car is dressed differently.
    static const Material& MaterialOf(const CarModel& car, const char* node)
    {
        return *car.kitManager->Shown().bodykit->Require(node).Get<MeshRenderer>()->materials[0];
    }
    // Brings the angle into the range around zero: 350 degrees become -10. Without this a small
    // tilt backwards would compare as almost a full turn.
    static float PitchOf(const Object& object) { return DeltaAngle(0, EulerAngles(object.LocalRotation()).x); }

    Engine engine;
    Object& stage = Object::Create("Stage");
};

TEST_F(CarVisualsTest, EveryCarShowsOneKitInEachOfItsLiveries)
{
    for (const CarObjStat& stat : Catalogue::Get().cars) {
        for (const CarDetail detail : {CarDetail::Full, CarDetail::Reduced}) {
            CarModel& car = BuildCar(stage, stat.carId, 0, 0, detail);
            for (int kit = 0; kit < stat.visualUpgradeAbility; ++kit) {
                for (const Livery& livery : stat.requirement.LiveriesOf(kit)) {
                    car.Dress(kit, livery.indexLivery);
                    EXPECT_EQ(MaterialOf(car, "body").name, livery.matLivery);
                    // The livery belongs on the body alone, so the trim must not have taken its
                    // material.
                    EXPECT_NE(MaterialOf(car, "trim").name, livery.matLivery);
                }
                for (int other = 0; const BodyVisual& body : car.kitManager->body) {
                    EXPECT_EQ(body.bodykit->ActiveSelf(), other == kit);
                    // `other` goes up here, in the last use of each pass, so both lines compare
                    // the same kit. The fourth wheel stands in for the set.
                    EXPECT_EQ(body.wheels[3]->ActiveSelf(), other++ == kit);
                }
            }
        }
    }
}

// Then the game draws the four as copies in one call.
TEST_F(CarVisualsTest, TheFourWheelsOfEveryKitAreOneShapeAndRollTheSameWay)
{
    // The mesh sits on an object below the wheel's mount, and that object is the one that rolls.
    // The return type is spelled out because a lambda would otherwise return a copy.
    const auto wheelOf = [](const BodyVisual& body, std::size_t wheel) -> Object& {
        return body.wheels.at(wheel)->GetInChildren<MeshRenderer>()->GetObject();
    };
    for (const CarObjStat& stat : Catalogue::Get().cars)
        for (const CarDetail detail : {CarDetail::Full, CarDetail::Reduced})
            for (const BodyVisual& body : BuildCar(stage, stat.carId, 0, 0, detail).kitManager->body)
                for (std::size_t wheel = 1; wheel < 4; ++wheel)
                    EXPECT_EQ(wheelOf(body, wheel).Get<MeshRenderer>()->mesh,
                              wheelOf(body, 0).Get<MeshRenderer>()->mesh)
                        << stat.carId;

    // A right-hand wheel is the left-hand one turned about the upright, however far both have rolled.
    CarModel& car = BuildCar(stage, "Kitsune", 0, 0);
    car.SetWheelSpeed(12);
    engine.RunSeconds(0.2f);
    const BodyVisual& body = car.kitManager->Shown();
    const Quat left = wheelOf(body, 0).LocalRotation();
    // The w of a rotation is the cosine of half its angle, so a value below 0.99 means a turn of
    // more than about 16 degrees. This proves that the wheels have rolled before they are
    // compared.
    EXPECT_LT(std::abs(left.w), 0.99f);
    // The dot product of two equal rotations is 1 or -1, because a quaternion and its negative
    // describe the same turn; hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(left * AngleAxis(180, Axis::up), wheelOf(body, 1).LocalRotation())), 1, 1e-4);
}

TEST_F(CarVisualsTest, ASavedKitOrLiveryOutOfRangeMeansTheFirst)
{
    // The names end in kit and livery. Kit 7 falls back to 0 and keeps livery 1, and below livery
    // -3 falls back to 0 and keeps kit 2, so a bad value does not reset the good one beside it.
    EXPECT_EQ(MaterialOf(BuildCar(stage, "Raiden", 7, 1), "body").name, "raiden_paint_0_1");
    EXPECT_EQ(MaterialOf(BuildCar(stage, "Raiden", 2, -3), "body").name, "raiden_paint_2_0");
}

// A race never changes a car's kit: the others would only take memory.
TEST_F(CarVisualsTest, ARaceCarIsBuiltWithOnlyTheKitThatItWears)
{
    for (const bool rival : {false, true}) {
        Object& body = stage.CreateChild("Body");
        const RaceCarLook look = AddRaceCarLook(body, "Kitsune", 1, 0, rival);
        const std::vector<BodyVisual>& kits = look.kitManager->body;
        // The list keeps its full length with empty places, so a kit's number is still its index.
        // Code that goes through the list must expect a kit without a body.
        ASSERT_EQ(kits.size(), 3u);
        EXPECT_FALSE(kits[0].bodykit);
        EXPECT_FALSE(kits[2].bodykit);
        ASSERT_TRUE(kits[1].bodykit);
        EXPECT_TRUE(kits[1].bodykit->ActiveSelf());
        EXPECT_EQ(look.kitManager->GetObject().Require("Wheels").Children().size(), 4u);
        EXPECT_EQ(MaterialOf(*body.GetInChildren<CarModel>(), "body").name, "kitsune_paint_1_0");

        // Asked to flash a kit that it lacks, the car does nothing; its own still switch.
        look.lightBlinker->Blink(0);
        // The argument's type picks the overload: 0 above is the number of a kit, false here turns
        // off the lights of the kit that the car wears.
        look.lightBlinker->Blink(false);
        engine.RunSeconds(2);
        EXPECT_FALSE(look.lightBlinker->spotlights[1].lights.back()->ActiveSelf());
    }
}

TEST_F(CarVisualsTest, TheBrakeLightSwingsAndItsTrailFollowsTheSetting)
{
    CarModel& car = BuildCar(stage, "Tengu", 0, 0);
    LightEmissiveHandler& light = *car.kitManager->Shown().light;
    light.LightTrail(true);
    engine.RunSeconds(0.3f);
    EXPECT_EQ(MaterialOf(car, "tail_lights").color, light.targetColor);
    // The light is on but the trail is not: braking alone does not start it, only the call with a
    // duration further down.
    EXPECT_FALSE(light.trails[0]->emitting);
    light.LightTrail(false);
    engine.RunSeconds(0.3f);
    EXPECT_EQ(MaterialOf(car, "tail_lights").color, light.baseColor);

    light.ToggleTrailDuration(1);
    // A duration of 1 still shows the full colour and the trail after 1.2 seconds, and both are
    // over 0.4 seconds later.
    engine.RunSeconds(1.2f);
    EXPECT_EQ(MaterialOf(car, "tail_lights").color, light.targetColor);
    EXPECT_TRUE(light.trails[0]->emitting);
    engine.RunSeconds(0.4f);
    EXPECT_EQ(MaterialOf(car, "tail_lights").color, light.baseColor);
    EXPECT_FALSE(light.trails[0]->emitting);
}

TEST_F(CarVisualsTest, PopUpHeadlightsSwitchWhileTheGameIsPaused)
{
    CarModel& car = BuildCar(stage, "Kitsune", 1, 0);
    const Spotlight& lamps = car.lightBlinker->spotlights[1];
    // Lets the lamps finish rising, so that the first switch in the loop, to off, is a real
    // movement.
    engine.RunSeconds(1);
    EXPECT_NEAR(PitchOf(*lamps.popUpPivot), lamps.targetAngle.x, 0.1f);

    // With the scale at 0 game time stands still, so the lamps can reach their angle only on a
    // clock that ignores the scale.
    Time::SetScale(0);
    for (const bool on : {false, true}) {
        car.lightBlinker->Blink(on);
        engine.RunSeconds(2);
        EXPECT_NEAR(PitchOf(*lamps.popUpPivot), on ? lamps.targetAngle.x : 0, 0.1f);
        EXPECT_EQ(lamps.lights.back()->ActiveSelf(), on);
        // The lamp's mesh stays visible when it is folded down; just the light itself is switched
        // off.
        EXPECT_TRUE(lamps.mesh->IsEnabled());
    }
}

TEST_F(CarVisualsTest, TheWingComesBackToRestEvenAfterAHitFlicker)
{
    CarModel& car = BuildCar(stage, "Ryujin", 0, 0);
    ActiveAeroManager& aero = *car.kitManager->Shown().aero;
    const Object& wing = car.kitManager->Shown().bodykit->Require("spoiler");
    const SpoilerArt& art = *car.data.kits[0].spoiler;
    // Measured before anything moves, as the later heights are compared with it.
    const float rest = wing.LocalPosition().y;

    aero.ToggleHydraulicRearActiveAero(true);
    engine.RunSeconds(1);
    aero.BrakeOn();
    engine.RunSeconds(1);
    EXPECT_NEAR(wing.LocalPosition().y, rest + art.lift, 0.001f);
    EXPECT_NEAR(PitchOf(wing.Require("spoiler_flap")), art.brakeAngle, 0.1f);

    // The flicker comes while the wing is raised. If showing the mesh again took the present
    // height as the new rest, the wing would settle too high by its lift.
    car.kitManager->ToggleMesh();
    car.kitManager->SetMeshVisible();
    aero.BrakeOff();
    aero.ToggleHydraulicRearActiveAero(false);
    engine.RunSeconds(1);
    EXPECT_NEAR(wing.LocalPosition().y, rest, 0.001f);
    EXPECT_NEAR(PitchOf(wing.Require("spoiler_flap")), 0, 0.1f);
}

TEST_F(CarVisualsTest, OnlyTheDetectorFadesARoadsideObject)
{
    auto& mesh = stage.Add<MeshRenderer>(Mesh::GroundQuad(), "smoke");
    auto& fader = stage.Add<MaterialTransparency>();
    int hidden = 0;
    fader.renderers = {mesh};
    fader.OnBeginInvisible = [&hidden] { ++hidden; };
    Object& visitor = Object::Create("Visitor");
    // The wrong tag goes first and must change nothing. The count of 1 after both visits shows
    // that just one of them hid the object; two fades would give 2.
    for (const char* tag : {"Traffic", "Detector"}) {
        visitor.tag = tag;
        fader.TriggerEnter(visitor);
        engine.RunSeconds(0.6f);
    }
    EXPECT_EQ(hidden, 1);
    // Fading works through the alpha of the renderer's own material, and leaving the trigger
    // brings it back to 1.
    EXPECT_EQ(mesh.materials[0]->color.a, 0);

    fader.TriggerExit(visitor);
    engine.RunSeconds(0.6f);
    EXPECT_EQ(mesh.materials[0]->color.a, 1);
}

TEST_F(CarVisualsTest, TheWaitAdapterIsPendingUntilItsTweenEnds)
{
    const WaitForStandardYieldInstruction wait(stage, Tweens::Move(stage, Axis::up, 1));
    const RoutineId waiter = Routines::Start(wait.UntilDone());
    // The tween takes 1 second: at 0.9 the routine must still wait, and at 1.1 it must have ended.
    engine.RunSeconds(0.9f);
    EXPECT_TRUE(waiter.IsRunning());
    engine.RunSeconds(0.2f);
    EXPECT_FALSE(waiter.IsRunning());
}

} // namespace
} // namespace torvask
