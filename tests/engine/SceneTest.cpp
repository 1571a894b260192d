/*
 * Checks the life of objects and components, scene loads, fixed steps, pooling and the maths
 * conventions. Most tests build objects under a fresh engine, run it for some frames or seconds
 * and then look at recorded callbacks, positions or handles. The numbers rest on frames of 1/60 s
 * and steps of 1/50 s, so a frame holds one step or none.
 */
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Model.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>

namespace torvask {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

struct Recorder : Component {
    // Keeps a reference, so the log must outlive the component; the tests declare it before the
    // engine, which is therefore destroyed first.
    explicit Recorder(Calls& log) : calls(log) {}
    void Note(const char* call) { calls.push_back(GetObject().name + "." + call); }
    void Created() override { Note("created"); }
    void Enabled() override { Note("enabled"); }
    void Start() override { Note("start"); }
    void Step() override { Note("step"); }
    void Frame() override { Note("frame"); }
    void LateFrame() override { Note("late"); }
    void Disabled() override { Note("disabled"); }
    void Destroyed() override { Note("destroyed"); }

    Calls& calls;
};

struct Mover : Component {
    // Moves 30 units a second, which makes 0.6 for a step of 0.02 s.
    void Step() override { GetObject().SetPosition(GetObject().Position() + Axis::forward * (30 * Time::Delta())); }
};

TEST(Scene, GivesEachCallbackToEveryObjectBeforeTheNext)
{
    Calls calls;
    Engine engine;
    Scenes::Register("Street", [&] {
        Object::Create("a").Add<Recorder>(calls);
        Object::Create("b").Add<Recorder>(calls);
        EXPECT_TRUE(calls.empty()) << "nothing runs until the whole scene is built";
    });
    engine.RunFrame(); // the first frame is too short for a step
    Scenes::Load("Street");
    engine.RunFrame();
    EXPECT_THAT(calls, ElementsAre("a.created", "a.enabled", "b.created", "b.enabled", "a.start", "b.start", "a.step",
                                   "b.step", "a.frame", "b.frame", "a.late", "b.late"));
}

TEST(Scene, StartsAnInactiveObjectOnlyOnceItIsActiveAndDestroysAtTheEndOfTheFrame)
{
    Calls calls;
    Engine engine;
    Object& parent = Object::Create("parent");
    parent.SetActive(false);
    const Handle<Recorder> recorder = parent.CreateChild("a").Add<Recorder>(calls);
    engine.RunFrames(6);
    EXPECT_TRUE(calls.empty());

    parent.SetActive(true);
    parent.Destroy();
    // Destroy only marks the object: the handle stays good until the frame has run, and the object
    // still gets its start, frame and late calls.
    EXPECT_TRUE(recorder);
    engine.RunFrame();
    // No step is listed: the first six frames add up to 0.1 s, exactly five steps, and the seventh
    // adds less than a whole one.
    EXPECT_THAT(calls,
                ElementsAre("a.created", "a.enabled", "a.start", "a.frame", "a.late", "a.disabled", "a.destroyed"));
    Object::Create("takes the freed slot").Add<Mover>();
    // The old handle must stay empty even when a new object has been created after its target
    // went.
    EXPECT_FALSE(recorder);
}

TEST(Scene, ALoadSparesOnlyWhatIsKept)
{
    Engine engine;
    Scenes::Register("Empty", [] {});
    Object& hub = Object::Create("hub");
    hub.KeepAcrossScenes();
    // Only the root is marked as kept, and its child has to survive with it.
    const Handle<Object> menu = hub.CreateChild("menu");
    const Handle<Object> car = Object::Create("car");
    Scenes::Load("Empty");
    engine.RunFrame();
    EXPECT_TRUE(menu);
    EXPECT_FALSE(car);
}

TEST(Scene, ALoadForgetsTheModelsThatNothingKeptDraws)
{
    Engine engine;
    Scenes::Register("Empty", [] {});
    const auto meshOf = [](const std::string& path) { return Model::Load(path).root.children.at(0).mesh; };
    Object& hub = Object::Create("hub");
    hub.KeepAcrossScenes();
    SpawnModel("models/pickups/blitz.glb", &hub);
    SpawnModel("models/pickups/credit.glb");
    // Weak pointers, so that the test itself does not keep either mesh alive through the load; the
    // shared pointer from meshOf is gone at the end of the statement.
    const std::weak_ptr<const Mesh> kept = meshOf("models/pickups/blitz.glb");
    const std::weak_ptr<const Mesh> left = meshOf("models/pickups/credit.glb");
    Scenes::Load("Empty");
    engine.RunFrame();
    EXPECT_FALSE(kept.expired());
    EXPECT_TRUE(left.expired());
    EXPECT_EQ(meshOf("models/pickups/blitz.glb"), kept.lock());
    EXPECT_NE(meshOf("models/pickups/credit.glb"), nullptr);
}

TEST(Scene, StepsFollowTheTimeScaleAndStopAtZero)
{
    for (const float scale : {1.0f, 0.5f, 0.0f}) {
        Engine engine;
        Object& car = Object::Create("car");
        car.Add<Mover>();
        Time::SetScale(scale);
        engine.RunSeconds(1);
        // Half speed does not mean fewer steps: there are still 50 in the second, but each has a
        // delta of 0.01 s, so the car moves 50 * 0.01 * 30 = 15.
        EXPECT_EQ(Time::StepCount(), scale > 0 ? 50 : 0);
        EXPECT_NEAR(car.Position().z, 30 * scale, 1e-3);
    }
}

TEST(Scene, WhatMovesInStepsIsDrawnMovingEvenlyEveryFrame)
{
    Engine engine;
    Object& car = Object::Create("car");
    car.Add<Mover>();
    const Object& wheel = car.CreateChild("wheel");
    // Lets the drawn motion get going before it is measured.
    engine.RunFrames(3);
    for (int frame = 0; frame < 13; ++frame) {
        const double before = wheel.Drawn().position.z;
        engine.RunFrame();
        // Steps alone would move the car by 0.6 in some frames and by nothing in others. The drawn
        // position has to spread this to 30 / 60 = 0.5 in each frame, for a child as well as for
        // what moves. Steps and frames line up again every six frames, so 13 frames cover the
        // pattern twice.
        EXPECT_NEAR(wheel.Drawn().position.z - before, 0.5, 1e-4) << "frame " << frame;
    }
}

TEST(Scene, APoolHandsReturnedObjectsOutAgainAndCullsASurplus)
{
    Engine engine;
    ObjectPool& pool = ObjectPool::Create("Traffic");
    const int van = pool.AddTemplate(
        "van", [](Object&) {}, 1);
    Object& first = pool.Spawn(van, {});
    pool.Despawn(first);
    // Returning an object twice must not list it twice, or the two spawns below would both hand
    // out the same van.
    pool.Despawn(first);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(&pool.Spawn(van, {}), &first);
    EXPECT_NE(&pool.Spawn(van, {}), &first);

    for (int i = 2; i < 48; ++i)
        pool.Spawn(van, {});
    pool.DespawnAll();
    engine.RunSeconds(5.5f);
    // With 48 vans returned, five have gone after 5.5 s. Another 20 s take only three more, as the
    // culling stops at 40.
    EXPECT_EQ(pool.GetObject().Children().size(), 43u);
    engine.RunSeconds(20);
    EXPECT_EQ(pool.GetObject().Children().size(), 40u);
}

TEST(Math, FollowsTheGamesConventions)
{
    EXPECT_NEAR((Euler(0, 90, 0) * Axis::forward).x, 1, 1e-6) << "positive yaw turns right";
    EXPECT_LT(glm::distance(EulerAngles(Euler(-20, -30, 40)), Vec3(340, 330, 40)), 1e-3);
    EXPECT_LT(glm::distance(LookRotation({1, 2, 3}) * Axis::forward, Normalized({1, 2, 3})), 1e-5);
    // Taken as it is, the target gives y = 1 and w = 1 halfway, which normalises to 0.707;
    // normalised beforehand it would give about 0.53.
    EXPECT_NEAR(Lerp(Quat(), QuatXYZW(0, 2, 0, 1), 0.5f).y, std::sqrt(0.5f), 1e-6) << "the target is taken as it is";
    // Halves go to the even neighbour: 42.5 down, 43.5 up.
    EXPECT_EQ(RoundToInt(42.5f), 42);
    EXPECT_EQ(RoundToInt(43.5f), 44);
}

} // namespace
} // namespace torvask
