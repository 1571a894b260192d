/*
 * Plays races, entrances and lessons in the hub and reads the outcome from the HUD widgets, the
 * hub's managers and the player record. A typical test enters a race point through the world map,
 * runs frames until the race is on, then calls a manager or moves a car and lets time pass before
 * it looks, since fades, pop-ups and result screens take time. The bounds of the race aids are
 * plain functions and are checked without a scene.
 */
#include "data/User.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "hub/HubTest.h"
#include "race/RaceContext.h"
#include "race/camera/DriftCamera.h"
#include "race/countdown/EntranceCamera.h"
#include "race/driving/ControllerInput.h"
#include "race/driving/PlayerHandler.h"
#include "race/flow/PlayerHealth.h"
#include "race/flow/Positioning.h"
#include "race/flow/RaceManager.h"
#include "race/hud/ArrowIndicator.h"
#include "race/hud/ComboDriftManager.h"
#include "race/hud/DriftScoringUI.h"
#include "race/hud/HudManager.h"
#include "race/hud/RaceAvatarManager.h"
#include "race/hud/RaceBars.h"
#include "race/hud/RewardIndicator.h"
#include "race/lesson/TutorialMechanic.h"
#include "worldmap/WorldMapHandler.h"

#include <fmt/format.h>

namespace torvask {
namespace {

class HudTest : public HubTest {
protected:
    // Tests the condition before each frame, so it runs none when the condition already holds, and
    // gives up after 2400 frames. The ASSERT at the end leaves only this helper: the test that
    // called it goes on after the failure.
    void RunUntil(const std::function<bool()>& holds)
    {
        for (int frame = 0; frame < 60 * 40 && !holds(); ++frame)
            game.RunFrame();
        ASSERT_TRUE(holds());
    }
    void Enter(const std::string& point)
    {
        hub->worldMap->CheckPresent();
        hub->worldMap->Select(*hub->worldMap->FindRacePoint(point));
        hub->worldMap->Race();
    }
    void Race(const std::string& point)
    {
        Enter(point);
        RunUntil(RaceIsOn);
    }
    void EnterLesson()
    {
        hub->raceManager->raceType = RaceType::Tutorial;
        hub->SelectCourse("Lesson");
        RunUntil([] { return Shows("Driving lesson"); });
    }
    static ui::Widget& Widget(std::string_view path) { return ui::Ui::Root().Get("Hud").Get(path); }
    static std::string Text(std::string_view path) { return Widget(path).PlainText(); }
};

TEST_F(HudTest, LongAndNegativeNumbersShowProperly)
{
    const std::pair<float, const char*> times[] = {
        {83.5f, "1:23.500"}, {120, "2:00.000"}, {605, "10:05.000"}, {-0.02f, "0:00.000"}};
    // Minutes are not padded but seconds are, so 605 reads 10:05.000, and a time just below zero
    // is shown as zero, without a minus sign.
    for (const auto& [seconds, text] : times) {
        hub->hudManager->positioning->freestyleDownhillManager->SetStopwatchLabel(seconds);
        EXPECT_EQ(Text("FreestyleDownhill/Value"), text);
    }
    DriftScoringUI& display = *hub->hudManager->DScoring;
    display.SetScore(1234);
    EXPECT_EQ(Text("Score"), "0001234");
    display.SetScore(12345678);
    EXPECT_EQ(Text("Score"), "12345678");
    display.SetMultiplier(10);
    EXPECT_EQ(Text("Multiplier"), "10x");
    hub->hudManager->positioning->duelBarsManager->SetProgress(37.1f);
    EXPECT_EQ(Text("Duel/Progress"), "Progress 37.1%");
}

TEST_F(HudTest, TheGapIsNegativeWhileBehind)
{
    OutrunBarsManager& bars = *hub->hudManager->positioning->outrunBarsManager;
    bars.Init();
    bars.SetDistance(12.7f);
    // The sign comes from the position, and the fraction is cut off, not rounded: 12.7 gives -12
    // while behind and 12 once UpdatePosition(1) has run.
    EXPECT_EQ(Text("Outrun/Distance"), "-12");
    bars.UpdatePosition(1);
    bars.SetDistance(12.7f);
    EXPECT_EQ(Text("Outrun/Distance"), "12");
    EXPECT_EQ(Text("Outrun/Position") + Text("Outrun/Suffix"), "01ST");
}

class ObjectiveTest : public HudTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ObjectiveTest, ShowsDuringTheEntrance)
{
    const auto [point, objective] = GetParam();
    Enter(point);
    // Waits for the text while the entrance plays; the race then has to start with the text gone,
    // so an objective left on the screen fails as well as one never shown.
    RunUntil([text = objective] { return Shows(text); });
    RunUntil(RaceIsOn);
    EXPECT_FALSE(Shows(objective));
}

INSTANTIATE_TEST_SUITE_P(RaceTypes, ObjectiveTest,
                         testing::Values(std::pair("Point 1-1A", "Target Drift Score"),
                                         std::pair("Point 1-1B", "Finish First"),
                                         std::pair("Point 1-1C", "Beat the rival"),
                                         std::pair("Point 1-2A", "Beat Rival Score")));

TEST_F(HudTest, ABossRaceNamesTheDistrictsBoss)
{
    Race("Point 1-3A");
    EXPECT_EQ(ui::Ui::Root().Get("RivalName").PlainText(), hub->worldMap->districtData().districtBoss->bossName);
}

TEST_F(HudTest, TheTutorialsDisplayOpensWhileTimeStandsStill)
{
    Race("Point 1-2A");
    Time::SetScale(0);
    hub->hudManager->ShowTutorialHud();
    hub->comboManager->ShowTutorialHud();
    // With the scale at 0 scaled time does not advance, so a display whose opening waited on it
    // would still be closed after this second.
    Run(1);
    EXPECT_TRUE(Shows("Beat Rival Drift Score"));
    EXPECT_TRUE(Shows("Inertia Drift"));
}

TEST_F(HudTest, ANearMissInterruptsDraftingAndHidesByItself)
{
    Race("Point 1-1A");
    ComboDriftManager& combos = *hub->comboManager;
    combos.ShowCombo(ComboType::Drafting, 2);
    Run(ComboDriftManager::waitTime + 1);
    EXPECT_TRUE(Shows("Drafting 2 second"));
    combos.ShowCombo(ComboType::NearMiss, 1);
    Run(ComboDriftManager::waitTime);
    // The second near miss comes one waitTime after the first and must start the wait afresh: it
    // is still up another waitTime later and gone 0.6 seconds after that.
    combos.ShowCombo(ComboType::NearMiss, 2);
    Run(ComboDriftManager::waitTime);
    EXPECT_TRUE(Shows("Near Miss +2"));
    Run(0.6f);
    EXPECT_FALSE(Shows("Near Miss"));
    EXPECT_EQ(combos.state, ComboState::Idle);
}

TEST_F(HudTest, TheSameBonusShowsAgainAtOnceAndAShortFadeBeatsALongOne)
{
    DriftScoringUI& display = *hub->hudManager->DScoring;
    display.SetBonusScore(2000);
    display.HideBonusScore();
    display.SetBonusScore(2000);
    display.FadeIn();
    Run(0.1f);
    // The fade out starts 0.1 seconds into the fade in. Were the fade in left running beside it,
    // it could lift the alpha from 0 again, and the second of waiting gives it time to do so.
    display.FadeOut(0.1f);
    Run(1);
    EXPECT_TRUE(Widget("Bonus").IsActive());
    EXPECT_EQ(Text("BonusScore"), "+02000");
    EXPECT_EQ(Widget("DriftScore").alpha, 0);
}

TEST_F(HudTest, ARestartLeavesNothingOfTheLastRace)
{
    Race("Point 1-1B");
    HudManager& hud = *hub->hudManager;
    hud.positioning->duelBarsManager->UpdatePosition(1);
    hud.DScoring->SetScore(500);
    hud.rewardIndicator->DoAnimationReward(RewardType::Credit, 3);
    hub->comboManager->ShowCombo(ComboType::CornerDrift, 0);
    hub->raceManager->gainDrop = true;
    hub->ReloadLevel();
    // The old race can still count as on right after the reload, and the next wait would then end
    // at once, so its end is awaited first.
    RunUntil([] { return !RaceIsOn(); });
    RunUntil(RaceIsOn);
    // Three texts are joined here: the position 02, the score's seven zeros and the quantity 0x.
    EXPECT_EQ(Text("Duel/Position") + Text("Score") + Text("Credit/Quantity"), "0200000000x");
    EXPECT_EQ(hub->comboManager->state, ComboState::Idle);
    EXPECT_FALSE(hub->raceManager->gainDrop);
    EXPECT_EQ(std::ranges::count(ui::Ui::Root().Children(), "NamePlate", &ui::Widget::name), 1);
    hud.positioning->duelBarsManager->UpdatePosition(1);
    EXPECT_EQ(Text("Duel/Position"), "01");
}

// The pause screen's restart may come between the decision and its screen: that race is neither won nor lost.
TEST_F(HudTest, AResultCountsOnceItShowsAndNotWhenARestartCutsItShort)
{
    struct Case {
        bool won;
        bool restarted;
        int racesWon;
        int racesLose;
    };
    // The wins and losses are running totals over the rows, as the record is kept across reloads:
    // two results cut short leave 0 and 0, then a loss makes 0 and 1, then a win 1 and 1. The
    // order of the rows therefore matters.
    const Case cases[] = {{true, true, 0, 0}, {false, true, 0, 0}, {false, false, 0, 1}, {true, false, 1, 1}};
    Race("Point 1-1B");
    for (const Case& race : cases) {
        Positioning& positioning = *hub->hudManager->positioning;
        race.won ? positioning.PlayWin() : positioning.PlayLose();
        Run(race.restarted ? 0.1f : 1);
        EXPECT_EQ(PlayerRecord().racesWon, race.racesWon) << race.won << race.restarted;
        EXPECT_EQ(PlayerRecord().racesLose, race.racesLose) << race.won << race.restarted;
        // Comparing addresses finds the last row, which works because the loop variable is a
        // reference into the array. No race follows that row, so it needs no reload.
        if (&race != &cases[std::size(cases) - 1]) {
            hub->ReloadLevel();
            RunUntil([] { return !RaceIsOn(); });
            RunUntil(RaceIsOn);
        }
    }
}

TEST_F(HudTest, TheTapSchemesButtonsSteerTheCar)
{
    PlayerRecord().controllerType = ControllerType::Tap;
    Race("Point 1-1A");
    EXPECT_FALSE(Widget("TiltButtons").IsActive());
    Engine::Get<Input>().FeedTouch(0, Input::FingerAction::Down, Widget("Left").ScreenRect().Centre());
    Run(0.5f);
    EXPECT_LT(hub->playerHandler->Steering(), -0.05f);
}

TEST_F(HudTest, LeavingTheLessonEndsIt)
{
    EnterLesson();
    hub->BackHome();
    Run(25);
    EXPECT_FALSE(hub->tutorialMechanic->allowSteering);
    EXPECT_FALSE(hub->tutorialMechanic->spawnDebris);
    // Its panel is shared with the screens' tutorials.
    EXPECT_EQ(ui::Ui::Root().Get("Lesson").alpha, 0);
}

TEST_F(HudTest, TheLessonsDebrisIsNotCollectedWithoutSteering)
{
    EnterLesson();
    TutorialMechanic& lesson = *hub->tutorialMechanic;
    const int goal = lesson.debrisCollect;
    RunUntil([&] { return lesson.spawnDebris; });
    Run(30);
    // debrisCollect counts down from the goal. A car that nobody steers may still run into some
    // debris, so the test allows for less than half of it and checks that the lesson has not moved
    // on.
    EXPECT_GT(lesson.debrisCollect, goal / 2);
    EXPECT_EQ(lesson.indexTutorial, TutorialMechanic::Grip);
}

TEST_F(HudTest, RestartingTheLessonStartsItAfresh)
{
    EnterLesson();
    TutorialMechanic& lesson = *hub->tutorialMechanic;
    const int goal = lesson.debrisCollect;
    RunUntil([&] { return lesson.spawnDebris; });
    // Zero means that nothing is left to collect, so the restart comes when the goal has been met,
    // and the count has to return to its full value.
    lesson.debrisCollect = 0;
    Run(1);
    hub->ReloadLevel();
    RunUntil([] { return Shows("Driving lesson"); });
    Run(5);
    EXPECT_EQ(lesson.indexTutorial, TutorialMechanic::Preparation);
    EXPECT_EQ(lesson.debrisCollect, goal);
    EXPECT_EQ(hub->CState, CurvedHandlerState::Idle);
}

TEST_F(HudTest, OnlyAPointsOwnRaceRatesIt)
{
    Race("Point 1-1A"); // the map holds this point from here on, whatever runs next
    RaceManager& race = *hub->raceManager;
    const auto stars = [] { return PlayerRecord().races.Find("Point 1-1A")->star; };
    // The three stars stay set through all three endings, so only the race type and the prepared
    // race decide whether they are stored. The refusals come first, because a rating once stored
    // would hide whether a later ending wrote it.
    race.starResult = 3;
    race.raceType = RaceType::Tutorial;
    race.EndedRace();
    EXPECT_EQ(stars(), 0) << "the lesson";

    WorldMapHandler& map = *hub->worldMap;
    map.PrepareRace(map.districtContainer.front().uniqueRaces.front());
    race.raceType = RaceType::Endless;
    race.EndedRace();
    EXPECT_EQ(stars(), 0) << "a drift run";

    map.PrepareRace(*map.FindRacePoint("Point 1-1A"));
    race.raceType = RaceType::FreeStyle;
    race.EndedRace();
    EXPECT_EQ(stars(), 3);
}

TEST_F(HudTest, EachEntranceMovesRoundTheCarInItsOwnWayAndHandsTheRaceCameraBack)
{
    Race("Point 1-1B");
    const Object& car = hub->playerHandler->GetObject();
    Camera& raceCamera = *hub->driftCam->cam;
    std::vector<Vec3> openings;
    for (int move = 0; move < 3; ++move) {
        Object& holder = Object::Create("EntranceCamera");
        EntranceCamera& camera = holder.Add<EntranceCamera>(move, 7, hub->playerHandler->GetObject(), raceCamera);
        Run(0.1f);
        EXPECT_FALSE(raceCamera.IsEnabled());
        openings.push_back(holder.Position() - car.Position());
        Run(2); // held on its opening view until the entrance starts
        EXPECT_LT(glm::distance(openings.back(), holder.Position() - car.Position()), 0.25f) << "move " << move;
        camera.Roll();
        // The 3 and 4 seconds run after Roll make up the 7 given to the camera, by which time it
        // has to have switched the race camera on again.
        Run(3);
        EXPECT_GT(glm::distance(openings.back(), holder.Position() - car.Position()), 3) << "move " << move;
        Run(4);
        EXPECT_TRUE(raceCamera.IsEnabled()) << "move " << move;
    }
    for (int move = 0; move < 3; ++move)
        EXPECT_GT(glm::distance(openings[move], openings[(move + 1) % 3]), 2) << "move " << move;
}

TEST_F(HudTest, OnceTheCarIsLostTheRuleDecidesNothing)
{
    Race("Point 1-1C"); // an outrun, which a rival far ahead loses at once
    hub->playerHandler->playerHealth->stopEngine = true;
    Object& rival = *hub->rivalCar;
    rival.SetPosition(rival.Position() + Vec3(0, 0, 300));
    Run(3);
    EXPECT_TRUE(Shows("Crash"));
    EXPECT_FALSE(Shows("You Lose"));
    EXPECT_NE(hub->raceResult, RaceResult::Lose);
    // The crash itself counts as the one lost race, though the result is not Lose; a second loss,
    // by the rule, would make this 2.
    EXPECT_EQ(PlayerRecord().racesLose, 1);
}

TEST_F(HudTest, AnOutrunTheRivalStaysWithinReachOfIsLostAtItsTimeLimitAfterAWarning)
{
    Race("Point 1-1C");
    Positioning& positioning = *hub->hudManager->positioning;
    Object& rival = *hub->rivalCar;
    const auto stopwatchColor = [] { return Color(Widget("Outrun/Stopwatch/Value").color); };
    const Color calm = stopwatchColor();
    ASSERT_GT(positioning.stopwatchLimit, 60);
    // The stopwatch counts up to the limit. Half a second later 30.5 seconds are left and the
    // colour is unchanged; after one more, 29.5 are left and it has changed, which puts the
    // warning at about 30.
    positioning.stopwatch = positioning.stopwatchLimit - 31;
    Run(0.5f);
    EXPECT_EQ(stopwatchColor(), calm);
    Run(1);
    EXPECT_NE(stopwatchColor(), calm);

    positioning.stopwatch = positioning.stopwatchLimit - 0.1f;
    // With the rival 20 behind, the player leads but not by the 80 an outrun needs, so reaching
    // the limit loses the race.
    rival.SetPosition({rival.Position().x, rival.Position().y, hub->playerHandler->GetObject().Position().z - 20});
    Run(2);
    EXPECT_EQ(hub->RState, RaceState::Lose);
    EXPECT_TRUE(Shows("You Lose"));
    EXPECT_TRUE(Shows("Only a faster car shakes off this rival"));
    EXPECT_TRUE(Shows("Gap to rival"));
    EXPECT_TRUE(Shows("Needed 80M")) << "the gap is held against what an outrun needs";
}

TEST(RaceAids, ArrowsAndNamePlateKeepTheirBounds)
{
    EXPECT_TRUE(WarnsOfTraffic({3, 0, 70}));
    for (const Vec3& unseen : {Vec3(0, 0, 30), Vec3(0.1f, 0, 75.01f), Vec3(3, 0, -30), Vec3(7, 0, 30), Vec3(6, 0, 3)})
        EXPECT_FALSE(WarnsOfTraffic(unseen));
    EXPECT_TRUE(PointsAtRival(2, true));
    EXPECT_FALSE(PointsAtRival(75, true));
    EXPECT_FALSE(PointsAtRival(10, false));
    EXPECT_TRUE(ShowsNamePlate(true, 25, true));
    EXPECT_FALSE(ShowsNamePlate(false, 25, false));
    EXPECT_FALSE(ShowsNamePlate(false, 5, true));
    // Ahead of the player, or far behind, the rival has its beacon; close behind, its arrow.
    EXPECT_TRUE(ShowsGapBeacon(true, false, false, 30));
    EXPECT_FALSE(ShowsGapBeacon(true, false, true, 30));
    EXPECT_TRUE(ShowsGapBeacon(true, false, true, 120));
    EXPECT_FALSE(ShowsGapBeacon(true, true, false, 30));
    EXPECT_EQ(BeaconPoint(Vec2(640, 300), Vec2(1280, 720), true), Vec2(640, 619.2f));

    const Vec2 screen(1280, 720);
    // As shares of the screen, the place across is held between 0.14 and 0.86 and the height
    // between 0.3 and 0.62: 2000 becomes 0.86 x 1280 = 1100.8, and 900 becomes 0.62 x 720 = 446.4.
    // With no point at all the beacon goes to the middle, at 0.45 of the height.
    const std::pair<std::optional<Vec2>, Vec2> beacons[] = {
        {Vec2(640, 300), Vec2(640, 300)},     // over the rival, where it can be seen
        {Vec2(-400, 100), Vec2(179.2f, 216)}, // off to the side and too high: held at the edge, under the top row
        {Vec2(2000, 900), Vec2(1100.8f, 446.4f)},
        {std::nullopt, Vec2(640, 324)},
    };
    for (const auto& [point, placed] : beacons) {
        EXPECT_FLOAT_EQ(BeaconPoint(point, screen).x, placed.x);
        EXPECT_FLOAT_EQ(BeaconPoint(point, screen).y, placed.y);
    }
}

TEST_F(HudTest, ARivalFarAheadIsShownWhereItIsWithItsGap)
{
    Race("Point 1-1B");
    const ui::Widget& beacon = ui::Ui::Root().Get("RivalGap");
    Object& rival = *hub->rivalCar;
    const auto placeRival = [&](float ahead) {
        const Vec3 car = hub->playerHandler->GetObject().Position();
        rival.SetPosition({car.x, rival.Position().y, car.z + ahead});
    };
    for (int frame = 0; frame < 150; ++frame) {
        // Both cars drive on, so the rival is put back before each frame to keep the gap steady
        // while the beacon fades in.
        placeRival(60);
        game.RunFrame();
    }
    EXPECT_GT(beacon.alpha, 0.95f);
    EXPECT_EQ(beacon.Get("Gap").PlainText(), fmt::format("{}M", static_cast<int>(GapToRival())));
    EXPECT_EQ(beacon.Get("GapName").PlainText(), ui::Ui::Root().Get("NamePlate").Get("RivalName").PlainText());

    // Slowly enough for the position triggers to see it pass.
    for (float ahead = 60; ahead > -30; ahead -= 0.5f) {
        placeRival(ahead);
        game.RunFrame();
    }
    Run(0.5f);
    EXPECT_EQ(beacon.alpha, 0) << "behind, the rival's arrow shows the gap";
}

} // namespace
} // namespace torvask
