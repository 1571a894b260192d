// A bot that plays the career from the map: it races what is open, answers clashes, and spends only what it has won.
#pragma once

#include "bot/RaceAttempt.h"
#include "bot/Shopper.h"

namespace torvask {

struct CareerOptions {
    Player player = Player::Practised;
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
    void BuyFastestCar(Shopper& shopper);
    /// One tier of each statistic, as far as the money goes. False when it bought none.
    bool BuyNextTiers(Shopper& shopper);

    /// What it has bought for the car that it drives.
    struct Build {
        std::size_t car = 0;
        std::array<std::size_t, 3> tiers{};
        std::size_t kit = 0;
    };

    GameClient& game;
    CareerOptions options;
    std::vector<RaceAttempt> attempts;
    Build build;
};

} // namespace torvask
