/*
 * Stages small showreel scenes in an engine owned by the fixture, advances it by single frames or
 * by seconds, and then reads the positions, flags and particle states left behind. The scene tests
 * follow one order: build the objects, set the component's fields, run frames, compare. Timed
 * checks run slightly past a deadline, or allow a tolerance, because time moves in whole frames.
 * The pose and film checks call plain functions and need no engine, while the last test joins both
 * halves by staging a film from the film list under a holder object.
 */
#include "cinematics/showreel/Showreel.h"
#include "cinematics/showreel/CarAnimatorManager.h"
#include "cinematics/showreel/SceneEffects.h"
#include "cinematics/showreel/Showcases.h"
#include "cinematics/showreel/ShowreelCameras.h"
#include "client/TempFolder.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Ui.h"
#include "platform/Platform.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

// gtest builds a new fixture for each test, so no scene objects carry over between tests. The
// engine is declared first because the interface reference is taken from it during construction.
struct ShowreelTest : testing::Test {
    Engine engine;
    ui::Ui& interface = engine.Add<ui::Ui>();
};

// The wheels steer against the yaw and stop at 45 degrees: a yaw of 8 gives -8, while 60 gives
// -45. Sparks need a yaw inside a band. 8 lies in it, but 3 is too small and 13 already too large,
// so both give Idle.
TEST(DriftPose, TheYawDecidesTheSmokeTheSparksAndTheWheels)
{
    struct Case {
        float yaw;
        float wheels;
        CarDirection sparks;
    };
    // Yaw -8 is kept by the engine as 352.
    for (const Case& c : {Case{8, -8, CarDirection::Right}, Case{DriftPose::SignedYaw(352), 8, CarDirection::Left},
                          Case{60, -45, CarDirection::Idle}, Case{13, -13, CarDirection::Idle},
                          Case{-60, 45, CarDirection::Idle}, Case{3, -3, CarDirection::Idle}}) {
        EXPECT_FLOAT_EQ(DriftPose::WheelTurn(c.yaw), c.wheels) << c.yaw;
        EXPECT_EQ(DriftPose::SparkDirection(c.yaw), c.sparks) << c.yaw;
    }
    // Angles are brought into the half turn on either side of zero: 190 - 360 = -170, and -190 +
    // 360 = 170.
    EXPECT_FLOAT_EQ(DriftPose::SignedYaw(190), -170);
    EXPECT_FLOAT_EQ(DriftPose::SignedYaw(-190), 170);
}

// A car on a straight path along z, 2000 long. At speed 40 the drive takes 50 seconds, so no test
// using this fixture reaches the end of the path.
struct CarFixture : ShowreelTest {
    Object& car = Object::Create("Car");
    Object& pivot = car.CreateChild("Pivot");
    Object& body = pivot.CreateChild("Body");
    CarAnimatorManager& animator = car.Add<CarAnimatorManager>();
    SplineWalker& walker = car.Add<SplineWalker>();

    CarFixture()
    {
        walker.path = std::make_shared<SplinePath>(std::vector<Vec3>{{0, 0, 0}, {0, 0, 2000}});
        walker.speed = 40;
        animator.pivotCar = pivot;
        animator.carBody = body;
        animator.bezierWalker = walker;
        // The order matters: indices 0 and 1 are the front emitters and 2 to 5 the rear ones, and
        // the expected patterns in the drift test are written in that order.
        for (int i = 0; i < 6; ++i)
            animator.look.particleSmoke.emplace_back(
                body.CreateChild("Smoke").Add<ParticleSystem>(i < 2 ? "front_smoke" : "rear_smoke"));
        engine.RunFrame();
    }

    // Lists the playing state of the emitters in their stored order, so a test can compare the
    // whole pattern at once.
    std::vector<bool> Smoking() const
    {
        std::vector<bool> on;
        for (const ParticleSystem* smoke : animator.look.particleSmoke)
            on.push_back(smoke->IsPlaying());
        return on;
    }
};

// The two drift directions light complementary emitters: a yaw of 8 plays 1, 2 and 5, and -8 plays
// 0, 3 and 4. The change of side must therefore also stop the three that were burning.
TEST_F(CarFixture, ADriftSmokesOnItsOutsideAndTheSmokeClearsAnEighthOfASecondAfterIt)
{
    pivot.SetLocalRotation(Euler(0, 8, 0));
    engine.RunFrame();
    EXPECT_EQ(Smoking(), (std::vector<bool>{false, true, true, false, false, true}));
    pivot.SetLocalRotation(Euler(0, -8, 0));
    engine.RunFrame();
    EXPECT_EQ(Smoking(), (std::vector<bool>{true, false, false, true, true, false}));
    EXPECT_TRUE(animator.Smoking());

    // A yaw of 4 is too small for a drift, so the pattern and the animator's own flag must both
    // clear.
    pivot.SetLocalRotation(Euler(0, 4, 0));
    engine.RunFrame();
    EXPECT_EQ(Smoking(), std::vector<bool>(6, false));
    EXPECT_FALSE(animator.Smoking());
}

TEST_F(CarFixture, ABrakeTakesFiveSecondsDownHoldsAndThreeBack)
{
    // The target speed is 10 and the hold 2 seconds. From the fixture's 40 the phases end at 5, 7
    // and 10 seconds; the last run adds a tenth so that the return has finished.
    animator.SequenceBrake(10, 2);
    engine.RunSeconds(5);
    EXPECT_NEAR(walker.speed, 10, 0.3f);
    engine.RunSeconds(2);
    EXPECT_NEAR(walker.speed, 10, 0.3f);
    engine.RunSeconds(3.1f);
    EXPECT_NEAR(walker.speed, 40, 0.3f);
}

// Entering a zone and running its actions are separate steps: the animator records the zone even
// when its type names another car, but leaves the pose alone.
TEST_F(CarFixture, AZoneRunsItsActionsOnlyForItsOwnCarAndOnlyOnTheWayIn)
{
    auto& zone = Object::Create("Zone 1").Add<AnimationZone>();
    zone.centre = {0, 0, 80};
    zone.zoneType = AnimationZoneType::Car2;
    zone.data = {AnimData{.animType = CarAnimType::Drift, .driftAngle = {0, 30, -5}, .driftDuration = 1}};
    animator.zones = {zone};
    // At speed 40 the car is near z 100 after this, beyond the zone's centre at 80.
    engine.RunSeconds(2.5f);
    EXPECT_EQ(animator.animationZone.Get(), &zone); // entered, but not meant for it
    EXPECT_NEAR(animator.yAxis(), 0, 0.01f);

    zone.zoneType = AnimationZoneType::Car1;
    // Moving the centre ahead of the car gives it a new way in. Another 1.2 seconds at speed 40
    // bring it from about 100 to about 148, past the new centre, with the drift's yaw of 30
    // reached.
    zone.centre = {0, 0, 140};
    engine.RunSeconds(1.2f);
    EXPECT_NEAR(animator.yAxis(), 30, 0.5f);
    // Left belongs to a negative yaw, and this drift turns to a positive one.
    EXPECT_FALSE(animator.SparkDirection() == CarDirection::Left);
    // The drift unwinds by itself, and having passed the zone the car must not start it again.
    engine.RunSeconds(5);
    EXPECT_NEAR(animator.yAxis(), 0, 0.5f);
}

TEST_F(ShowreelTest, TheCameraSetShowsOneCameraAndKeepsItsActiveOneForAnIndexItHasNot)
{
    auto& container = Object::Create("Cams").Add<CameraZoneContainer>();
    std::vector<Camera*> cameras;
    for (int i = 0; i < 3; ++i) {
        Object& holder = Object::Create(fmt::format("Cam {}", i));
        cameras.push_back(&holder.CreateChild("Lens").Add<Camera>());
        // The set holds the holder objects, while activeCam refers to the Camera on the child, so
        // a switch has to look below the holder to find it.
        container.cams.emplace_back(holder);
    }
    container.SwitchCamsIndex(1);
    EXPECT_EQ(container.activeCam.Get(), cameras[1]);
    EXPECT_FALSE(container.cams[0]->ActiveSelf());
    EXPECT_TRUE(container.cams[1]->ActiveSelf());
    // Index 5 is outside the three cameras. Every holder is switched off, yet activeCam still
    // names the camera of the last valid switch, so a non-null activeCam does not mean that a
    // picture is showing.
    container.SwitchCamsIndex(5);
    EXPECT_EQ(container.activeCam.Get(), cameras[1]);
    for (const auto& cam : container.cams)
        EXPECT_FALSE(cam->ActiveSelf());
}

// Both cameras stand at the same point and follow the same car, which is why the direction
// measured from the first can also judge the second.
TEST_F(ShowreelTest, ATrackingCameraKeepsItsCarAheadAndAPanKeepsTheHorizonLevel)
{
    Object& car = Object::Create("Car");
    car.SetLocalPosition({0, 0, 40});
    Object& track = Object::Create("Track");
    track.SetLocalPosition({5, 2, 20});
    track.Add<ActiveTrackingCamera>().target = car;
    Object& pan = Object::Create("Pan");
    pan.SetLocalPosition({5, 2, 20});
    auto& follow = pan.Add<ActiveTrackingCamera>();
    follow.target = car;
    follow.lockY = false;
    pan.Add<JellyCamera>();
    // The car jumps from z 40 to z 10 while the cameras stay at z 20, so they have to turn round,
    // and do so within a single frame.
    for (const Vec3& at : {Vec3(0, 0, 40), Vec3(-3, 0, 10)}) {
        car.SetLocalPosition(at);
        engine.RunFrame();
        const Vec3 toCar = Normalized(car.Position() - track.Position());
        // A dot product of 0.999 allows about 2.6 degrees of error.
        EXPECT_GT(glm::dot(track.Forward(), toCar), 0.999f);
        EXPECT_NEAR(pan.Forward().y, 0, 1e-4f);
        // The heights are dropped before comparing, because the level camera looks along the
        // horizon while the car lies 2 units below it.
        EXPECT_GT(
            glm::dot(Normalized(Vec3(pan.Forward().x, 0, pan.Forward().z)), Normalized(Vec3(toCar.x, 0, toCar.z))),
            0.999f);
    }
}

TEST_F(ShowreelTest, TheDronesLeftRuleAppliedLastDecidesWhichNozzlesBurn)
{
    Object& drone = Object::Create("Drone");
    auto& hover = drone.Add<DroneAnimator>();
    for (Propulsions* side : {&hover.top, &hover.bot}) {
        side->FL = drone.CreateChild("FL").Add<ParticleSystem>("nitro_flame");
        side->FR = drone.CreateChild("FR").Add<ParticleSystem>("nitro_flame");
        side->RL = drone.CreateChild("RL").Add<ParticleSystem>("nitro_flame");
        side->RR = drone.CreateChild("RR").Add<ParticleSystem>("nitro_flame");
    }
    // The direction has a part on all three axes, so several rules apply to the same nozzles. The
    // outcome must be the left pair burning and the right pair out, on the top and the bottom set
    // alike.
    hover.CalcNozzle({0.5f, 0.5f, -0.5f});
    for (const Propulsions* side : {&hover.top, &hover.bot}) {
        EXPECT_TRUE(side->FL->IsPlaying() && side->RL->IsPlaying());
        EXPECT_FALSE(side->FR->IsPlaying() || side->RR->IsPlaying());
    }

    // A wander of 0 across keeps it on its line.
    hover.maxPosX = 0;
    // The other two axes keep a range of 2, so only the sideways movement is ruled out.
    hover.MaxPosY = hover.MaxPosZ = 2;
    engine.RunSeconds(4);
    EXPECT_NEAR(drone.Position().x, 0, 1e-4f);
}

// With a delay of 2 and a glitch of 0.1, each slide takes 2.1 seconds. The checks fall at 2.05,
// inside the first glitch, at 2.15, on the second slide, and at 6.35, just after the third ends at
// 6.3.
TEST_F(ShowreelTest, TheSequencerShowsEachThingForItsDelayAndATenthOfGlitch)
{
    PostEffects lens;
    auto& sequencer = Object::Create("Slides").Add<ShowreelSequencer>();
    // The sequencer is given only the address, so the effects must exist for as long as frames
    // run.
    sequencer.postProcessing = &lens;
    sequencer.delay = 2;
    for (int i = 0; i < 3; ++i)
        sequencer.objects.emplace_back(Object::Create(fmt::format("Slide {}", i)));
    engine.RunFrame();
    const auto shown = [&] {
        std::vector<bool> on;
        for (const auto& slide : sequencer.objects)
            on.push_back(slide->ActiveSelf());
        return on;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    engine.RunSeconds(2.05f);
    EXPECT_TRUE(lens.chromaticAberration);
    EXPECT_GE(lens.aberrationOffset, 1);
    EXPECT_LE(lens.aberrationOffset, 4);
    engine.RunSeconds(0.1f);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(lens.chromaticAberration);
    engine.RunSeconds(4.2f);
    EXPECT_EQ(shown(), (std::vector<bool>(3, false)));
}

TEST_F(ShowreelTest, ADissolveWritesItsRangeAndTheBombComesBackAsItWas)
{
    Material plate, main, fuse;
    auto& dissolve = Object::Create("Dissolve").Add<DissolveControl>();
    dissolve.minValue = -0.2f;
    dissolve.maxValue = 1.2f;
    dissolve.mat = {&plate};
    engine.RunFrame();
    // Half of the range from -0.2 to 1.2 is -0.2 + 0.5 * 1.4 = 0.5.
    dissolve.setFill(0.5f);
    EXPECT_FLOAT_EQ(dissolve.written, 0.5f);
    EXPECT_FLOAT_EQ(plate.fill, 0.5f);

    auto& bomb = Object::Create("Bomb").Add<BombController>();
    bomb.mainMat = {&main};
    bomb.plateMat = {&plate};
    bomb.fuseMat = {&fuse};
    bomb.fuseDuration = 1;
    engine.RunFrame();
    bomb.Detonate();
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(bomb.running);
    // Kept to show that the fuse goes on burning down after the second Detonate: its progress at
    // 1.7 seconds must be lower than at 0.5.
    const float burning = bomb.fuseProgress;
    bomb.Detonate(); // does nothing while it runs
    engine.RunSeconds(1.2f);
    EXPECT_LT(bomb.fuseProgress, burning);
    EXPECT_FLOAT_EQ(main.fill, 0); // dissolved away
    // The bomb restores itself without a call, and its progress values end exactly at their
    // starting values.
    engine.RunSeconds(4);
    EXPECT_FALSE(bomb.running);
    EXPECT_FLOAT_EQ(bomb.fuseProgress, bomb.fuseStartingValue);
    EXPECT_FLOAT_EQ(bomb.dissolveProgress, bomb.dissolveStartingValue);
    EXPECT_FLOAT_EQ(main.fill, 1);
    EXPECT_FLOAT_EQ(main.emissive, 0);
}

TEST_F(ShowreelTest, TheParadeLastsItsWaitsAndTheTitleIsInPlaceASecondAfterItsStart)
{
    // The six entries add 6 seconds to the 4 that an empty parade still lasts, so the fixed waits
    // pass even with nothing to show.
    EXPECT_FLOAT_EQ(CarVisualAnimation::Length({{{0, 1}, {0, 1}, {0, 1}}}, 1, 2), 10);
    EXPECT_FLOAT_EQ(CarVisualAnimation::Length({{{}, {}, {}}}, 1, 2), 4);

    auto& logo = interface.Root().Add<ui::Sprite>("Logo");
    logo.alpha = 0;
    auto& title = Object::Create("Title").Add<TitleAnimation>(logo);
    engine.RunFrame();
    title.PlayTitleAnimation();
    engine.RunFrame();
    // The logo is put at 2500 in the first frame, before it slides in to 0.
    EXPECT_FLOAT_EQ(logo.position.x, 2500);
    engine.RunSeconds(1.05f);
    EXPECT_NEAR(logo.position.x, 0, 1e-3f);
    EXPECT_NEAR(logo.scale.x, 1, 1e-3f);
    EXPECT_NEAR(logo.alpha, 1, 1e-3f);
}

TEST(Films, EveryShowreelNamesItsMusicAndKeyFramesWithinItsLength)
{
    ASSERT_GE(Films().size(), 4u);
    int showreels = 0;
    for (const FilmInfo& film : Films()) {
        EXPECT_TRUE(film.music) << film.id;
        EXPECT_FALSE(film.keyFrames.empty()) << film.id;
        for (const float at : film.keyFrames)
            EXPECT_LT(at, film.length) << film.id;
        showreels += film.kind == FilmKind::Showreel ? 1 : 0;
    }
    // Two showreels are the least that lets successive adverts differ.
    EXPECT_GE(showreels, 2);
    // Each call moves on to the next showreel. The reference is read again after the second call,
    // so handing out a film must leave the earlier one in place.
    const FilmInfo& first = NextAdvertShowreel();
    EXPECT_NE(NextAdvertShowreel().id, first.id) << "the adverts take the showreels in turn";
}

TEST(Films, AFilmThatCouldNotPlayIsRefusedWithTheFileAndThePlace)
{
    // Doubled braces are fmt's way to write a literal brace. The arguments follow their places in
    // the text, so fov comes before camera.
    const auto film = [](const std::string& car, int camera, const std::string& fov) {
        return fmt::format(R"({{"id": "x", "kind": "showreel", "title": "X", "music": "sounds/story/tension.ogg",
            "environment": "harbour", "chunks": [], "cars": [{{"car": "{}", "speed": 20, "path": [[0, 0], [0, 90]]}}],
            "cameras": [{{"kind": "chase", "fov": {}}}],
            "zones": [{{"z": 40, "actions": [{{"type": "Camera", "camera": {}}}]}}]}})",
                           car, fov, camera);
    };
    // Each case spoils a single value. Camera 3, for example, is refused because the film lists
    // one camera, whose index is 0.
    const std::pair<std::string, const char*> cases[] = {
        {film("Phantom", 0, "50"), "/cars/0/car"},
        {film("Tengu", 3, "50"), "/zones/0/actions/0/camera"},
        {film("Tengu", 0, "180"), "/cameras/0/fov"},
    };
    for (const auto& [text, where] : cases) {
        try {
            CheckFilm(ContentFile::FromText("data/showreels/films.json", text).Root());
            ADD_FAILURE() << "accepted: " << where;
        } catch (const ContentError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("data/showreels/films.json"), std::string::npos) << message;
            EXPECT_NE(message.find(where), std::string::npos) << message;
        }
    }
    // The same template with good values passes, which shows that the refusals come from the
    // spoilt value and not from the template.
    EXPECT_NO_THROW(CheckFilm(ContentFile::FromText("data/showreels/films.json", film("Tengu", 0, "50")).Root()));
}

TEST_F(ShowreelTest, AShowreelStagedForAnAdvertPlaysOnWhileTheGamesTimeStandsStill)
{
    Object& holder = Object::Create("Advert");
    holder.SetLocalPosition({0, -6000, 0});
    // The scale is static, so it is put back to 1 at the end. An ASSERT in between would return
    // early and leave time stopped for later tests.
    Time::SetScale(0);
    // Takes whichever showreel is next in turn, so the checks below use the film's own length and
    // not a fixed one.
    const FilmInfo& film = NextAdvertShowreel();
    ShowreelDirector& director = StageShowreel(holder, film.id, std::make_shared<Texture>(64, 36), true);
    bool ended = false;
    director.onFinished = [&] { ended = true; };
    engine.RunFrame();
    const Object& car = *holder.Find("Car1");
    const float start = car.LocalPosition().z;
    engine.RunSeconds(4);
    EXPECT_NEAR(director.Seconds(), 4, 0.05f);
    EXPECT_GT(car.LocalPosition().z, start + 40) << "the car drives on real time";
    EXPECT_NEAR(car.Position().y, -6000, 1) << "on the holder's stage";
    // Four seconds have already played, so running the full length again passes the end.
    engine.RunSeconds(film.length);
    EXPECT_TRUE(ended);
    Time::SetScale(1);
}

} // namespace
} // namespace torvask
