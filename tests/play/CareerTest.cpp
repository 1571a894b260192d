// A new player's first evening, by touch alone.
#include "bot/CareerPlayer.h"
#include "bot/Lesson.h"
#include "bot/Steps.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

/// What the results, the level-up and the loot screens showed, race by race.
struct Shown {
    // The highest figure seen, not a sum: Watch may look at the same screen many times.
    int experience = 0;
    int stars = 0;
    bool levelUp = false;
    /// The balances that the prize panels counted up to: each prize shows the balance it starts from and "+" its
    /// amount.
    int credit = 0;
    int blitz = 0;
    int unknownPrizes = 0;
    std::string lastPrize;

    // Takes the balances before the race, which the prize panels are then expected to count on
    // from.
    Shown(const Json& record) : credit(record["credit"]), blitz(record["blitz"]) {}

    void Watch(GameClient& game)
    {
        levelUp |= game.Shows("Level Up");
        if (const std::string gain = game.TextOf("Gain"); !gain.empty())
            experience = std::max(experience, std::stoi(gain));
        // The most stars seen at once, so a look before all of them are drawn does no harm.
        if (game.Status().menu == "RewardMisc")
            stars = std::max<int>(stars, std::ranges::count(game.Widgets(), "Star", &SeenWidget::name));

        std::string prize;
        for (const SeenWidget& widget : game.Widgets())
            if (widget.name == "Figure" && widget.text.find("\n+") != std::string::npos)
                prize = widget.text;
        // A panel that counts up changes its first line but not its "+" line: "110\n+50" after
        // "100\n+50" is still the same prize. Two equal prizes in a row are told apart only if a
        // look between them finds no panel.
        if (!prize.empty() && prize != lastPrize && prize.substr(prize.find('\n')) != Plus(lastPrize)) {
            const int from = std::stoi(prize);
            const int amount = std::stoi(prize.substr(prize.find('+') + 1));
            // The balance is known by the figure that the prize starts from: with credit 100 and
            // blitz 30, "30\n+5" makes blitz 35. Where both are equal, credit is taken.
            int& balance = from == credit ? credit : blitz;
            unknownPrizes += from == credit || from == blitz ? 0 : 1;
            balance += amount;
        }
        lastPrize = prize;
    }

    // The part from the line break on, such as "\n+50", or nothing for a text of one line.
    static std::string Plus(const std::string& prize)
    {
        const std::size_t line = prize.find('\n');
        return line == std::string::npos ? "" : prize.substr(line);
    }
};

void OpenMap(GameClient& game)
{
    game.Tap("StageSelectMenu");
    ReturnToMap(game);
}

TEST(Career, ANewPlayerTakesTheFirstDistrictAndTheRecordHoldsWhatTheScreensShowed)
{
    GameClient game;
    Consent(game);
    DriveLesson(game);
    MakeAvatar(game, "Ace");
    OpenMap(game);

    // No errands: every change of the balances is a prize that a screen showed.
    CareerPlayer player(game, {.shops = false});
    Shown shown(game.Record());
    // Holds `shown` by reference, so the assignment before each race resets the same object that
    // this callback fills.
    player.watchResults = [&] { shown.Watch(game); };
    int experience = 0;
    bool levelledUp = false;
    for (int race = 0; game.TextOf("District") == "Shinjuku"; ++race) {
        // Ends the test if the district is never finished.
        ASSERT_LT(race, 20);
        // A restart between races: the rest of the career goes on from what was stored.
        if (race == 3) {
            game.Relaunch();
            GoToMainMenu(game);
            OpenMap(game);
        }
        shown = Shown(game.Record());
        // One call may add several attempts; this is the place of its first.
        const std::size_t first = player.Attempts().size();
        player.PlayNextRace();
        const RaceAttempt attempt = player.Attempts().at(first);
        const Json record = game.Record();
        EXPECT_EQ(record["credit"], shown.credit) << attempt.point;
        EXPECT_EQ(record["blitz"], shown.blitz) << attempt.point;
        EXPECT_EQ(shown.unknownPrizes, 0) << attempt.point;
        // Over several attempts `shown` keeps the highest experience and stars, not their sum or
        // the last ones, so these are compared only when a single attempt was made.
        if (player.Attempts().size() == first + 1) {
            EXPECT_EQ(record["totalExp"], experience + shown.experience) << attempt.point;
            EXPECT_EQ(record["races"][attempt.point.empty() ? "Point 1-3A" : attempt.point]["star"], shown.stars);
        }
        experience = record["totalExp"];
        levelledUp |= shown.levelUp;
        // After the last race the counter belongs to the next district.
        if (game.TextOf("District") == "Shinjuku") {
            EXPECT_EQ(std::stoi(game.TextOf("RepCounter")), record["district"]["district_shinjuku"]);
        }
    }

    EXPECT_EQ(game.TextOf("District"), "Shibuya");
    EXPECT_TRUE(game.TextOf("RaceLabel").ends_with("Open"));
    game.Tap("BackToMenu");
    ArriveAt(game, "Menu");
    game.Wait(2);
    const Json record = game.Record();
    EXPECT_EQ(game.TextOf("Figure"), record["credit"].dump());
    EXPECT_EQ(record["bossDefeated"], 1);
    EXPECT_TRUE(levelledUp);
    EXPECT_GE(record["level"], 1);
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
}

} // namespace
} // namespace torvask
