#include "bot/RaceAttempt.h"

#include "bot/Steps.h"

namespace torvask {
namespace {

constexpr float longestRace = 1800; // seconds; an Outrun has no end of its own

DrivingOptions OptionsFor(Player player, GameClient& game)
{
    if (player == Player::Beginner)
        return {.keyboard = true, .useNitro = false, .lag = 0.35f, .aimError = 0.9f};
    const bool forPoints = !RoadView::Look(game).rival || game.Shows("Rival score");
    DrivingOptions options = DrivingOptions::Human(forPoints ? DrivingStyle::Drift : DrivingStyle::Grip);
    options.keyboard = player == Player::Keyboard;
    return options;
}

} // namespace

void DriveAttempt(GameClient& game, Player player, unsigned seed, RaceAttempt& attempt)
{
    game.WaitUntil("the start", [&] { return IsRacing(game); });
    const std::int64_t start = game.Status().frame;
    if (player == Player::Idle) {
        game.WaitUntil(
            "the end of the race", [&] { return !IsRacing(game); }, longestRace);
    } else {
        DrivingOptions options = OptionsFor(player, game);
        options.seed = seed;
        RaceDriver(game, options).DriveRace(longestRace);
    }

    attempt.seconds = static_cast<float>(game.Status().frame - start) / 60;
    const RoadView road = RoadView::Look(game);
    attempt.won = RaceIsWon(game);
    attempt.crashed = road.health <= 0;
    attempt.score = road.score;
    attempt.lead = road.rival ? road.player.z - road.rival->z : 0;
}

} // namespace torvask
