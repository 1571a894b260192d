// The player's car and the rival in a real race scene, put into the situations that are hard to reach by driving.
#include "cars/Road.h"
#include "data/User.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/View.h"
#include "engine/render/WorldBend.h"
#include "engine/scene/Object.h"
#include "engine/scene/ObjectPool.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "hub/HubTest.h"
#include "race/RaceContext.h"
#include "race/camera/CameraShakeHandler.h"
#include "race/camera/DriftCamera.h"
#include "race/driving/CarEffects.h"
#include "race/driving/CarEngine.h"
#include "race/driving/CarRig.h"
#include "race/driving/PlayerHandler.h"
#include "race/flow/Positioning.h"
#include "race/hud/HudManager.h"
#include "race/rival/RivalAI.h"
#include "race/rival/RivalCar.h"
#include "race/road/CurvedHandler.h"
#include "race/road/RaceMapData.h"
#include "race/road/RoadSpawner.h"
#include "race/road/TrafficSpawner.h"
#include "race/scoring/ComboSensor.h"
#include "race/scoring/PlayerScoreSystem.h"
#include "worldmap/WorldMapHandler.h"

namespace torvask {
namespace {

// Where a body of that size is drawn, seen from above.
Footprint Drawn(const Object& body, Vec3 size)
{
    return Footprint{.middle = {body.Position().x, body.Position().z},
                     .half = Vec2(size.x, size.z) / 2.0f,
                     .yaw = EulerAngles(body.Rotation()).y};
}

float YawOf(const Object& object)
{
    return DeltaAngle(0, EulerAngles(object.Rotation()).y);
}

class RaceCarTest : public HubTest {
protected:
    // A duel on an empty road that never bends.
    void SetUp() override
    {
        HubTest::SetUp();
        hub->worldMap->Select(*hub->worldMap->FindRacePoint("Point 1-1B"));
        hub->worldMap->Race();
        for (int frame = 0; frame < 2000 && !RaceIsOn(); ++frame)
            game.RunFrame();
        ASSERT_TRUE(RaceIsOn());
        car = hub->playerHandler;
        score = car->scoreSystem;
        rival = hub->rivalHandler;
        PlaceRival({3, 0, 200});
        Cruise(5);
    }

    void Cruise(float seconds)
    {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            hub->CState = CurvedHandlerState::Idle;
            game.RunFrame();
        }
    }

    // Holds a drift while something keeps the car in its lane.
    void DriftFor(float seconds)
    {
        Input& input = Engine::Get<Input>();
        input.FeedTouch(0, Input::FingerAction::Down, {1100, 400});
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            car->carEngine->sideways = 0;
            Cruise(Time::frameSeconds);
            KeepInLane();
        }
        input.FeedTouch(0, Input::FingerAction::Up, {1100, 400});
        for (int frame = 0; frame < 60 && score->timerHide == 0; ++frame) {
            car->carEngine->sideways = 0;
            Cruise(Time::frameSeconds);
        }
    }

    void KeepInLane()
    {
        Object& root = car->GetObject();
        root.SetPosition({-1.5f, root.Position().y, root.Position().z});
    }

    void PlaceRival(Vec3 fromPlayer) { hub->rivalCar->SetPosition(car->GetObject().Position() + fromPlayer); }

    PlayerHandler* car = nullptr;
    PlayerScoreSystem* score = nullptr;
    RivalAI* rival = nullptr;
};

TEST_F(RaceCarTest, AChainOutlivesAShortPauseAndDrainsAfterALongOne)
{
    DriftFor(4);
    const int base = score->bufferedDriftScore;
    EXPECT_EQ(score->driftMultiplier, 2);
    Cruise(1.3f);
    DriftFor(2);
    EXPECT_EQ(score->driftMultiplier, 3);
    EXPECT_EQ(score->chainedDrift, score->driftScore - base);

    Cruise(15);
    EXPECT_EQ(score->driftMultiplier, 1);
    EXPECT_TRUE(score->breakDrift);
    EXPECT_EQ(score->bufferedDriftScore, score->driftScore);
}

TEST_F(RaceCarTest, BonusesStackAndAWallBreaksTheChainAndSlowsTheCar)
{
    DriftFor(4);
    const int before = score->driftScore;
    score->SetBonusScore(2000);
    score->SetBonusScore(2000);
    EXPECT_EQ(score->driftScore, before + 2000 + 4000);

    // Steered into the wall: each panel it scrapes along slows it.
    for (int frame = 0; frame < 2 * 60; ++frame) {
        car->carEngine->sideways = -9;
        Cruise(Time::frameSeconds);
    }
    EXPECT_EQ(score->driftMultiplier, 1);
    EXPECT_EQ(score->bonusScore, 0);
    EXPECT_GT(car->GetObject().Position().x, -6);
    EXPECT_LT(car->accel, 0.6f * car->topSpeed);
    EXPECT_FALSE(car->isHitSomething);
}

// The car drifts on over the line and clips a bonus after it: the result, and so its credit line, counts only what was
// scored until the race was decided.
TEST_F(RaceCarTest, NothingIsScoredOnceTheRaceIsDecided)
{
    Input& input = Engine::Get<Input>();
    const auto drift = [&](float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            car->carEngine->sideways = 0;
            Cruise(Time::frameSeconds);
            KeepInLane();
        }
    };
    input.FeedTouch(0, Input::FingerAction::Down, {1100, 400});
    drift(3);
    hub->hudManager->positioning->PlayWin();
    const int decided = score->driftScore;
    ASSERT_GT(decided, 0);
    drift(0.3f);
    score->SetBonusScore(2000);
    drift(0.5f);
    input.FeedTouch(0, Input::FingerAction::Up, {1100, 400});
    Cruise(0.5f);

    EXPECT_EQ(score->driftScore, decided);
    EXPECT_EQ(PlayerRecord().longestDrift, decided) << "the result counts it";
}

// Held hard toward a wall, the pose would swing the nose through it: the body shows less of the pose there, and a
// fast drift shows less of it than a slow one anywhere.
TEST_F(RaceCarTest, TheBodyShowsLessOfAFastPoseAndNoCornerPassesAWall)
{
    const Vec3 half = car->effects->look.size / 2.0f;
    const Object& chassis = *car->carBody->Parent();
    Engine::Get<Input>().FeedTouch(0, Input::FingerAction::Down, {1100, 400});
    for (const float x : {-1.5f, 4.2f}) {
        float widest = 0;
        for (int frame = 0; frame < 120; ++frame) {
            car->carEngine->sideways = 0;
            Cruise(Time::frameSeconds);
            Object& root = car->GetObject();
            root.SetPosition({x, root.Position().y, root.Position().z});
            for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
                const Vec3 at = chassis.Position() + chassis.Rotation() * Vec3(corner.x * half.x, 0, corner.y * half.z);
                widest = std::max(widest, std::abs(at.x));
            }
        }
        const float pose = DeltaAngle(0, EulerAngles(car->pivot->Rotation()).y);
        const float shown = DeltaAngle(0, EulerAngles(chassis.Rotation()).y);
        EXPECT_GT(pose, 30) << x;
        EXPECT_GT(shown, 5) << x;
        EXPECT_LT(shown, 0.9f * pose) << x;
        EXPECT_LE(widest, 6.0f) << x;
    }
}

// Slow, as in a brake drift, the widest pose would stand the car broadside across the road: the body keeps to a slide.
TEST_F(RaceCarTest, ASlowDriftIsASlideNotABroadside)
{
    constexpr float widestPose = 0.85f; // the clamp of the pose, as a quaternion's y
    const Object& chassis = *car->carBody->Parent();
    Engine::Get<Input>().FeedTouch(0, Input::FingerAction::Down, {Input::ScreenSize().x - 1, 400});
    for (int frame = 0; frame < 120; ++frame) {
        car->carEngine->sideways = 0;
        car->accel = 0.2f * car->topSpeed;
        car->pivot->SetLocalRotation(glm::normalize(QuatXYZW(0, widestPose, 0, 1)));
        Cruise(Time::frameSeconds);
        Object& root = car->GetObject();
        root.SetPosition({0, root.Position().y, root.Position().z});
    }
    const float pose = DeltaAngle(0, EulerAngles(car->pivot->Rotation()).y);
    const float shown = DeltaAngle(0, EulerAngles(chassis.Rotation()).y);
    EXPECT_GT(pose, 75);
    EXPECT_GT(shown, 40);
    EXPECT_LT(shown, 60);
}

// A car in the next lane lies in the way of the swinging tail or nose: the body shows less of the pose while it is
// there, and its whole share again once it has gone. No part of either body passes into the other.
TEST_F(RaceCarTest, NoCornerOfTheDriftPosePassesIntoACarAlongside)
{
    struct Alongside {
        const char* what;
        bool isRival;
        Vec2 offset; // across and along the road, from the player's car
    };
    const Alongside cases[] = {{"traffic by the tail", false, {-2.5f, -1.5f}},
                               {"traffic by the nose", false, {2.3f, 2.5f}},
                               {"the rival by the tail", true, {-2.5f, -1}}};
    TrafficSpawner& traffic = *hub->mapData->roadSpawner->GetObject().Get<TrafficSpawner>();
    const Object& chassis = *car->carBody->Parent();
    Input& input = Engine::Get<Input>();
    for (const Alongside& other : cases) {
        SCOPED_TRACE(other.what);
        Object* beside = hub->rivalCar;
        const Object* besideBody = &rival->shownPose->GetObject();
        Vec3 besideSize = rival->effects->look.size;
        if (!other.isRival) {
            traffic.SpawnTraffic(car->GetObject().Position() + Vec3(other.offset.x, 0, other.offset.y));
            beside = ObjectPool::Find(TrafficSpawner::poolName)->SpawnedObjects().back().Get();
            besideBody = beside;
            besideSize = std::get<BoxShape>(beside->Get<Collider>()->shape).size;
        }
        input.FeedTouch(0, Input::FingerAction::Down, {1100, 400});
        for (int frame = 0; frame < 120; ++frame) {
            car->carEngine->sideways = 0;
            Object& root = car->GetObject();
            root.SetPosition({0, root.Position().y, root.Position().z});
            beside->SetPosition({other.offset.x, root.Position().y, root.Position().z + other.offset.y});
            Cruise(Time::frameSeconds);
            ASSERT_FALSE(Meet(Drawn(chassis, car->effects->look.size), Drawn(*besideBody, besideSize), 0))
                << "frame " << frame << ", the body at " << YawOf(chassis) << " degrees";
        }
        const float pose = YawOf(*car->pivot);
        EXPECT_GT(pose, 30);
        EXPECT_LT(YawOf(chassis), 0.4f * pose) << "it gives way";
        EXPECT_FALSE(car->isHitSomething);

        beside->SetPosition(beside->Position() + Vec3(0, 0, 300));
        Cruise(Time::frameSeconds * 2);
        EXPECT_GT(YawOf(chassis), 0.55f * YawOf(*car->pivot)) << "and takes it back";
        input.FeedTouch(0, Input::FingerAction::Up, {1100, 400});
        Cruise(2);
    }
}

// Braking for traffic, the rival swerves: its body swings out on an open road, less by a wall and beside the player's
// car, and no corner of it passes into either. The swerve is only drawn: the hull keeps straight.
TEST_F(RaceCarTest, TheRivalsBrakingSwerveGivesWayToWallsAndCars)
{
    struct Place {
        const char* what;
        float x;
        bool playerAlongside;
        float fewestDegrees;
        float mostDegrees;
    };
    const Place places[] = {{"the open road", 0, false, 35, 46},
                            {"by the wall", 4.5f, false, 0, 20},
                            {"beside the player", -0.5f, true, 0, 20}};
    const Object& body = *rival->shownPose->GetObject().Find("Body"); // the model, as drawn
    const Vec3 half = rival->effects->look.size / 2.0f;
    const Object& playerBody = *car->carBody->Parent();
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        float widest = 0;
        for (int frame = 0; frame < 45; ++frame) {
            Object& root = car->GetObject();
            root.SetPosition({-3, root.Position().y, root.Position().z});
            const Vec3 ahead = place.playerAlongside ? Vec3(0, 0, 1) : Vec3(0, 0, 40);
            hub->rivalCar->SetPosition({place.x, root.Position().y, root.Position().z + ahead.z});
            if (frame == 0)
                rival->Brake();
            Cruise(Time::frameSeconds);
            widest = std::max(widest, std::abs(YawOf(body)));
            ASSERT_NEAR(YawOf(rival->shownPose->GetObject()), 0, 0.5f) << "frame " << frame;
            for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
                const Vec3 at = body.Position() + body.Rotation() * Vec3(corner.x * half.x, 0, corner.y * half.z);
                ASSERT_LE(std::abs(at.x), 6.0f) << "frame " << frame;
            }
            ASSERT_FALSE(Meet(Drawn(body, rival->effects->look.size), Drawn(playerBody, car->effects->look.size), 0))
                << "frame " << frame << ", the rival at " << YawOf(body) << " degrees";
        }
        EXPECT_GE(widest, place.fewestDegrees);
        EXPECT_LE(widest, place.mostDegrees);
        Cruise(1.5f);
        EXPECT_NEAR(YawOf(body), 0, 1) << "and it swings back";
    }
}

TEST_F(RaceCarTest, TheScoreStaysUpBetweenDriftsAndAWallRunsTheLadderDownInRed)
{
    const ui::Widget& hud = ui::Ui::Root().Get("Hud");
    const ui::Widget& ladder = hud.Get("DriftLadder");
    const ui::Widget& box = *hud.Get("Multiplier").Parent();
    DriftFor(4);
    ASSERT_EQ(score->driftMultiplier, 2);
    car->carEngine->sideways = -9;
    for (int frame = 0; frame < 120 && score->driftMultiplier > 1; ++frame)
        Cruise(Time::frameSeconds);
    ASSERT_EQ(score->driftMultiplier, 1);
    EXPECT_EQ(hud.Get("Multiplier").PlainText(), "2x") << "it runs down from where it was";
    EXPECT_TRUE(box.accent.has_value());
    EXPECT_EQ(ladder.alpha, 1);
    Cruise(3);
    EXPECT_EQ(hud.Get("Multiplier").PlainText(), "1x");
    EXPECT_FALSE(box.accent.has_value());
    EXPECT_EQ(hud.Get("DriftScore").alpha, 1);
    EXPECT_EQ(ladder.alpha, 0);
}

TEST_F(RaceCarTest, ThePlayersTotalBrakeLeavesTheRivalsCooldownAlone)
{
    Tweens::Field(*rival, rival->accel, 5, 1).SetId("cooldown");
    car->TotalBrake();
    EXPECT_TRUE(Tweens::IsActive("cooldown"));

    car->allowedToUseNitro = true;
    Cruise(1.1f);
    car->UseNitro();
    EXPECT_FALSE(car->NosIsOn);
    EXPECT_FLOAT_EQ(car->accel, 0.5f * car->topSpeed);
    Cruise(car->brakeDuration + 1);
    car->UseNitro();
    EXPECT_TRUE(car->NosIsOn);
}

TEST_F(RaceCarTest, ThePlayerDraftsBehindTheRivalWhoBoostsOnceOvertaken)
{
    rival->accel = rival->stats.topSpeed = 0.83f * car->topSpeed; // slow enough to catch, but not within two seconds
    PlaceRival({0, 0, 18});
    Cruise(2);
    EXPECT_EQ(car->comboSensor->comboType, ComboType::Drafting);
    EXPECT_GE(score->drafting, 2);
    EXPECT_FALSE(PlayerLeads());

    PlaceRival({4, 0, 2});
    rival->accel = 5;
    Cruise(0.7f);
    EXPECT_TRUE(PlayerLeads());
    EXPECT_TRUE(rival->nosIsOn);
    Cruise(10);
    EXPECT_FALSE(rival->allowedToUseNitro);
    EXPECT_FALSE(car->isHitSomething);
}

TEST_F(RaceCarTest, AProgressiveRivalHasAShareOfThePlayersStatistics)
{
    hub->worldMap->difficulty = Difficulty::Medium;
    const RivalAI& other = SpawnRival({.carId = "Tengu", .type = RivalType::Progressive}, {0, 0, 900});
    Cruise(0.1f);
    EXPECT_FLOAT_EQ(other.stats.topSpeed, 0.875f * car->topSpeed);
    EXPECT_FLOAT_EQ(other.stats.nitroDuration, 0.875f * car->nitroDuration);
}

// A bend has carried the car onto its outer wall. The wall stops the sideways speed that pressed the car there, so a
// drift held into the bend, as the bend asks, takes the car off soon after, as a grip steer does.
TEST_F(RaceCarTest, ADriftHeldIntoTheBendTakesTheCarOffTheOuterWall)
{
    Input& input = Engine::Get<Input>();
    WorldBend& bend = *hub->mapData->curvedHandler->GetObject().Get<WorldBend>();
    const auto frameIn = [&](float horizontal) {
        hub->CState = CurvedHandlerState::Idle;
        bend.horizontal = horizontal;
        game.RunFrame();
    };
    for (const float horizontal : {5.0f, -10.0f}) {
        SCOPED_TRACE(horizontal);
        const float outward = horizontal > 0 ? 1 : -1;
        for (int frame = 0; frame < 4 * 60; ++frame)
            frameIn(horizontal);
        const float atWall = car->GetObject().Position().x * outward;
        ASSERT_GT(atWall, roadHalfWidth - 1.5f);

        const Vec2 inward{horizontal > 0 ? 1 : Input::ScreenSize().x - 1, 400};
        input.FeedTouch(0, Input::FingerAction::Down, inward);
        int frames = 0;
        while (frames < 4 * 60 && car->GetObject().Position().x * outward > atWall - 0.5f) {
            frameIn(horizontal);
            ++frames;
        }
        const bool drifting = car->CarAngleDirection() != CarDirection::Idle;
        input.FeedTouch(0, Input::FingerAction::Up, inward);
        EXPECT_TRUE(drifting);
        EXPECT_LT(frames, 90);

        Object& root = car->GetObject();
        root.SetPosition({0, root.Position().y, root.Position().z});
        car->carEngine->sideways = 0;
        Cruise(1);
    }
}

TEST_F(RaceCarTest, TheAutopilotKeepsOffTheWallsBehindTheResults)
{
    hub->RState = RaceState::Win;
    hub->CState = CurvedHandlerState::Generate;
    car->autopilot = true;
    for (int second = 0; second < 40; ++second) {
        Run(1);
        EXPECT_LT(std::abs(car->GetObject().Position().x), 4);
    }
}

TEST_F(RaceCarTest, TheGroundRayRunsInTheRaceAndACarOffTheRoadScoresNothingAndIsLost)
{
    DriftFor(1);
    EXPECT_TRUE(car->Grounded());
    const int onTheRoad = score->driftScore;
    EXPECT_GT(onTheRoad, 0);

    Object& root = car->GetObject();
    root.SetPosition(root.Position() + Vec3(0, 30, 0));
    root.Teleported();
    DriftFor(1);
    EXPECT_FALSE(car->Grounded());
    EXPECT_EQ(score->driftScore, onTheRoad);
    EXPECT_TRUE(hub->isGameOver);
}

TEST_F(RaceCarTest, ANearMissStreakShowsItsCountAndFeedsTheNitroModestly)
{
    TrafficSpawner& traffic = *hub->mapData->roadSpawner->GetObject().Get<TrafficSpawner>();
    const auto nearMiss = [&] {
        const Vec3 at = car->GetObject().Position();
        traffic.SpawnTraffic({at.x - 3.2f, at.y + 1.5f, at.z + 50}); // the rival keeps to the other side
        const int before = score->nearMissStat;
        for (int frame = 0; frame < 360 && score->nearMissStat == before; ++frame)
            Cruise(Time::frameSeconds);
        EXPECT_EQ(score->nearMissStat, before + 1);
        const float fill = car->BonusNitroFill;
        Cruise(0.3f); // the pop-up grows
        return fill;
    };
    EXPECT_EQ(nearMiss(), 0);
    EXPECT_TRUE(Shows("Near Miss +1"));
    std::vector<float> fills;
    for (int streak = 2; streak <= 6; ++streak) {
        fills.push_back(nearMiss());
        EXPECT_TRUE(Shows("Near Miss +" + std::to_string(streak)));
    }
    EXPECT_GT(fills.front(), 0);
    EXPECT_GT(fills.back(), fills.front());
    EXPECT_LE(fills.back(), 0.1f) << "no more than the usual refill";
    EXPECT_FALSE(car->isHitSomething);

    car->Crash = 1; // as after a traffic hit
    nearMiss();
    EXPECT_TRUE(Shows("Near Miss +1"));
}

TEST_F(RaceCarTest, TheCameraSwingsIntoADriftShakesOnImpactAndBlursAndJittersOnNitro)
{
    DriftCamera& lens = *hub->driftCam;
    const float restingFov = lens.FieldOfView();
    Engine::Get<Input>().FeedTouch(0, Input::FingerAction::Down, {1100, 400});
    for (int frame = 0; frame < 90; ++frame) {
        Cruise(Time::frameSeconds);
        KeepInLane();
    }
    EXPECT_GT(car->PivotYAngle(), 0.1f);
    EXPECT_GT(lens.GetObject().LocalRotation().y, 0.5f * lens.maxRotate) << "it turns into the drift";
    EXPECT_LT(lens.GetObject().LocalPosition().x, -0.5f * lens.rotateRange) << "and slides against it";
    Engine::Get<Input>().FeedTouch(0, Input::FingerAction::Up, {1100, 400});

    CameraShakeHandler& shake = *hub->mapData->camShake;
    shake.Shake(CameraShakeType::Brutal);
    Cruise(0.05f);
    EXPECT_GT(glm::length(shake.pivot->LocalPosition()), 0.05f);
    Cruise(0.3f);
    EXPECT_EQ(shake.pivot->LocalPosition(), Vec3(0));

    car->allowedToUseNitro = true;
    car->UseNitro();
    Cruise(car->nitroAccelPlusTime);
    EXPECT_TRUE(car->NosIsOn);
    EXPECT_TRUE(lens.cam->post.blur);
    EXPECT_FLOAT_EQ(lens.FieldOfView(), 100);
    EXPECT_NE(shake.nitroShake->LocalPosition(), Vec3(0));
    Cruise(2 * car->nitroDuration + 0.5f);
    EXPECT_FALSE(car->NosIsOn);
    EXPECT_FALSE(lens.cam->post.blur);
    EXPECT_FLOAT_EQ(lens.FieldOfView(), restingFov);
    EXPECT_EQ(shake.nitroShake->LocalPosition(), Vec3(0));
}

TEST_F(RaceCarTest, TheViewWidensWithSpeedAndStreaksRushPastOnlyWhenFast)
{
    DriftCamera& lens = *hub->driftCam;
    const ParticleSystem& wind = *lens.GetObject().Require("SpeedStreaks").Get<ParticleSystem>();
    for (int frame = 0; frame < 300; ++frame) {
        car->accel = 0.3f * car->topSpeed;
        Cruise(Time::frameSeconds);
    }
    EXPECT_NEAR(lens.cam->fieldOfView, lens.FieldOfView(), 0.2f);
    EXPECT_FALSE(wind.IsPlaying());
    car->accel = car->topSpeed;
    Cruise(3);
    EXPECT_GT(lens.cam->fieldOfView, lens.FieldOfView() + 4);
    EXPECT_TRUE(wind.IsPlaying());
}

// Far down the road the car must sit as still in the picture as it does at the start: what is drawn is placed
// relative to the eye, and the follow camera must not judder against the car.
TEST_F(RaceCarTest, TheCarSitsStillInThePictureFarDownTheRoad)
{
    const Camera& camera = *hub->driftCam->cam;
    const auto carOnScreen = [&] {
        const View view(camera, 16.0f / 9);
        const Vec4 clip = view.viewProjection * Vec4(view.Relative(car->carBody->Drawn().position), 1);
        return Vec2(clip.x, clip.y) / clip.w * 360.0f; // pixels from the middle of a 720-line picture
    };
    // How far the car strays, in pixels, from the straight line through its neighbours.
    const auto worstJudder = [&] {
        std::vector<Vec2> path;
        for (int frame = 0; frame < 120; ++frame) {
            // The speed swells and ebbs as in a drift, so that each step moves the car by a different amount.
            car->accel = car->topSpeed * (0.8f + 0.2f * std::sin(static_cast<float>(frame) * 0.1f));
            Cruise(Time::frameSeconds);
            path.push_back(carOnScreen());
        }
        float worst = 0;
        for (std::size_t i = 1; i + 1 < path.size(); ++i)
            worst = std::max(worst, glm::length(path[i] - (path[i - 1] + path[i + 1]) * 0.5f));
        return worst;
    };
    const float nearStart = worstJudder();

    Object* rig = &hub->driftCam->GetObject();
    while (rig->Parent())
        rig = rig->Parent();
    const Vec3 far(0, 0, 60000); // about forty minutes at the top speed
    for (Object* moved : {&car->GetObject(), rig, &*hub->rivalCar}) {
        moved->SetPosition(moved->Position() + far);
        moved->Teleported();
    }
    Cruise(1);
    EXPECT_LT(worstJudder(), nearStart + 0.25f) << "pixels";
}

} // namespace
} // namespace torvask
