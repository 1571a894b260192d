/*
 * Runs one race from start to finish and records how it went. DriveAttempt takes driver options
 * that suit the player, drives until the race is decided or patience runs out, reads the result,
 * and leaves an undecided race through the pause menu.
 */
#include "bot/RaceAttempt.h"

#include "bot/Steps.h"

namespace torvask {
namespace {

// Seconds. Races are meant to take one to three; two cars of much the same pace can run an Outrun for ever.
constexpr float patience = 300;

DrivingOptions OptionsFor(Player player, GameClient& game)
{
    if (player == Player::Beginner)
        return {.keyboard = true, .useNitro = false, .lag = 0.35f, .aimError = 0.9f};
    // A race without a rival, or with the rival's score on show, is driven for points; otherwise
    // it is driven for speed.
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
    // 300 seconds make 18000 frames. The timeouts below are a second longer, so that over ends the
    // drive before it can count as a failure.
    const std::int64_t lastFrame = start + std::lround(patience * 60);
    const auto over = [&] { return !IsRacing(game) || game.Status().frame >= lastFrame; };
    if (player == Player::Idle) {
        game.WaitUntil("the end of the race", over, patience + 1);
    } else {
        DrivingOptions options = OptionsFor(player, game);
        options.seed = seed;
        RaceDriver driver(game, options);
        PassTutorial(game);
        driver.DriveUntil("the end of the race", over, patience + 1);
        driver.GetHands().LetGo();
    }

    attempt.seconds = static_cast<float>(game.Status().frame - start) / 60;
    // The result is read before the taps below, which leave the race.
    const RoadView road = RoadView::Look(game);
    attempt.won = RaceIsWon(game);
    attempt.crashed = road.health <= 0;
    attempt.score = road.score;
    attempt.lead = road.rival ? road.player.z - road.rival->z : 0;
    attempt.gaveUp = IsRacing(game);
    if (attempt.gaveUp) {
        game.Tap("PauseGame");
        ArriveAt(game, "Pause");
        game.Tap("BackToHome");
        if (attempt.type == "Clash")
            game.Tap("Proceed"); // the question whether to give the point away
    }
}

} // namespace torvask
