/*
 * Plays one race per call: it selects a point, reads its panel, drives, answers clashes and now
 * and then goes shopping. Every drive, clashes included, is appended to attempts, whose size also
 * helps to decide when to shop. build mirrors what the bot has bought; it is not read back from
 * the game here, so each successful purchase must update it at once.
 */
#include "bot/CareerPlayer.h"

#include "bot/Steps.h"

namespace torvask {
namespace {

struct CarPlan {
    const char* name;
    std::size_t tiers; // as many as are worth buying before the next car
    std::size_t kit;   // a kit lets the car take one more crash
};

// Slowest first.
constexpr std::array<CarPlan, 5> plans{
    {{"Akuma GT", 1, 0}, {"Kitsune", 2, 1}, {"Raiden", 3, 1}, {"Tengu", 4, 2}, {"Ryujin", 5, 2}}};
constexpr std::size_t racesBetweenErrands = 3;
constexpr int mostPoints = 150;

} // namespace

bool CareerPlayer::PlayNextRace()
{
    if (!SelectUnwonPoint())
        return false;
    const std::string district = game.TextOf("District");
    game.Tap("Proceed");
    PassTutorial(game);
    game.WaitUntil("the race's panel", [&] { return game.CanTap("ProceedRace"); });
    RaceAttempt attempt = ReadRacePanel();
    attempt.district = district;
    game.Tap("ProceedRace");
    Drive(attempt);

    // Settled before the clashes, which add to attempts themselves. A lost race sends the bot
    // shopping at once, a won one only when the count is a multiple of three.
    const bool timeToShop = !attempts.back().won || attempts.size() % racesBetweenErrands == 0;
    while (game.CanTap("ProceedClash")) {
        game.Tap("ProceedClash");
        Drive({.district = district, .type = "Clash"});
    }
    if (options.shops && timeToShop)
        GoShopping();
    return true;
}

bool CareerPlayer::SelectUnwonPoint()
{
    // The bound is what ends the search when none of the points is left to win.
    for (int step = 0; step < mostPoints; ++step) {
        game.WaitUntil("the selected point's label", [&] { return !game.TextOf("RaceLabel").empty(); });
        const std::string status = game.TextOf("RaceLabel");
        if (status.ends_with("Status : Open") || status.find("Claimed by") != std::string::npos)
            return true;
        game.Tap("NextTarget");
        game.Wait(1);
    }
    return false;
}

RaceAttempt CareerPlayer::ReadRacePanel()
{
    RaceAttempt attempt{.point = game.TextOf("Header"), .type = game.TextOf("HeaderType")};
    if (attempt.type.empty())
        attempt.type = "BossRace"; // a boss's panel has his name in that place
    for (const SeenWidget& widget : game.Widgets())
        if (widget.text == "Easy" || widget.text == "Medium" || widget.text == "Hard")
            attempt.difficulty = widget.text;
    return attempt;
}

void CareerPlayer::Drive(RaceAttempt attempt)
{
    WaitForRaceScene(game);
    DriveAttempt(game, options.player, static_cast<unsigned>(attempts.size()) + 1, attempt);
    attempts.push_back(attempt);

    if (attempt.gaveUp && attempt.type != "Clash") {
        GoToMainMenu(game); // the pause menu leads to the start screen
        game.Tap("StageSelectMenu");
    } else if (!attempt.won && !attempt.gaveUp) {
        game.Tap("BackToWorldmap");
    }
    ReturnToMap(game, watchResults);
}

void CareerPlayer::GoShopping()
{
    game.Tap("BackToMenu");
    ArriveAt(game, "Menu");
    Shopper shopper(game);
    BuyFastestCar(shopper);
    // Each round buys at most one tier of each statistic, so they rise together until a whole
    // round buys nothing.
    while (BuyNextTiers(shopper)) {
    }
    // At most one step of the kit in a visit, and only after the tiers have had the money.
    if (build.kit < plans[build.car].kit && shopper.FitKit(build.kit + 1))
        ++build.kit;
    game.Tap("StageSelectMenu");
    ReturnToMap(game);
}

bool CareerPlayer::BuyNextTiers(Shopper& shopper)
{
    bool bought = false;
    for (const Statistic statistic : {Statistic::TopSpeed, Statistic::Acceleration, Statistic::Handling}) {
        std::size_t& tier = build.tiers[static_cast<std::size_t>(statistic)];
        if (tier < plans[build.car].tiers && shopper.Upgrade(statistic)) {
            ++tier;
            bought = true;
        }
    }
    return bought;
}

void CareerPlayer::BuyFastestCar(Shopper& shopper)
{
    // Tries from the fastest car down to the one just above its own: from car 1 that is 4, 3, 2.
    // The new build sets tiers and kit back to zero, as nothing has been bought for that car.
    for (std::size_t car = plans.size() - 1; car > build.car; --car) {
        if (shopper.BuyAndSelectCar(plans[car].name)) {
            build = {.car = car};
            return;
        }
    }
}

} // namespace torvask
