#include "economy/rewards/RacePayout.h"

#include "data/HarluneConstantVariable.h"

namespace torvask {
namespace {

int Raised(int amount, int percent)
{
    return amount + amount * percent / 100;
}

} // namespace

int RaceCreditPayout(const RaceTerms& terms, const RewardData& race)
{
    const int base = Raised(terms.credit, terms.vip ? HarluneConstantVariable::VIP_Pass_CreditMult : 0);
    return base + race.credit + race.creditCollect;
}

int RaceBlitzPayout(const RaceTerms& terms, const RewardData& race)
{
    const int base = Raised(terms.blitz, terms.vip ? HarluneConstantVariable::VIP_Pass_BlitzMult : 0);
    return (terms.wonBefore ? 0 : base) + race.blitz;
}

int RaceExpPayout(const RaceTerms& terms, const RewardData& race, const ExpSkills& skills)
{
    const int expReward = Raised(terms.exp, terms.vip ? HarluneConstantVariable::VIP_Pass_ExpMult : 0);
    const int percent =
        skills.always + (race.avoidCrash > 0 ? skills.withNearMiss : 0) + (race.drafting > 0 ? skills.withDrafting : 0);
    return Raised(2 * expReward, percent);
}

} // namespace torvask
