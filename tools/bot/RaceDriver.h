// A bot that drives a race. It sees only the driver's `road` and `widgets`, and acts only by touch or tilt.
#pragma once

#include "bot/Hands.h"
#include "bot/RoadView.h"

#include <deque>
#include <functional>
#include <random>

namespace torvask {

enum class DrivingStyle {
    Drift, ///< for the score: the car is sideways nearly all the time
    Grip,  ///< for speed; not for Gestures
};

struct DrivingOptions {
    Scheme scheme = Scheme::Touch;
    DrivingStyle style = DrivingStyle::Drift;
    bool keyboard = false;
    bool useNitro = true;
    /// Seconds between what happens and what the bot sees of it.
    float lag = 0;
    /// The spread of its misjudgement of its line, in metres, and of its steering, as a share.
    float aimError = 0;
    unsigned seed = 1;

    /// 200 ms late, and not quite exact.
    static DrivingOptions Human(DrivingStyle style = DrivingStyle::Drift);
};

class RaceDriver {
public:
    explicit RaceDriver(GameClient& client, const DrivingOptions& drivingOptions = {});

    DrivingOptions options;
    /// When set, says which x to drive on, in place of the bot's own careful choice.
    std::function<float(const RoadView&)> line;

    /// Looks, steers, and lets a twentieth of a second pass.
    void Tick();
    void DriveFor(float seconds);
    /// Fails the game's client after `timeout` seconds; `what` names the condition there.
    void DriveUntil(const std::string& what, const std::function<bool()>& holds, float timeout = 60);
    /// Waits for the countdown, drives until the race is decided or the car is lost, and lets go.
    void DriveRace(float timeout = 600);

    /// As of the last tick, without the lag.
    const RoadView& Road() const { return sights.back(); }
    Hands& GetHands() { return *hands; }

private:
    RoadView LateView();
    SteeringWish Decide(const RoadView& road);
    SteeringWish GripWish(float steering);
    void LeanToward(float steering);
    bool RoadIsClear(const RoadView& road) const;

    GameClient& game;
    std::unique_ptr<Hands> hands;
    std::deque<RoadView> sights;
    std::deque<float> unseenPushes; // the changes of vx that it has asked for and cannot see yet
    std::mt19937 random;
    float aimedAt = 0;
    float misjudgement = 0;
    int side = 1;
    float sinceNitroTry = 0;
};

/// A line into the traffic: the x of the next car ahead.
float TrafficLine(const RoadView& road);
/// Waits for the start and drives into every car on the road until the car is lost; `look` is called at every tick.
void DriveIntoTraffic(GameClient& game, const std::function<void()>& look = {});

} // namespace torvask
