// Turns the skills that the player owns into the percentages and the drift ladder that a race uses. Lives on the hub.
#pragma once

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "race/scoring/DriftLadder.h"

#include <string_view>

namespace torvask {

struct User;

enum class DoubleWonState { Idle, Reward };

class SkillGameplayManager : public Component {
public:
    explicit SkillGameplayManager(const User& record) : user(record) {}

    DriftLadder ladder = DriftLadder::Default();
    DoubleWonState doubleWon = DoubleWonState::Idle; // stays armed until a reward uses it

    // Whole percentages.
    int creditMultiplier = 0;
    int expMultiplier = 0;
    int expMultiplierNearMiss = 0;
    int expMultiplierDrafting = 0;
    int repMultiplier = 0;
    int bonusNitroDuration = 0;
    int bonusNitroCooldown = 0;
    int bonusBrakeCooldown = 0;
    int bonusLootChance = 0;
    int discountCut() const { return PercentOf("skill_mechanic", 10); }

    // Before each race: clears the percentages and applies every skill that acts in a race of that type.
    void InitializeSkillMultiplier(RaceType type);
    // The ladder, the nitro and the brake. Applying them again changes nothing.
    void ApplyCarSkills();
    void SkillLuckyCharm() { bonusLootChance = PercentOf("skill_lucky_charm", 10); }
    // For the reward of a race without a hit.
    void SkillCleanRacer() { expMultiplier += PercentOf("skill_clean_racer", 100); }
    void ResetMultiplier();

private:
    bool Owns(std::string_view skill) const;
    int PercentOf(std::string_view skill, int percent) const { return Owns(skill) ? percent : 0; }
    int RaceTypeCredit(RaceType type) const;
    void CheckDriftMultiplier();

    const User& user;
};

} // namespace torvask
