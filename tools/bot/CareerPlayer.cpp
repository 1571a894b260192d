#include "bot/CareerPlayer.h"

#include "bot/Steps.h"

namespace torvask {
namespace {

// As the dealership lists them, slowest first.
constexpr std::array carsToBuy{"Kitsune", "Raiden", "Tengu", "Ryujin"};
constexpr int mostPoints = 150;

DrivingStyle StyleFor(GameClient& game)
{
    const bool forPoints = !RoadView::Look(game).rival || game.Shows("Rival score");
    return forPoints ? DrivingStyle::Drift : DrivingStyle::Grip;
}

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

    const bool timeToShop = !attempts.back().won || attempt.type == "BossRace";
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
    DrivingOptions driving = options.driving;
    driving.seed += static_cast<unsigned>(attempts.size());
    game.WaitUntil("the start", [&] { return game.Status().race == "RaceBegin"; });
    driving.style = StyleFor(game);

    const std::int64_t start = game.Status().frame;
    RaceDriver(game, driving).DriveRace();
    attempt.won = game.Status().race == "Win";
    attempt.seconds = static_cast<float>(game.Status().frame - start) / 60;
    attempts.push_back(attempt);

    if (!attempt.won)
        game.Tap("BackToWorldmap");
    ReturnToMap(game, watchResults);
}

void CareerPlayer::GoShopping()
{
    game.Tap("BackToMenu");
    ArriveAt(game, "Menu");
    Shopper shopper(game);
    while (carsBought < carsToBuy.size() && shopper.BuyAndSelectCar(carsToBuy[carsBought]))
        ++carsBought;
    for (const Statistic statistic : {Statistic::TopSpeed, Statistic::Handling, Statistic::Acceleration})
        shopper.Upgrade(statistic);
    game.Tap("StageSelectMenu");
    ReturnToMap(game);
}

} // namespace torvask
