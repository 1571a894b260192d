/*
 * Works out the credit, blitz and experience of a race from its terms and what was gathered on the
 * way. A VIP bonus raises only the terms' base amount, before the race's own pickups are added.
 */
#include "economy/rewards/RacePayout.h"

#include "data/Balance.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace torvask {
namespace {

// Sums stop at the top of the range, so that no payout wraps round.
int Saturated(std::int64_t amount)
{
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max()));
}

int Raised(int amount, int percent)
{
    // Multiplied before dividing, in 64 bits: 150 raised by 15 percent adds 22, not 22.5, and
    // gives 172.
    return Saturated(amount + std::int64_t{amount} * percent / 100);
}

} // namespace

int RaceCreditPayout(const RaceTerms& terms, const RewardData& race)
{
    const int base = Raised(terms.credit, terms.vip ? GameBalance().vip.creditMult : 0);
    return Saturated(std::int64_t{base} + race.credit + race.creditCollect);
}

int RaceBlitzPayout(const RaceTerms& terms, const RewardData& race)
{
    const int base = Raised(terms.blitz, terms.vip ? GameBalance().vip.blitzMult : 0);
    // A repeat win loses the base blitz but keeps what was gathered in the race.
    return Saturated(std::int64_t{terms.wonBefore ? 0 : base} + race.blitz);
}

int RaceExpPayout(const RaceTerms& terms, const RewardData& race, const ExpSkills& skills)
{
    const int expReward = Raised(terms.exp, terms.vip ? GameBalance().vip.expMult : 0);
    // The skills' percentages are added together, not compounded: 50 experience doubles to 100,
    // and skills of 10 and 5 percent make it 115.
    const int percent =
        skills.always + (race.avoidCrash > 0 ? skills.withNearMiss : 0) + (race.drafting > 0 ? skills.withDrafting : 0);
    return Raised(2 * expReward, percent);
}

} // namespace torvask
