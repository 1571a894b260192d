// The player's level and experience, and the two bars that show them. Screens show one more than the level.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "hub/Experience.h"

#include <array>
#include <optional>

namespace torvask {

class PlayerStatus : public Component {
public:
    /// The experience that each level takes. The top level's is never reached for.
    static constexpr std::array expTable{1000, 3000, 5000, 10000, 17500};
    static constexpr int maxLevel = expTable.size() - 1;

    using Gain = ExpGain;

    /// Gathered within the current level.
    float currentExp = 0;

    int currentLvl() const;
    int expLevel() const { return expTable[currentLvl()]; }
    bool reachMaxLevel() const { return currentLvl() >= maxLevel; }

    /// Rebuilds the experience and its display from the record.
    void Init();
    /// Raises the level by one at the most; a surplus that fills the next level counts at the next gain.
    void GainExp(int exp);
    /// GainExp's two halves. The first changes the record, and is empty at the top level.
    std::optional<Gain> BookExp(int exp);
    void ShowGain(const Gain& gain);
    void UpdateValueExp(float fraction);
    void ShowReward();

    void Created() override;
    void Frame() override;

private:
    Routine LevelUpSequence();
    void ShowProgress(int level, float from, float to, float seconds);
};

} // namespace torvask
