/*
 * Runs the road of a race in an engine whose time the tests advance themselves, and checks its
 * pieces, bends, traffic, pickups and backdrop. The fixture builds the engine, then a hub and a
 * player on inactive objects, which the road code reads for race state and position. A test sets
 * up a bare road or a whole street, moves the player by hand and runs the engine a little so that
 * the road can react. Changes to the hub or the player must therefore be followed by some engine
 * time before anything is checked.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "hub/GameManager.h"
#include "race/RaceLayers.h"
#include "race/driving/PlayerHandler.h"
#include "race/flow/RaceManager.h"
#include "race/road/CollectableSpawner.h"
#include "race/road/CurvedHandler.h"
#include "race/road/RaceMapData.h"
#include "race/road/RaceStreet.h"
#include "race/road/RoadGenerator.h"
#include "race/road/RoadSpawner.h"
#include "race/road/RoadsideMotion.h"
#include "race/road/SpawnRules.h"
#include "race/road/Traffic.h"
#include "race/road/TrafficSpawner.h"
#include "race/scoring/PlayerScoreSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace torvask {
namespace {

using testing::_;
using testing::ElementsAre;

TEST(RoadBendTest, AnnouncesOnlyChangesThatOutweighTheCurrentBend)
{
    using enum RaceDirection;
    // The strength follows the change and not the target: 4 from 0 is hard, 4 from 1 only medium.
    // Positive values bend left. 4 from 3 is still a left bend, but a change of 1 is too small to
    // announce.
    const struct {
        float target, current;
        RaceDirection expected;
    } cases[] = {{4, 0, HardLeft},    {4, 1, MediumLeft},     {2, 0, EasyLeft}, {-4, 0, HardRight},
                 {0, 3, MediumRight}, {-2, -0.5f, EasyRight}, {4, 3, Straight}, {-4, -3, Straight}};
    for (const auto& [target, current, expected] : cases)
        EXPECT_EQ(AnnouncedDirection(target, current, Straight), expected) << target << " from " << current;
}

TEST(SpawnRulesTest, EachKindOfRaceGetsItsOwnThings)
{
    using enum RaceType;
    // The orders are requests that the race type can overrule: a Tutorial drops both traffic and
    // blitz, and a Touge drops its traffic. In the last Duel row the completed race gets a supply
    // drop and loses the blitz it asked for.
    const struct {
        RoadOrders orders;
        SpawnPlan expected;
    } cases[] = {
        {{.race = Tutorial, .spawnTraffic = true, .spawnBlitz = true}, {.debris = true}},
        {{.race = Touge, .spawnTraffic = true}, {.credit = true}},
        {{.race = Endless, .racePointType = RacePointType::DriftRun, .allowSupplyDrop = true}, {.traffic = true}},
        {{.race = Duel, .spawnTraffic = true, .spawnBlitz = true}, {.credit = true, .blitz = true, .traffic = true}},
        {{.race = Duel, .spawnBlitz = true, .raceIsCompleted = true, .allowSupplyDrop = true},
         {.credit = true, .supplyDrop = true}},
    };
    for (const auto& [orders, expected] : cases)
        EXPECT_EQ(PlanSpawns(orders), expected) << static_cast<int>(orders.race);

    EXPECT_EQ(TrafficInterval({.race = Endless, .difficulty = Difficulty::Easy}), Vec2(4, 6));
    EXPECT_EQ(PickupLane(CurvedDirection::Left, 4.5f), Vec2(-4.5f, -2));
    // The lesson's debris lies out of the car's way, and on the road.
    EXPECT_EQ(DebrisLane(0, 4.5f), Vec2(2.5f, 4));
    // The band runs from 2.5 to 4.5 away from the car, towards the roomier side: 1 - 4.5 = -3.5 to
    // 1 - 2.5 = -1.5. For a car at 0 the far end is held at 4, half a unit inside the road's edge.
    EXPECT_EQ(DebrisLane(1, 4.5f), Vec2(-3.5f, -1.5f));
    EXPECT_EQ(DebrisLane(-3, 4.5f), Vec2(-0.5f, 1.5f));
    EXPECT_EQ(DebrisLane(3.5f, 4.5f), Vec2(-1, 1));
    EXPECT_FALSE(SupplyDropComes(0.5f, 0));
    EXPECT_TRUE(SupplyDropComes(0.5f, 0.1f));
}

// The hub and the player's components sit on objects that are switched off: only the street runs.
class RoadTest : public testing::Test {
protected:
    RoadTest()
    {
        engine.Add<Physics>();
        hub.raceManager = &hub.GetObject().Add<RaceManager>();
        hub.playerHandler = &player.Add<PlayerHandler>();
        hub.playerHandler->scoreSystem = &player.Add<PlayerScoreSystem>();
        // The backdrop test depends on this value for its distances.
        hub.playerHandler->topSpeed = 40;
    }

    static Object& Dormant(std::string name)
    {
        // Switched off before it is returned, so the components that callers add land on an object
        // that is already inactive.
        Object& object = Object::Create(std::move(name));
        object.SetActive(false);
        return object;
    }

    // Lays five empty pieces of 50 units, named after their chunks, and sets spawn delays far
    // longer than these tests run. The settings are a copy, so a caller's own themes and chunks
    // stay as they were.
    RoadSpawner& BareRoad(RoadSettings settings)
    {
        settings.lenght = 50;
        settings.roadAmmount = 5;
        settings.delaySpawn = settings.minInterval = settings.maxInterval = 1000;
        auto& road =
            Object::Create("Road").Add<RoadSpawner>(settings, RoadOrders{}, [](Object&, const std::string&) {});
        engine.RunSeconds(0.1f);
        return road;
    }

    Object& Street(RaceType race, std::string_view scene = "Expressway")
    {
        // BuildRaceStreet is given only the scene, so the race type has to be on the hub before
        // the call.
        hub.raceManager->raceType = race;
        Object& road = BuildRaceStreet(scene).GetObject();
        engine.RunSeconds(0.1f);
        return road;
    }

    // Jumps straight to z and then gives the road a tenth of a second to respond. Calling it again
    // with the same z just lets time pass.
    void DriveTo(float z)
    {
        player.SetPosition({0, 0, z});
        engine.RunSeconds(0.1f);
    }

    // Lists the pieces from rear to front as name plus rounded z, so chunk "a" at 50 reads "a50".
    static std::vector<std::string> Layout(const RoadSpawner& road)
    {
        std::vector<std::string> pieces;
        for (const Handle<Object>& piece : road.activeRoad())
            pieces.push_back(piece->name + std::to_string(RoundToInt(piece->Position().z)));
        return pieces;
    }

    // Must stay above the two references: members are initialised in order of declaration, and
    // those create their objects in the engine's world.
    Engine engine;
    GameManager& hub = Dormant("Hub").Add<GameManager>();
    Object& player = Dormant("Player");
};

TEST_F(RoadTest, RecyclesOncePastTheSafeZoneAndNeverRepeatsAPiece)
{
    RoadSettings settings;
    // With two chunks and no repeats, each piece after the first has one possible successor, which
    // makes the layout predictable.
    settings.chunks = {"a", "b"};
    const RoadSpawner& road = BareRoad(settings);
    DriveTo(110);
    EXPECT_THAT(Layout(road), ElementsAre("b0", "a50", "b100", "a150", "b200"));
    // The rear piece starts at 0 and goes once the player is more than 110 past that point. At
    // exactly 110 it stays.
    DriveTo(110.5f);
    EXPECT_THAT(Layout(road), ElementsAre("a50", "b100", "a150", "b200", "a250"));
}

TEST_F(RoadTest, ChangesThemeThroughAPairOfGatesAndTrimsThemAtTheNextChange)
{
    RoadSettings settings;
    settings.roadSpawnerType = RoadSpawnerType::Variation;
    settings.themes[0] = {{"open"}, "on", "off"};
    settings.themes[1] = {{"tube"}, "in", "out"};
    RoadSpawner& road = BareRoad(settings);
    // The test accepts either starting theme. The flag picks the matching entry, false for
    // themes[0] and true for themes[1], and the behaviour is then flipped to force a change.
    const bool inTunnel = road.roadBehavior == BehaviorRoad::Tunnel;
    const BehaviorRoad first =
        std::exchange(road.roadBehavior, inTunnel ? BehaviorRoad::Straight : BehaviorRoad::Tunnel);
    const RoadTheme& from = settings.themes[inTunnel];
    const RoadTheme& to = settings.themes[!inTunnel];

    DriveTo(0);
    // The exit and entry gates are added in front of the five pieces, so the road grows to seven.
    EXPECT_THAT(Layout(road),
                ElementsAre(from.enter + "0", _, _, _, from.pieces[0] + "200", from.exit + "250", to.enter + "300"));
    DriveTo(211);
    EXPECT_EQ(Layout(road).back(), to.pieces[0] + "350");
    road.roadBehavior = first;
    DriveTo(211);
    // Seven pieces again, from 150 to 450, so extra pieces do not pile up with each change. Those
    // at 0, 50 and 100 are gone, as 211 is more than 110 past each.
    EXPECT_THAT(Layout(road), ElementsAre(from.pieces[0] + "150", _, _, _, _, to.exit + "400", from.enter + "450"));
}

TEST_F(RoadTest, BendsByDifficultyAndStraightensWhenIdle)
{
    auto& bends = Object::Create("Bends").Add<CurvedHandler>(BendSettings{}, RoadSpawnerType::Chunk, RaceType::Duel,
                                                             Difficulty::Hard);
    // The set sorts and drops duplicates, so the check below demands exactly these seven targets
    // over the 200 seconds.
    std::set<float> targets;
    float widest = 0;
    for (int second = 0; second < 200; ++second) {
        engine.RunSeconds(1);
        targets.insert(bends.newHorizontal);
        widest = std::max(widest, std::abs(bends.currentHorizontal()));
    }
    EXPECT_THAT(targets, ElementsAre(-25, -15, -10, 0, 10, 15, 25));
    EXPECT_GT(widest, 2);

    hub.CState = CurvedHandlerState::Idle;
    engine.RunSeconds(40);
    EXPECT_EQ(bends.Direction(), CurvedDirection::None);
}

TEST_F(RoadTest, TrafficLandsUnseenCreepsVanishesWhenHitAndComesBackWhole)
{
    Object& road = Street(RaceType::Touge);
    road.Get<TrafficSpawner>()->SpawnTraffic({2, 1.5f, 150});
    Object& car = *road.Get<RaceMapData>()->traffic;
    const Object& look = *car.Children().front();
    // The model is kept at zero scale while the car drops from 1.5. The loop ends at the first
    // step that shows it, when it must already be on the ground.
    while (look.LocalScale().x == 0)
        engine.RunSeconds(0.02f);
    EXPECT_NEAR(car.Position().y, 0, 0.05f);

    engine.RunSeconds(2);
    const float settledZ = car.Position().z;
    engine.RunSeconds(2);
    // Two units in two seconds: the car creeps forward at about 1 unit per second.
    EXPECT_NEAR(car.Position().z - settledZ, 2, 0.05f);

    car.Get<Traffic>()->DisableCollision();
    engine.RunSeconds(0.1f);
    EXPECT_TRUE(LiveTraffic().empty());
    EXPECT_FALSE(car.Get<Collider>()->IsLive());

    DriveTo(200);
    EXPECT_FALSE(car.ActiveSelf());
    // A spawn may take a different car from the pool, so this repeats until the one that was hit
    // returns. Each try is placed 10 units further on.
    for (int attempt = 0; attempt < 50 && !car.ActiveSelf(); ++attempt)
        road.Get<TrafficSpawner>()->SpawnTraffic({0, 1.5f, 300.0f + 10 * static_cast<float>(attempt)});
    EXPECT_TRUE(car.Get<Collider>()->IsLive() && car.GetInChildren<MeshRenderer>()->IsLive());
}

TEST_F(RoadTest, TheRivalPassesThroughTrafficForASecondEvenIfTheCarIsTakenBack)
{
    Object& road = Street(RaceType::Touge);
    road.Get<TrafficSpawner>()->SpawnTraffic({0, 1.5f, 10});
    road.Get<RaceMapData>()->traffic->Get<Traffic>()->DisableCollisionTemprorary();
    // Leaves the car 50 units behind, so it is taken back while the second is still running. The
    // layer setting is shared by all traffic, so it must be restored even without that car.
    DriveTo(60);
    EXPECT_FALSE(Physics::LayersCollide(RaceLayer::traffic, RaceLayer::rival));
    engine.RunSeconds(1);
    EXPECT_TRUE(Physics::LayersCollide(RaceLayer::traffic, RaceLayer::rival));
}

TEST_F(RoadTest, APickupPaysOnceEachTimeItIsHandedOut)
{
    CollectableSpawner& spawner = *Street(RaceType::Duel).Get<CollectableSpawner>();
    // Stands in for the player's car, since the fixture's player is inactive and cannot touch
    // anything.
    Object& bumper = Object::Create("Bumper");
    bumper.tag = RaceTag::player;
    bumper.layer = RaceLayer::player;
    bumper.Add<RigidBody>().useGravity = false;
    bumper.Add<Collider>(BoxShape{{1, 1, 1}, {0, 0.6f, 0}});
    const auto driveThrough = [&](float z) {
        // Stops before, on and after the spot with engine time at each, so that every pass makes a
        // fresh contact.
        for (const float offset : {-10.0f, 0.0f, 10.0f}) {
            bumper.SetPosition({0, 0, z + offset});
            engine.RunSeconds(0.1f);
        }
    };
    const PlayerScoreSystem& score = *hub.playerHandler->scoreSystem;

    spawner.SpawnSupplyDrop({0, 1.5f, 20}, SupplyDropType::Epic);
    driveThrough(20);
    driveThrough(20);
    EXPECT_EQ(score.supplyDropBox, 1);
    EXPECT_TRUE(hub.raceManager->gainDrop);
    EXPECT_EQ(hub.raceManager->dropType, SupplyDropType::Epic);
    EXPECT_TRUE(LivePickups().empty());

    // Moves the player past the spent pickup before the next one is requested. The second drop
    // must pay again, which a leftover collected state would prevent.
    DriveTo(60);
    spawner.SpawnSupplyDrop({0, 1.5f, 90}, SupplyDropType::Rare);
    driveThrough(90);
    EXPECT_EQ(score.supplyDropBox, 2);
}

TEST_F(RoadTest, SpawningStopsWithTheRace)
{
    Street(RaceType::Endless);
    engine.RunSeconds(17);
    hub.RState = RaceState::RaceEnd;
    engine.RunSeconds(30);
    // One car and not zero: the end of the race stops new spawns but leaves the car already out.
    EXPECT_EQ(LiveTraffic().size(), 1u);
}

TEST_F(RoadTest, EverySceneHasItsRoadInViewToTheFogAndWallsAlongIt)
{
    for (const std::string& scene : RaceSceneNames()) {
        // The previous scene left the player near 400, and the new street has to start from 0.
        player.SetPosition({});
        const RoadSpawner& road = *Street(RaceType::Duel, scene).Get<RoadSpawner>();
        for (float z = 0; z < 400; z += 4) {
            DriveTo(z);
            const float fogEnd = z + Environment::Active().fogEnd;
            ASSERT_GE(road.activeRoad().back()->Position().z + 60, fogEnd) << scene;
            for (const Handle<Object>& piece : road.activeRoad()) {
                const bool inView = piece->Position().z > z - 100 && piece->Position().z < fogEnd;
                ASSERT_TRUE(!inView || piece->Require("roadside").Get<MeshRenderer>()->IsLive()) << piece->name;
            }
        }
        // The ray starts at the middle of the road and sees only the border layer, so its length
        // is the distance to the wall.
        const auto wall = Physics::Raycast({0, 0.5f, 400}, Axis::right, 20, MaskOf(RaceLayer::border));
        ASSERT_TRUE(wall);
        EXPECT_NEAR(wall->distance, roadHalfWidth, 0.01f);
        road.GetObject().Destroy();
        // The pools are found by name, so the old ones must go, with engine time to take effect,
        // before the next scene makes its own.
        for (const char* pool : {"Roads", "Traffic", "Collectables"})
            ObjectPool::Find(pool)->GetObject().Destroy();
        engine.RunSeconds(0.1f);
    }
}

TEST_F(RoadTest, HalfAnHourMakesNoNewObjects)
{
    Street(RaceType::Endless);
    const std::size_t objects = Engine::Get<World>().ObjectCount();
    // 18000 steps of a tenth of a second are 1800 seconds, at 3 units a step or 30 units per
    // second.
    for (int tenth = 1; tenth <= 18000; ++tenth)
        DriveTo(static_cast<float>(tenth) * 3);
    EXPECT_EQ(Engine::Get<World>().ObjectCount(), objects);
    ASSERT_FALSE(LiveTraffic().empty());
    EXPECT_GT(LiveTraffic().front().z, player.Position().z - 40);
}

TEST_F(RoadTest, TheBackdropFallsBehindAFasterCarAndCatchesUpAtTopSpeed)
{
    Object& backdrop = Object::Create("Backdrop");
    backdrop.SetPosition({5, 20, 100});
    backdrop.Add<BackgroundHandler>().distance = 100;
    engine.RunSeconds(0.5f);
    EXPECT_EQ(backdrop.Position(), Vec3(5, 20, 100));

    player.SetPosition({0, 0, 80}); // twice the top speed for a second
    engine.RunSeconds(1);
    // The backdrop now belongs at 80 + 100 = 180 but moves at no more than 40 per second, so it
    // reaches 140 after one second. Another second would do, and the extra half shows that it
    // stops exactly there.
    EXPECT_NEAR(backdrop.Position().z, 140, 1);
    engine.RunSeconds(1.5f);
    EXPECT_EQ(backdrop.Position(), Vec3(5, 20, 180));
}

TEST_F(RoadTest, TheSimpleGeneratorMovesItsRearmostChunkToTheFront)
{
    Object& runner = Object::Create("Runner");
    // The generator is not handed the runner, so the tag is the only link between them.
    runner.tag = "player";
    Object& road = Object::Create("Road");
    road.Add<RoadGenerator>(std::vector<ObjectPool::Factory>{[](Object&) {}}, 40.0f);
    runner.SetPosition({0, 0, 31});
    engine.RunSeconds(0.1f);

    std::vector<float> shown;
    for (const Object* chunk : road.Children())
        if (chunk->ActiveSelf())
            shown.push_back(chunk->Position().z);
    EXPECT_THAT(shown, ElementsAre(40, 80, 120));
    // The first child was at 0 and now stands at 280, behind the chunk at 240. It keeps its place
    // among the children but is inactive, so it is missing from the list above.
    EXPECT_EQ(road.Children().front()->Position().z, 280);
}

} // namespace
} // namespace torvask
