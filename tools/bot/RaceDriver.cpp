#include "bot/RaceDriver.h"

#include "bot/Steps.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace torvask {
namespace {

constexpr int framesATick = 3;
constexpr float tickSeconds = framesATick / 60.0f;
constexpr float secondsBetweenNitroTries = 4;

// The bot's feel for a car of ordinary handling.
constexpr float handsDelay = 0.25f;  // seconds before the steering bites
constexpr float pushOfBend = 0.062f; // for each unit of bend and of speed
constexpr float pushOfSteering = 34; // in a drift
constexpr float pushOfGripSteering = 24;
constexpr float slideOfPush = 0.025f; // metres a second, for each unit of push and of speed

} // namespace

DrivingOptions DrivingOptions::Human(DrivingStyle style)
{
    return {.style = style, .lag = 0.2f, .aimError = 0.4f};
}

RaceDriver::RaceDriver(GameClient& client, const DrivingOptions& drivingOptions)
    : options(drivingOptions), game(client),
      hands(options.keyboard ? Hands::OnKeyboard(client) : Hands::For(options.scheme, client)), sights(1),
      random(options.seed)
{
}

// Sees the road as it was `lag` ago, and guesses how the car has moved since.
RoadView RaceDriver::LateView()
{
    sights.push_back(RoadView::Look(game));
    const auto ticksLate = static_cast<std::size_t>(std::lround(options.lag / tickSeconds));
    while (sights.size() > ticksLate + 1 || sights.front().halfWidth == 0)
        sights.pop_front();
    RoadView road = sights.front();
    while (unseenPushes.size() > ticksLate + 2)
        unseenPushes.pop_front();
    road.player.vx += std::reduce(unseenPushes.begin(), unseenPushes.end());
    road.player.x += road.player.vx * (options.lag + handsDelay);
    return road;
}

SteeringWish RaceDriver::Decide(const RoadView& road)
{
    const float noise = std::uniform_real_distribution<float>(-1, 1)(random);
    misjudgement += 0.05f * (noise * 11 * options.aimError - misjudgement); // wanders over about a second
    aimedAt = line ? line(road) : ChooseLine(road, aimedAt);

    const SeenCar& car = road.player;
    const float speed = std::max(car.speed, 8.0f);
    const float wantedVx = std::clamp(aimedAt + misjudgement - car.x, -3.5f, 3.5f);
    unseenPushes.push_back(std::clamp(3 * (wantedVx - car.vx), -3.0f, 3.0f) * tickSeconds);
    const float push = pushOfBend * road.bend * speed;
    if (options.style == DrivingStyle::Grip || options.scheme == Scheme::Tilt || options.scheme == Scheme::Tap)
        return GripWish(0.25f * (wantedVx - car.vx) - push / pushOfGripSteering);

    // The slide follows its target slowly, so the target must overshoot what is wanted.
    const float slide = car.vx + 4 * (wantedVx - car.vx);
    const float steering = (slide / (slideOfPush * speed) - push) / pushOfSteering * (1 + 0.5f * misjudgement);
    LeanToward(steering);
    return {.steering = steering, .side = side, .againstBend = road.bend * static_cast<float>(side) < -0.1f};
}

// In grip the car is sideways only while it is steered hard, so for the score the bot weaves.
SteeringWish RaceDriver::GripWish(float steering)
{
    constexpr float weave = 0.3f;
    LeanToward(steering);
    if (options.style == DrivingStyle::Drift && !options.keyboard)
        steering = static_cast<float>(side) * std::max(std::abs(steering), weave);
    return {.steering = steering, .side = side, .grip = true};
}

// Changes sides only for a good reason, as each change costs a moment of the drift.
void RaceDriver::LeanToward(float steering)
{
    if (steering * static_cast<float>(side) < -0.1f)
        side = -side;
}

bool RaceDriver::RoadIsClear(const RoadView& road) const
{
    return std::abs(aimedAt - road.player.x) < 1.2f && std::abs(road.player.vx) < 1.5f;
}

void RaceDriver::Tick()
{
    const RoadView road = LateView();
    sinceNitroTry += tickSeconds;
    // The gauge cannot be read, so it simply tries now and then.
    if (options.useNitro && sinceNitroTry > secondsBetweenNitroTries && RoadIsClear(road)) {
        sinceNitroTry = 0;
        hands->FireNitro();
    }
    hands->Steer(Decide(road), tickSeconds);
    game.WaitFrames(framesATick);
}

void RaceDriver::DriveFor(float seconds)
{
    const std::int64_t lastFrame = game.Status().frame + std::lround(seconds * 60);
    while (game.Status().frame < lastFrame)
        Tick();
}

void RaceDriver::DriveUntil(const std::string& what, const std::function<bool()>& holds, float timeout)
{
    const std::int64_t lastFrame = game.Status().frame + std::lround(timeout * 60);
    while (!holds()) {
        if (game.Status().frame > lastFrame)
            game.Fail("drove in vain for " + what);
        Tick();
    }
}

void RaceDriver::DriveRace(float timeout)
{
    const auto racing = [this] { return IsRacing(game); };
    game.WaitUntil("the start of the race", racing);
    PassTutorial(game);
    DriveUntil(
        "the end of the race", [&racing] { return !racing(); }, timeout);
    hands->LetGo();
}

float TrafficLine(const RoadView& road)
{
    const auto car = NextAhead(road, road.traffic);
    return car ? car->x : 0.0f;
}

void DriveIntoTraffic(GameClient& game, const std::function<void()>& look)
{
    game.WaitUntil("the start", [&] { return IsRacing(game); });
    RaceDriver driver(game, {.style = DrivingStyle::Grip, .useNitro = false});
    driver.line = TrafficLine;
    driver.DriveUntil(
        "the crash",
        [&] {
            if (look)
                look();
            return !IsRacing(game);
        },
        300);
    driver.GetHands().LetGo();
}

} // namespace torvask
