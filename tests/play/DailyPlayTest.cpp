// What a player comes back for every day, played by touch over eight days of the clocks: the day's tasks, the login
// calendar, a daily run raced from its board, the achievements and the game service, and the profile's skill tree.
#include "bot/RaceDriver.h"
#include "bot/Shopper.h"
#include "bot/Steps.h"

#include <gtest/gtest.h>
#include <set>

namespace torvask {
namespace {

/// The hours the clocks were moved on in this test: a new launch of the driver starts its clock afresh.
double movedOn = 0;

void Day(GameClient& game, double hours = 24)
{
    game.Ask("device", {{"hours", hours}});
    movedOn += hours;
}

/// A cut in the power, and the game started again on a device whose clock has gone on: by the hours it was moved
/// and by the frames that the earlier launches ran.
void KillAndRelaunch(GameClient& game)
{
    movedOn += static_cast<double>(game.Status().frame) / 60 / 3600;
    game.Kill();
    game.Relaunch();
    game.Ask("device", {{"hours", movedOn}});
    GoToMainMenu(game);
}

Json Stored(GameClient& game, const std::string& key)
{
    const Json value = game.Get(key);
    return value.is_string() ? Json::parse(value.get<std::string>()) : Json();
}

/// The texts of the day's task rows, as the task screen shows them.
std::multiset<std::string> TaskTexts(GameClient& game)
{
    std::multiset<std::string> texts;
    for (const SeenWidget& widget : game.Widgets())
        if (widget.name == "Text" && !widget.text.empty())
            texts.insert(widget.text);
    return texts;
}

void OpenTasks(GameClient& game, const std::string& tab = "DailyTaskTab")
{
    game.Tap("ShowTaskMenu");
    ArriveAt(game, "TaskAchievement");
    game.Tap(tab);
    game.Wait(0.5);
}

void CloseScreen(GameClient& game, const std::string& button = "Close")
{
    game.Tap(button);
    game.WaitForMenu("Menu");
    game.Wait(0.6);
}

/// Wins that race by touch (a lost attempt is raced again), and goes back to the menu; a gang's clash is refused.
void WinByTouch(GameClient& game, const std::string& point)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        EnterRaceByTouch(game, point);
        RaceDriver(game).DriveRace();
        const bool won = RaceIsWon(game);
        if (!won)
            game.Tap("BackToWorldmap");
        ReturnToMap(game);
        if (game.CanTap("SurrenderClash")) {
            game.Tap("SurrenderClash");
            game.Wait(1);
        }
        if (won) {
            game.Tap("BackToMenu");
            game.WaitForMenu("Menu");
            game.Wait(0.6);
            return;
        }
    }
    game.Fail("three attempts at " + point + " were lost");
}

/// From the map, as a player does it: a double tap on the district's daily-run marker, and its button.
void OpenDailyRunBoard(GameClient& game)
{
    game.WaitUntil("the daily-run marker", [&] { return game.CanTap("Daily Run 1"); });
    game.Tap("Daily Run 1");
    game.Tap("Daily Run 1");
    game.Wait(1.5);
    game.Tap("Proceed");
    ArriveAt(game, "DailyRun");
}

/// Races the board's easiest card that is still open, and taps through the results, won or lost, back to the board.
std::pair<int, bool> RaceFromBoard(GameClient& game)
{
    const std::vector<SeenWidget> cards = game.Buttons("Runner");
    const Json roster = Stored(game, "RunnerData")["district_shinjuku"];
    std::size_t slot = roster["runnerSlot"].size();
    for (std::size_t i = 0; i < roster["runnerSlot"].size(); ++i)
        if (roster["runnerSlot"][i] == 1 &&
            (slot == roster["runnerSlot"].size() ||
             roster["runnerData"][i]["difficulty"] < roster["runnerData"][slot]["difficulty"]))
            slot = i;
    if (slot == roster["runnerSlot"].size())
        game.Fail("every runner of the board was raced");
    game.TapAt(cards.at(slot).CentreX(), cards.at(slot).CentreY());
    WaitForRaceScene(game);
    RaceDriver(game).DriveRace();
    const bool won = RaceIsWon(game);
    game.WaitUntil(
        "the board again",
        [&] {
            for (const char* onward : {"Next", "Continue", "BackToWorldmap"})
                if (const auto buttons = game.Buttons(onward); !buttons.empty())
                    game.TapAt(buttons[0].CentreX(), buttons[0].CentreY());
            return game.Status().menu == "DailyRun" && game.CanTap("Close");
        },
        120);
    return {static_cast<int>(slot), won};
}

TEST(DailyPlay, EightDaysOfTasksCalendarAndDailyRunsPayOnceAndMoveWithTheClock)
{
    GameClient game;
    StoreReturningPlayer(game, EveryRaceOpen());
    GoToMainMenu(game);
    movedOn = 0;

    std::multiset<std::string> yesterday;
    int claims = 0;
    int lastDay = 0;
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        // The calendar pays each day in turn; the fifth day is missed, and the week starts again.
        if (day != 5) {
            game.Tap("ShowDailyReward");
            ArriveAt(game, "DailyReward");
            EXPECT_TRUE(game.Shows("WELCOME BACK! YOUR GIFT IS READY!"));
            const Json slots = game.Record()["supplies"];
            game.Tap("ClaimPrize");
            const int expected = day == 6 ? 1 : lastDay + 1;
            game.WaitUntil("the day's prize", [&] { return game.Get("LastReward") == expected; });
            lastDay = expected;
            int calmLooks = 0; // a box is shown a moment after the claim
            bool sent = false;
            game.WaitUntil(
                "the calendar again",
                [&] {
                    sent = sent || game.Shows("Sent to your supply drops");
                    for (const char* onward : {"ProceedAction", "Continue", "OpenBoxes"})
                        if (const auto buttons = game.Buttons(onward); !buttons.empty())
                            game.TapAt(buttons[0].CentreX(), buttons[0].CentreY());
                    const bool back = game.Status().menu == "DailyReward" && game.CanTap("Close");
                    calmLooks = back ? calmLooks + 1 : 0;
                    return calmLooks > 20;
                },
                60);
            EXPECT_FALSE(game.CanTap("ClaimPrize")); // nothing more today
            // The fourth day's Common box goes to the first free supply slot, to be opened from there.
            EXPECT_EQ(sent, expected == 4);
            const Json now = game.Record()["supplies"];
            int added = 0;
            for (const auto& [slot, supply] : now.items())
                if (supply != slots[slot]) {
                    EXPECT_EQ(slots[slot]["state"], 0);
                    EXPECT_EQ(supply["state"], 1);
                    EXPECT_EQ(supply["type"], 0);
                    ++added;
                }
            EXPECT_EQ(added, expected == 4 ? 1 : 0);
            CloseScreen(game);
        }

        // On the first two days: a daily run from its board, and then an ordinary race; the counters rise.
        if (day == 1) {
            game.Tap("StageSelectMenu");
            ArriveAt(game, "StageSelect");
            OpenDailyRunBoard(game);
            const Json before = Stored(game, "dailyTask");
            auto [slot, won] = RaceFromBoard(game);
            for (int attempt = 1; attempt < 3 && !won; ++attempt) // another runner, when one is lost
                std::tie(slot, won) = RaceFromBoard(game);
            ASSERT_TRUE(won);
            const Json roster = Stored(game, "RunnerData")["district_shinjuku"];
            EXPECT_EQ(roster["runnerSlot"][slot], 0);
            EXPECT_EQ(Stored(game, "dailyTask")["completedDailyRunner"], before["completedDailyRunner"].get<int>() + 1);

            // Eight hours on, the board draws a new roster.
            Day(game, 8.01);
            game.Wait(0.5);
            const Json redrawn = Stored(game, "RunnerData")["district_shinjuku"];
            EXPECT_GT(redrawn["lastTimeAccess"].get<std::int64_t>(), roster["lastTimeAccess"].get<std::int64_t>());
            EXPECT_EQ(redrawn["runnerSlot"], Json(std::vector<int>(5, 1)));
            game.Tap("Close");
            ArriveAt(game, "StageSelect");
            game.Tap("BackToMenu");
            game.WaitForMenu("Menu");
            game.Wait(0.6);
        } else if (day == 2) {
            const int won = Stored(game, "dailyTask")["completedRaces"];
            WinByTouch(game, "Point 1-1B");
            EXPECT_EQ(Stored(game, "dailyTask")["completedRaces"], won + 1);
        } else if (day == 3) {
            const int upgrades = Stored(game, "dailyTask")["upgradeAttempt"];
            Shopper shopper(game);
            ASSERT_TRUE(shopper.Upgrade(Statistic::Acceleration));
            ASSERT_TRUE(shopper.Upgrade(Statistic::Handling));
            EXPECT_EQ(Stored(game, "dailyTask")["upgradeAttempt"], upgrades + 2);
        }

        // The day's tasks change from one day to the next.
        OpenTasks(game);
        const std::multiset<std::string> tasks = TaskTexts(game);
        EXPECT_EQ(tasks.size(), 5);
        EXPECT_NE(tasks, yesterday);
        yesterday = tasks;

        // A finished task pays its points once, even when the power is cut right after the tap.
        if (game.CanTap("Claim")) {
            const int points = Stored(game, "dailyTask")["debrisPoint"];
            game.Tap("Claim");
            game.Wait(0.1);
            const int claimed = Stored(game, "dailyTask")["debrisPoint"];
            EXPECT_GT(claimed, points);
            KillAndRelaunch(game);
            OpenTasks(game);
            EXPECT_EQ(Stored(game, "dailyTask")["debrisPoint"], claimed);
            EXPECT_EQ(game.TextOf("PointsTotal"), std::to_string(claimed));
            ++claims;
        }
        CloseScreen(game);

        Day(game, day == 1 ? 24 - 8.01 : 24);
    }
    EXPECT_GT(claims, 0) << "no task was finished in eight days";
}

TEST(DailyPlay, AnAchievementIsClaimedOnceAndTheServiceHearsOfItAfterASignIn)
{
    GameClient game({.environment = {"TORVASK_GAME_SERVICE=error"}});
    StoreReturningPlayer(game, EveryRaceOpen());
    GoToMainMenu(game);
    OpenTasks(game, "AchievementTab"); // the achievements are seen for the first time
    CloseScreen(game);

    WinByTouch(game, "Point 1-1B");
    EXPECT_TRUE(game.Get("gameServices").is_null()); // signed out: nothing reached the service

    OpenTasks(game, "AchievementTab");
    const int blitz = game.Record()["blitz"];
    const std::vector<SeenWidget> claim = game.Buttons("Claim");
    ASSERT_FALSE(claim.empty());
    for (int tap = 0; tap < 6; ++tap) // however fast the taps come
        game.TapAt(claim[0].CentreX(), claim[0].CentreY());
    game.Wait(8);
    EXPECT_EQ(game.Record()["blitz"], blitz + 10);
    EXPECT_EQ(game.Record()["userAchievement"]["first_win"], 2);
    // The reveal offers an advert that pays the same blitz again.
    game.Tap("CommenceViewDoubleRewardBlitz");
    game.WaitForText("Reward in", 5);
    game.Wait(17);
    EXPECT_EQ(game.Record()["blitz"], blitz + 20);
    game.Tap("ProceedAction", 0, 10);

    game.SetEnvironment({});
    game.Relaunch();
    GoToMainMenu(game);
    game.WaitUntil("the service to hear of the win", [&] {
        const Json reported = Stored(game, "gameServices");
        return reported.is_array() && std::ranges::count(reported, Json("achievement_eat_my_dust")) == 1;
    });
}

} // namespace
} // namespace torvask
