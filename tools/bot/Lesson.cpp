/*
 * Plays the lesson as a fixed script: one driver steers until the next step's layer appears, lets
 * go, and is then given the line, style or button press which that step asks for. A step that does
 * not show within 120 seconds fails the game through DriveUntil.
 */
#include "bot/Lesson.h"

#include "bot/Steps.h"

#include <algorithm>

namespace torvask {

float DebrisLine(const RoadView& road)
{
    const auto debris = NextAhead(road, road.pickups);
    return debris ? debris->x : 0;
}

void DriveLesson(GameClient& game, Scheme scheme)
{
    // Automatic nitro is off, or Tick would fire it every few seconds; the Nitro step is answered
    // by the direct FireNitro call below.
    RaceDriver driver(game, {.scheme = scheme, .style = DrivingStyle::Grip, .useNitro = false});
    // Each step is a layer named after what it teaches, whose words differ by scheme.
    const auto driveUntilShown = [&](const std::string& step) {
        const auto shown = [&] {
            const std::vector<SeenWidget> widgets = game.Widgets();
            return std::ranges::find(widgets, step, &SeenWidget::name) != widgets.end();
        };
        driver.DriveUntil("the step " + step, shown, 120);
        driver.GetHands().LetGo();
        game.Wait(1);
    };

    game.WaitForText("Collect", 60);
    driver.line = DebrisLine;
    driveUntilShown("DriftGoal");

    driver.line = nullptr;
    driver.options.style = DrivingStyle::Drift;
    driveUntilShown("Nitro");

    driver.GetHands().FireNitro();
    driveUntilShown("BrakeDrift");

    driver.GetHands().HoldBrake(true);
    game.WaitForText("Lesson complete");
    driver.GetHands().HoldBrake(false);
    game.Tap("FinishTutorialMechanic");
    game.WaitUntil(
        "the start screen", [&] { return game.CanTap("StartGame"); }, 60);
}

} // namespace torvask
