// The map's screen in the whole game. Races are really launched, and then given their result without being driven.
#include "data/GlobalUserData.h"
#include "economy/loot/LootRewardRaceViewer.h"
#include "engine/core/Log.h"
#include "engine/render/Model.h"
#include "hub/HubTest.h"
#include "race/flow/RaceManager.h"
#include "ui/panels/PanelManager.h"
#include "worldmap/WorldMapHandler.h"
#include "worldmap/screens/RaceTexts.h"

#include <gmock/gmock.h>

namespace torvask {
namespace {

using testing::ElementsAre;

// Drives the map's screen from both ends: fingers are fed to the input at the places of named
// widgets, while the outcome of a race is written straight into the hub. Each test begins on the
// map, with `map` and `user` pointing into objects that the hub owns.
class WorldMap : public HubTest {
protected:
    void SetUp() override
    {
        // Has to come first, because the lines below read `hub`.
        HubTest::SetUp();
        map = hub->worldMap;
        user = &hub->userData->data;
        Tap("StageSelectMenu");
        Run(1.5f);
    }

    // Compares with the count taken when the fixture was built, so errors logged by earlier tests
    // do not matter, but one logged during SetUp does.
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), errorsBefore); }

    // Takes the first tappable sighting of that name. It throws when there is none, so a test
    // stops at the tap that failed; the same throw lets a test ask whether a marker is there at
    // all.
    static Vec2 CentreOf(std::string_view name)
    {
        for (const ui::Sighting& seen : ui::Ui::Sightings())
            if (seen.tappable && seen.name == name)
                return seen.rect.Centre();
        throw std::runtime_error(std::string(name) + " cannot be tapped");
    }

    // Runs one frame for each event, so the game meets the press, the move and the release in
    // separate frames.
    void Finger(Input::FingerAction action, Vec2 at)
    {
        Engine::Get<Input>().FeedTouch(0, action, at);
        game.RunFrame();
    }

    void Drag(Vec2 from, Vec2 to)
    {
        Finger(Input::FingerAction::Down, from);
        Finger(Input::FingerAction::Move, to);
        Finger(Input::FingerAction::Up, to);
    }

    // A drag over no distance. Both lookups happen before any frame runs, so they find the same
    // place.
    void Tap(std::string_view name) { Drag(CentreOf(name), CentreOf(name)); }

    void TapAndWait(std::string_view name)
    {
        Tap(name);
        Run(0.7f);
    }

    // Checks before it waits, so a condition that already holds costs no frame. After 200 runs of
    // a tenth, 20 seconds of game time, it throws with `what` in the message.
    void Await(const std::function<bool()>& holds, const std::string& what)
    {
        for (int tenths = 0; !holds(); ++tenths) {
            if (tenths == 200)
                throw std::runtime_error("never came: " + what);
            Run(0.1f);
        }
    }

    void AwaitText(const std::string& text)
    {
        Await([&] { return Shows(text); }, text);
    }

    // Plays on through the loot viewer until one of the map's two main buttons can be tapped,
    // adding the boxes opened on the way to `lootBoxes`.
    void AwaitMap()
    {
        // `wasOpen` lives in the closure, so it lasts from one poll to the next within a single
        // wait.
        const auto mapIsBack = [this, wasOpen = false]() mutable {
            const bool isOpen = hub->lootRaceViewer->isOpen;
            // Counts openings, not polls: closed, open, open, closed, open adds two.
            lootBoxes += !std::exchange(wasOpen, isOpen) && isOpen ? 1 : 0;
            hub->lootRaceViewer->ProceedAction();
            // An ordinary target offers the first button, a point under attack the second.
            return CanTap("Proceed") || CanTap("ProceedClash");
        };
        Await(mapIsBack, "the map");
        Run(0.7f);
    }

    // A race left in any state but `Win` or `Lose` was crashed out of. One driven for long enough has no fade left
    // from its start.
    void EndRace(RaceState outcome, float driven = 0)
    {
        // The outcome is written only once the race is being played, so the launch has ended
        // before the state changes.
        Await([this] { return hub->MState == MenuState::Playing; }, "the race");
        Run(driven);
        hub->RState = outcome;
        // A win takes more than its state: the result and the unbooked flag are set too, before
        // the hub is told to go back.
        if (outcome == RaceState::Win) {
            hub->raceResult = RaceResult::Win;
            hub->raceManager->winUnbooked = true;
        }
        hub->BackToWorldmap(outcome == RaceState::Win ? RewardRaceState::Reward : RewardRaceState::None);
        // Only the menu state is back by now. Announcements and boxes may still follow, which is
        // what AwaitMap is for.
        Await([this] { return hub->MState == MenuState::StageSelect; }, "the return");
    }

    // Moves the target directly instead of tapping the marker, then launches through the panel's
    // own buttons.
    void RaceAt(const std::string& place, RaceState outcome, float driven = 0)
    {
        map->LerpTarget(Point(place));
        TapAndWait("Proceed");
        Tap("ProceedRace");
        EndRace(outcome, driven);
    }

    void Win(const std::string& place) { RaceAt(place, RaceState::Win); }

    // Books wins without their returns to the map.
    void AlreadyWon(std::initializer_list<const char*> places)
    {
        // Makes the booking calls by hand for each place, in the order given, with no race
        // launched.
        for (const char* place : places) {
            map->PrepareRace(Point(place));
            map->SetCompleteRace();
            map->AddRacesUnlock();
            user->AddRewardedRace(Point(place).id);
        }
        // Put back to idle so that the next return starts with no zone or district state left from
        // these bookings.
        map->zoneState = ZoneState::Idle;
        map->SetDistrictState(DistrictState::Idle);
    }

    // The only rewarded point is the target.
    void ComeUnderAttack()
    {
        // On for this one return only, so that later returns in the same test are not made into
        // clashes by it.
        hub->debugClash = true;
        Win("1-1A");
        AwaitMap();
        hub->debugClash = false;
        ASSERT_EQ(map->raceTarget(), &Point("1-1A"));
    }

    // The place must exist, as the result of the lookup is dereferenced. "1-1A" becomes "Point
    // 1-1A", which is also the name of the marker's widget.
    RacePoints& Point(const std::string& place) { return *map->FindRacePoint("Point " + place); }

    WorldMapHandler* map = nullptr;
    User* user = nullptr;
    // Runs on through the whole test, so a second expectation includes the boxes of the first.
    int lootBoxes = 0;
    int errorsBefore = Log::ErrorCount();
};

// Counts the widget itself and everything below it: a parent with two leaves gives 3.
std::size_t WidgetsIn(const ui::Widget& widget)
{
    std::size_t count = 1;
    for (const auto& child : widget.Children())
        count += WidgetsIn(*child);
    return count;
}

// Keeps weak pointers, because a list that owned the meshes would itself keep them from expiring.
void AddMeshes(const ModelNode& node, std::vector<std::weak_ptr<const Mesh>>& meshes)
{
    if (node.mesh)
        meshes.push_back(node.mesh);
    for (const ModelNode& child : node.children)
        AddMeshes(child, meshes);
}

// The city and its markers go with the home scene, so that a race keeps none of them, and come back with the map.
TEST_F(WorldMap, ARaceKeepsNothingOfTheCityAndTheMapIsWholeAgainAfterIt)
{
    std::vector<std::weak_ptr<const Mesh>> city;
    AddMeshes(Model::Load("models/worldmap/city.glb").root, city);
    std::vector<std::size_t> widgets;
    // The second return is compared with the first, so a widget left behind by each round trip
    // would show as a higher count.
    for (int race = 0; race < 2; ++race) {
        map->LerpTarget(Point("1-1A"));
        TapAndWait("Proceed");
        Tap("ProceedRace");
        Await([this] { return hub->MState == MenuState::Playing; }, "the race");
        EXPECT_TRUE(std::ranges::all_of(city, [](const auto& mesh) { return mesh.expired(); }));
        EndRace(RaceState::Lose);
        AwaitMap();
        EXPECT_NO_THROW(CentreOf("Point 1-1A"));
        widgets.push_back(WidgetsIn(ui::Ui::Root()));
    }
    EXPECT_EQ(widgets[1], widgets[0]);
}

TEST_F(WorldMap, ADoubleTapSelectsAMarkerAndTheGlideArrives)
{
    const Vec2 rest = CentreOf("Point 1-1A");
    // These two taps are 0.7 seconds apart, too far for a double tap, so the target stays. The
    // pair further down has no wait between and selects.
    TapAndWait("Point 1-1B");
    TapAndWait("Point 1-1B");
    EXPECT_EQ(map->race, &Point("1-1A"));

    Tap("Point 1-1B");
    TapAndWait("Point 1-1B");
    EXPECT_EQ(map->race, &Point("1-1B"));
    // The chosen marker must come to rest where the first one was.
    EXPECT_LT(glm::distance(CentreOf("Point 1-1B"), rest), 2);
}

TEST_F(WorldMap, TheGroundFollowsADragUnlessItBeganOnAButton)
{
    const Vec2 rest = CentreOf("Point 1-1A");
    Drag(CentreOf("ShowHelp"), {900, 400});
    Run(0.5f);
    EXPECT_LT(glm::distance(CentreOf("Point 1-1A"), rest), 2);

    // 120 to the right on bare ground has to move the marker by as much.
    Drag({300, 400}, {420, 400});
    Run(0.5f);
    EXPECT_NEAR(CentreOf("Point 1-1A").x, rest.x + 120, 3);
}

TEST_F(WorldMap, TheWheelZoomsWithinBoundsAndNotOverAButton)
{
    // The distance between two markers grows and shrinks with the zoom, and sliding the ground
    // does not change it.
    const auto spread = [] { return glm::distance(CentreOf("Point 1-1A"), CentreOf("Point 1-1B")); };
    const auto scroll = [this, &spread](Vec2 at, float notches) {
        Engine::Get<Input>().FeedHover(at);
        Engine::Get<Input>().FeedWheel(notches);
        Run(1.5f);
        // The pointer goes back to the ground before measuring, so that each call ends alike.
        Engine::Get<Input>().FeedHover(Vec2{640, 300});
        Run(0.1f);
        return spread();
    };
    const float rest = spread();
    EXPECT_NEAR(scroll(CentreOf("ShowHelp"), 2), rest, 1);

    const Vec2 ground{640, 300};
    const float nearer = scroll(ground, 1);
    EXPECT_GT(nearer, rest * 1.05f);
    const float nearest = scroll(ground, 10);
    EXPECT_GT(nearest, nearer);
    // Ten more notches at the bound change nothing, which shows that the zoom is held there.
    EXPECT_NEAR(scroll(ground, 10), nearest, 1);

    const float farthest = scroll(ground, -50);
    EXPECT_LT(farthest, rest * 0.7f);
    EXPECT_NEAR(scroll(ground, -10), farthest, 1);
}

TEST_F(WorldMap, ALockedRaceOpensNoPanel)
{
    TapAndWait("PreviousTarget");
    EXPECT_TRUE(Shows("Status : Locked"));
    TapAndWait("Proceed");
    EXPECT_FALSE(CanTap("ProceedRace"));
}

TEST_F(WorldMap, AClaimedZoneIsAnnouncedAndItsLootPaidOnce)
{
    AlreadyWon({"1-1A", "1-1B"});
    Win("1-1C");
    AwaitText("Zone Claimed");
    AwaitText("New Zone Unlocked\nShinjuku/Zone 2");
    AwaitMap();
    // With its third race won the zone is complete, and the target moves to the first race of the
    // next.
    EXPECT_EQ(map->race, &Point("1-2A"));
    EXPECT_EQ(lootBoxes, 1);
    EXPECT_EQ(Point("1-1C").LootToWin(), LootBoxType::None);
}

TEST_F(WorldMap, TheBossZoneOpensAndTheBossesDefeatLeadsToTheNextDistrict)
{
    AlreadyWon({"1-1A", "1-1B", "1-1C", "1-2A", "1-2B"});
    Win("1-2C");
    AwaitText("Unlock Boss Zone");
    AwaitMap();
    EXPECT_EQ(map->race, &Point("1-3A"));
    EXPECT_EQ(lootBoxes, 1);

    Win("1-3A");
    AwaitText("Unlocked District \nShibuya");
    AwaitMap();
    EXPECT_EQ(map->race, &Point("2-1A"));
    EXPECT_EQ(lootBoxes, 2);
    EXPECT_EQ(user->bossDefeated, 1);
    EXPECT_EQ(map->districtContainer[0].state, DistrictState::Idle);
}

TEST_F(WorldMap, TooLittleReputationIsExplainedOnAMapThatCanBeSeen)
{
    AlreadyWon({"1-1A", "1-1B", "1-1C", "1-2A", "1-2B"});
    // Lowered before the zone's last race is booked, so that booking already meets the low
    // reputation.
    user->SetReputationDistrict("district_shinjuku", 0);
    AlreadyWon({"1-2C"});
    // Once after the zone's claim, and again on the next return.
    for (int time = 0; time < 2; ++time) {
        RaceAt("1-2C", RaceState::Win, 6);
        AwaitText("your reputation is not enough to unlock boss zone");
        AwaitMap();
        EXPECT_EQ(hub->panel->screenBlock->alpha, 0);
        EXPECT_FALSE(map->CanRace(Point("1-3A")));
    }
}

TEST_F(WorldMap, ADriftRunReturnsToItsPanelWithTheBestScore)
{
    Tap("Drift Run 1");
    TapAndWait("Drift Run 1");
    TapAndWait("Proceed");
    Tap("ProceedDriftRun");
    EXPECT_EQ(hub->raceManager->raceType, RaceType::Endless);
    user->SetHighScoreRun("district_shinjuku", 4321);
    EndRace(RaceState::RaceBegin);
    AwaitText("4321");
    EXPECT_EQ(hub->MState, MenuState::DriftRun);
    EXPECT_EQ(user->totalReputation, 0);
}

TEST_F(WorldMap, AClashThatIsWonKeepsThePointAndEnds)
{
    ComeUnderAttack();
    // Going back does not dismiss the attack: the tap below would throw if its button had gone.
    hub->Back();
    Tap("ProceedClash");
    EXPECT_EQ(map->districtState(), DistrictState::Clash);
    EndRace(RaceState::Win);
    AwaitMap();
    EXPECT_EQ(Point("1-1A").Controlled(), Gangs::Player);
    EXPECT_EQ(map->districtState(), DistrictState::Idle);
}

TEST_F(WorldMap, LeavingAClashFromThePauseMenuAsksFirstAndCostsThePoint)
{
    ComeUnderAttack();
    // Read before the clash is settled, to compare with the point's owner afterwards.
    const Gangs attacker = map->gang;
    Tap("ProceedClash");
    Await([this] { return hub->RState == RaceState::RaceBegin; }, "the start");
    hub->PauseGame();
    Run(1);
    TapAndWait("BackToHome");
    TapAndWait("Cancel");
    EXPECT_EQ(hub->MState, MenuState::Pause);
    EXPECT_EQ(map->districtState(), DistrictState::Clash);

    TapAndWait("BackToHome");
    TapAndWait("Proceed");
    AwaitMap();
    EXPECT_EQ(Point("1-1A").Controlled(), attacker);
    EXPECT_EQ(map->districtState(), DistrictState::Idle);
}

TEST_F(WorldMap, ABoxLeftOwingByAQuitWaitsForAWinAndNotOverAClash)
{
    // Gives the clash a rewarded point to attack, while the next line records a win whose box was
    // not paid.
    AlreadyWon({"1-1B"});
    user->AddWinRaces("Point 1-1C");
    hub->debugClash = true;
    RaceAt("1-1C", RaceState::Lose);
    AwaitMap();
    EXPECT_TRUE(CanTap("ProceedClash"));
    EXPECT_EQ(Point("1-1C").LootToWin(), LootBoxType::Common);
}

// The parameter is the state in which the clash is left; an empty one means surrendering without a
// race.
class LostClash : public WorldMap, public testing::WithParamInterface<std::optional<RaceState>> {};

TEST_P(LostClash, CostsThePointUntilItIsWonBack)
{
    ComeUnderAttack();
    const Gangs attacker = map->gang;
    TapAndWait(GetParam() ? "ProceedClash" : "SurrenderClash");
    if (GetParam())
        EndRace(*GetParam());
    AwaitMap();
    EXPECT_TRUE(Shows("Status : Claimed by "));
    EXPECT_EQ(Point("1-1A").Controlled(), attacker);
    EXPECT_EQ(map->districtState(), DistrictState::Idle);

    Win("1-1A");
    AwaitMap();
    EXPECT_TRUE(Point("1-1A").Claimed());
    EXPECT_EQ(Point("1-1A").Controlled(), Gangs::Player);
    EXPECT_EQ(map->districtState(), DistrictState::Idle);
}

// Surrendered, lost, and crashed out of.
INSTANTIATE_TEST_SUITE_P(WorldMap, LostClash, testing::Values(std::nullopt, RaceState::Lose, RaceState::RaceBegin));

TEST_F(WorldMap, EveryRaceHasASceneThatExists)
{
    for (const RacePoints* point : map->racePointContainer)
        EXPECT_TRUE(Scenes::Exists(point->data.sceneName)) << point->id;
    for (const DistrictContainer& district : map->districtContainer)
        EXPECT_TRUE(Scenes::Exists(district.uniqueRaces.front().data.sceneName)) << district.districtData.disctricId;
}

TEST(RaceTexts, GiveTheRacesOwnNumbers)
{
    RacePointData race;
    race.raceLenghtDuel = 1.3f;
    EXPECT_EQ(RaceDetails(race, Unit::Imperial, LootBoxType::Epic), "Road Lenght : 1.3 Mile\n\n\nBoxes : Epic");

    race.raceType = RaceType::Downhill;
    race.targetDriftScore = 10001;
    race.minimumTime = 1.25f;
    race.dropType = SupplyDropType::Rare;
    EXPECT_EQ(RaceDetails(race, Unit::Metric, LootBoxType::None),
              "Target Score : 10001\nTime : 1 Min 15 Secs\n\n\nBoxes : Rare");
    // The stars ask for 150% and 125% of the target, cut to whole points: 10001 gives 15001.5 and
    // 12501.25, so 15001 and 12501.
    EXPECT_THAT(StarRequirement(race, {}), ElementsAre("15001 Drift Point", "12501 Drift Point", "Win race"));

    race.raceType = RaceType::BossRace;
    EXPECT_EQ(StarRequirement(race, RaceBossType::Duel)[0], "Finish race with distance > 100");
    EXPECT_EQ(StarRequirement(race, RaceBossType::Touge)[1], "Score drift point 125% from rivals");
}

} // namespace
} // namespace torvask
