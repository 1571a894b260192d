/*
 * Adds up what the owned skills are worth into the fields that a race reads.
 * InitializeSkillMultiplier clears them first because credit, experience and reputation grow by
 * addition, so a second run without the reset would count each skill twice. A skill that isn't
 * owned counts as 0.
 */
#include "race/scoring/SkillGameplayManager.h"

#include "data/User.h"

namespace torvask {

bool SkillGameplayManager::Owns(std::string_view skill) const
{
    return user.skillSlot.contains(skill);
}

void SkillGameplayManager::ResetMultiplier()
{
    creditMultiplier = expMultiplier = expMultiplierNearMiss = expMultiplierDrafting = repMultiplier = 0;
    bonusNitroDuration = bonusNitroCooldown = bonusBrakeCooldown = bonusLootChance = 0;
}

int SkillGameplayManager::RaceTypeCredit(RaceType type) const
{
    switch (type) {
    case RaceType::Outrun: return PercentOf("skill_street_racer", 10);
    case RaceType::Touge: return PercentOf("skill_syndicate", 10);
    case RaceType::FreeStyle:
    case RaceType::Downhill: return PercentOf("skill_drift_star", 10);
    default: return 0;
    }
}

void SkillGameplayManager::InitializeSkillMultiplier(RaceType type)
{
    ResetMultiplier();
    const int headliners = PercentOf("skill_headliners", 15);
    // With both skills owned, an Outrun race gets 10 + 15 = 25 percent; a type without a skill of
    // its own gets just the 15.
    creditMultiplier += RaceTypeCredit(type) + headliners;
    expMultiplier += headliners + PercentOf("skill_in_the_fast_line", 10);
    repMultiplier += headliners;
    expMultiplierNearMiss += PercentOf("skill_risk_taker", 10);
    expMultiplierDrafting += PercentOf("skill_behind_you", 10);
    // ResetMultiplier leaves this state alone, so a reward armed earlier is still armed here.
    if (Owns("skill_double_won"))
        doubleWon = DoubleWonState::Reward;
    ApplyCarSkills();
    SkillLuckyCharm();
}

void SkillGameplayManager::ApplyCarSkills()
{
    CheckDriftMultiplier();
    bonusNitroDuration = PercentOf("skill_extra_tank", 10);
    bonusNitroCooldown = PercentOf("skill_speedfreak", 5);
    bonusBrakeCooldown = PercentOf("skill_stop_n_go", 5);
}

void SkillGameplayManager::CheckDriftMultiplier()
{
    // Tested first, so it wins when both drift skills are owned.
    if (Owns("skill_drifter_pro"))
        ladder = DriftLadder::Upgrade1();
    else
        ladder = Owns("skill_inertia_drifter") ? DriftLadder::Upgrade2() : DriftLadder::Default();
}

} // namespace torvask
