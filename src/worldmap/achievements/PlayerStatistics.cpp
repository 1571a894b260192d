/*
 * Adds up the player's lifetime record from race, purchase and upgrade events. The achievements
 * compare their targets with these totals on some of the same events, so the order of listening
 * matters: with 95 near misses saved and 5 in this race, a target of 100 is met at once only if
 * the sum is made first.
 */
#include "worldmap/achievements/PlayerStatistics.h"

#include "data/User.h"
#include "hub/GameManager.h"

namespace torvask {

void PlayerStatistics::Created()
{
    GameEvents& events = Hub().events;
    events.Listen<CreditSpent>(*this, [this](const CreditSpent& spent) {
        user.AddTotalCreditSpend(spent.credit);
        user.AddTotalBlitzSpend(spent.blitz);
    });
    events.Listen<RaceFinished>(*this, [this](const RaceFinished& race) {
        user.SetLongestDrift(race.result.driftPoint);
        user.AddTotalDistance(race.result.distance);
        user.AddTotalNearMiss(race.result.avoidCrash);
        if (race.clean)
            user.AddTotalCleanRaces();
    });
    // Counted at the decision, while wins wait for the results, so a race restarted in between
    // raises the total without adding a win.
    events.Listen<RaceDecided>(*this, [this](const RaceDecided&) { user.AddTotalRaces(); });
    // Not on the decision: a result that a restart cuts short is no win and no loss.
    events.Listen<RaceResultsDue>(*this, [this](const RaceResultsDue&) { user.AddRacesWon(); });
    events.Listen<RaceLost>(*this, [this](const RaceLost&) { user.AddRacesLose(); });
    // Daily-run wins have a count of their own.
    events.Listen<RaceWon>(*this, [this](const RaceWon& won) {
        if (won.point == RacePointType::DailyRun)
            user.AddTotalDailyRunWin();
    });
    events.Listen<CarFullyUpgraded>(*this,
                                    [this](const CarFullyUpgraded& car) { user.AddTotalFullyUpgradedCar(car.car); });
    events.Listen<UpgradeApplied>(*this, [this](const UpgradeApplied& upgrade) {
        if (upgrade.kind == UpgradeKind::Performance)
            user.AddTotalUpgradedPerformance();
        else
            user.AddTotalUpgradeVisual();
    });
}

} // namespace torvask
