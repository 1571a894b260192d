/*
 * Places colliders and bodies in a small scene, runs frames and checks where things end up and
 * which contacts they were told of. PhysicsTest adds Physics to its engine and gives each placed
 * object a ContactLog, which writes down hits, enters and exits in the order they arrive.
 * Velocities and per-frame moves drive the bodies, while the ray test asks Physics directly
 * without running a frame.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

#include <gmock/gmock.h>

namespace torvask {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ContactLog : Component {
    std::vector<std::string> events;
    int stays = 0;

    void CollisionEnter(const Collision& collision) override { events.push_back("hit " + collision.other.name); }
    void TriggerEnter(Object& other) override { events.push_back("enter " + other.name); }
    void TriggerStay(Object&) override { ++stays; }
    void TriggerExit(Object& other) override { events.push_back("exit " + other.name); }
};

class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() { engine.Add<Physics>(); }

    // The position is relative to the parent, if there is one. Each object gets its own log, so
    // both sides of a contact can be checked.
    static Object& Place(const char* name, Vec3 position, Shape shape, bool trigger = false, Object* parent = nullptr)
    {
        Object& object = Object::Create(name, parent);
        object.SetLocalPosition(position);
        object.Add<Collider>(shape, trigger);
        object.Add<ContactLog>();
        return object;
    }
    static RigidBody& Launch(Object& object, Vec3 velocity)
    {
        auto& body = object.Add<RigidBody>();
        body.useGravity = false;
        body.velocity = velocity;
        return body;
    }
    static const std::vector<std::string>& Events(const Object& object) { return object.Get<ContactLog>()->events; }
    // The move is given anew before each frame and comes on top of the body's velocity.
    void Push(RigidBody& body, Vec3 eachFrame, int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            body.Move(eachFrame);
            engine.RunFrame();
        }
    }

    Engine engine;
};

TEST_F(PhysicsTest, SlidingAlongAWallIsOneCollisionAlsoFarFromTheOrigin)
{
    // The wall's near face is at x = 7 - 1 = 6 and the hull reaches 1 to each side, so the car
    // stops at x = 5. At z = 70000 neighbouring floats lie about 0.008 apart, which must not break
    // the contact into several hits.
    const Object& wall = Place("wall", {7, 0, 70000}, BoxShape{{2, 4, 2000}});
    Object& car = Object::Create("car");
    car.SetPosition({0, 0, 70000});
    Place("hull", {}, BoxShape{{2, 1, 4}}, false, &car);
    car.Add<ContactLog>();
    RigidBody& body = Launch(car, {0, 0, 30});

    Push(body, {0.1f, 0, 0}, 120);
    EXPECT_NEAR(car.Position().x, 5, 0.01f);
    EXPECT_NEAR(car.Position().z, 70060, 1);
    // The car has the body but no collider, and still hears of what its child hull hits. The wall
    // is told of the hull, the object that holds the collider.
    EXPECT_THAT(Events(car), ElementsAre("hit wall"));
    EXPECT_THAT(Events(wall), ElementsAre("hit hull"));

    // Ten frames back take the car 1 m off the wall, which ends the contact, so the return is a
    // second hit.
    Push(body, {-0.1f, 0, 0}, 10);
    Push(body, {0.1f, 0, 0}, 20);
    EXPECT_THAT(Events(car), ElementsAre("hit wall", "hit wall"));
}

TEST_F(PhysicsTest, ScrapingAlongABarrierHitsEachPanelOnce)
{
    Place("barrier", {2, 0, 0}, BoxShape{{2, 4, 200}}).Get<Collider>()->panelLength = 5;
    Object& car = Place("car", {0.5f, 0, 1}, BoxShape{});
    // Sixty frames at 12 m/s take the car from z = 1 to 13, past the panels 0 to 5, 5 to 10 and 10
    // to 15: three hits.
    Push(Launch(car, {0, 0, 12}), {0.1f, 0, 0}, 60);
    EXPECT_THAT(Events(car), ElementsAre("hit barrier", "hit barrier", "hit barrier"));
}

TEST_F(PhysicsTest, AFastBodyDoesNotPassThroughAThinWall)
{
    Place("wall", {0, 0, 10}, BoxShape{{10, 10, 0.1f}});
    Object& ball = Place("ball", {}, SphereShape{0.5f});
    // At sixty frames a second this is 5 m a frame, fifty times the wall's thickness. The ball
    // must stop at 10 - 0.05 - 0.5 = 9.45.
    Launch(ball, {0, 0, 300});
    engine.RunSeconds(1);
    EXPECT_NEAR(ball.Position().z, 9.45f, 0.02f);
}

TEST_F(PhysicsTest, ABodyFallsOntoTheGroundUnlessItsHeightIsFrozen)
{
    Place("ground", {0, -1, 0}, BoxShape{{100, 2, 100}});
    Object& falling = Place("falling", {0, 2, 0}, BoxShape{});
    Object& frozen = Place("frozen", {5, 2, 0}, BoxShape{});
    falling.Add<RigidBody>();
    frozen.Add<RigidBody>().freezeHeight = true;
    engine.RunSeconds(2);
    EXPECT_NEAR(falling.Position().y, 0.5f, 0.01f);
    EXPECT_EQ(frozen.Position().y, 2);
    EXPECT_THAT(Events(falling), ElementsAre("hit ground"));
}

TEST_F(PhysicsTest, BodiesShoveOneAnotherOnlyWhileTheirLayersMeet)
{
    Object& pusher = Place("pusher", {}, BoxShape{});
    Object& pushed = Place("pushed", {0, 0, 2}, BoxShape{});
    pushed.layer = 5;
    RigidBody& body = Launch(pusher, {});
    Launch(pushed, {});
    // The boxes are 1 m deep and 2 m apart, so the first metre of these 3 m closes the gap and the
    // rest shoves.
    Push(body, {0, 0, 0.1f}, 30);
    const float shovedTo = pushed.Position().z;
    EXPECT_GT(shovedTo, 2.5f);
    EXPECT_THAT(Events(pushed), ElementsAre("hit pusher"));

    Physics::SetLayersCollide(5, 0, false);
    Push(body, {0, 0, 0.1f}, 30);
    EXPECT_EQ(pushed.Position().z, shovedTo);
    // Starting a box's depth behind, the pusher goes 3 m further, right through the other.
    EXPECT_GT(pusher.Position().z, shovedTo + 1);
}

TEST_F(PhysicsTest, ATriggerOnAChildMeetsSolidsAndOtherTriggersButNotItsOwnBody)
{
    Object& car = Place("car", {}, BoxShape{});
    const Object& sensor = Place("sensor", {}, BoxShape{{6, 1, 1}}, true, &car);
    Launch(car, {0, 0, 10});
    Place("post", {2, 0, 3}, BoxShape{});
    const Object& zone = Place("zone", {-2, 0, 7}, SphereShape{1}, true);
    engine.RunSeconds(1);
    // The sensor spans x from -3 to 3, so it meets the post on the right and the zone on the left,
    // while the car passes between them. It has left the post at z = 4 before it reaches the zone
    // at 5.5.
    EXPECT_THAT(Events(sensor), ElementsAre("enter post", "exit post", "enter zone", "exit zone"));
    EXPECT_THAT(Events(zone), ElementsAre("enter sensor", "exit sensor"));
    EXPECT_GT(sensor.Get<ContactLog>()->stays, 15);
    EXPECT_THAT(Events(car), IsEmpty());
}

TEST_F(PhysicsTest, AColliderSwitchedOffLeavesATriggerAndADestroyedOneIsForgotten)
{
    Object& sensor = Place("sensor", {}, BoxShape{{6, 1, 1}}, true);
    Launch(sensor, {});
    Object& hidden = Place("hidden", {2, 0, 0}, BoxShape{});
    Object& wrecked = Place("wrecked", {-2, 0, 0}, BoxShape{});
    engine.RunFrames(3);
    hidden.Get<Collider>()->SetEnabled(false);
    wrecked.Destroy();
    engine.RunFrames(3);
    // Switching off a collider gives an exit, but a destroyed object gives none.
    EXPECT_THAT(Events(sensor), ElementsAre("enter hidden", "enter wrecked", "exit hidden"));
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderOfItsLayers)
{
    Object& ball = Place("ball", {0, 0, 10}, SphereShape{1}, true);
    // The scale doubles the radius to 2, so the ball's front is at z = 8, as the masked ray finds
    // below.
    ball.SetLocalScale(Vec3(2));
    ball.layer = 3;
    Object& diamond = Place("diamond", {0, 0, 5}, BoxShape{Vec3(2)});
    diamond.SetRotation(Euler(0, 45, 0));

    const auto nearest = Physics::Raycast({}, {0, 0, 7}, 20);
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest->object, &diamond);
    // Turned by 45 degrees, the box shows an edge that lies the square root of 2 before its
    // centre, at about 3.59. The direction's length of 7 must not stretch the distance.
    EXPECT_NEAR(nearest->distance, 5 - std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(Physics::Raycast({}, Axis::forward, 20, MaskOf(3)).value().point.z, 8, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({}, Axis::forward, 3));
    EXPECT_FALSE(Physics::Raycast({}, -Axis::forward, 20));
    // A ray that starts inside a collider hits it at distance 0.
    EXPECT_EQ(Physics::Raycast({0, 0, 5}, Axis::right, 0.1f).value().distance, 0);
}

} // namespace
} // namespace torvask
