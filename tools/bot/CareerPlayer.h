// A bot that plays the career from the map: it races what is open, answers clashes, and spends only what it has won.
#pragma once

#include "bot/RaceDriver.h"
#include "bot/Shopper.h"

namespace torvask {

struct RaceAttempt {
    std::string point; ///< empty for a boss and for a clash
    std::string district;
    std::string type;
    std::string difficulty;
    bool won = false;
    float seconds = 0;
};

struct CareerOptions {
    DrivingOptions driving;
    bool shops = true;
};

/// Sees only the driver's `road` and `widgets`, and acts only by touch. Starts and ends each call on the map.
class CareerPlayer {
public:
    CareerPlayer(GameClient& client, const CareerOptions& careerOptions) : game(client), options(careerOptions) {}

    /// Called about ten times a second between the end of a race and the map.
    std::function<void()> watchResults;

    /// Races the first point that is not the player's, once. Returns false when there is none left.
    bool PlayNextRace();
    const std::vector<RaceAttempt>& Attempts() const { return attempts; }

private:
    bool SelectUnwonPoint();
    RaceAttempt ReadRacePanel();
    void Drive(RaceAttempt attempt);
    void GoShopping();

    GameClient& game;
    CareerOptions options;
    std::vector<RaceAttempt> attempts;
    std::size_t carsBought = 0;
};

} // namespace torvask
