#include "bot/Lesson.h"

#include "bot/Steps.h"

namespace torvask {

float DebrisLine(const RoadView& road)
{
    const auto debris = NextAhead(road, road.pickups);
    return debris ? debris->x : 0;
}

void DriveLesson(GameClient& game)
{
    RaceDriver driver(game, {.style = DrivingStyle::Grip, .useNitro = false});
    const auto driveUntilShown = [&](const std::string& hint) {
        driver.DriveUntil(
            "the hint \"" + hint + "\"", [&] { return game.Shows(hint); }, 120);
        driver.GetHands().LetGo();
        game.Wait(1);
    };

    game.WaitForText("Collect", 60);
    driver.line = DebrisLine;
    driveUntilShown("Hold Drift");

    driver.line = nullptr;
    driver.options.style = DrivingStyle::Drift;
    driveUntilShown("Swipe up");

    driver.GetHands().FireNitro();
    driveUntilShown("second finger");

    driver.GetHands().HoldBrake(true);
    game.WaitForText("Lesson complete");
    driver.GetHands().HoldBrake(false);
    game.Tap("FinishTutorialMechanic");
    game.WaitUntil(
        "the start screen", [&] { return game.CanTap("StartGame"); }, 60);
}

} // namespace torvask
