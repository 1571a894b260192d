// The credit and blitz figures of the currency bar and of the reward bar, which count to new values.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <functional>

namespace torvask {

/// One figure of the reward bar, and the effects that it plays as it counts.
struct RewardFigure {
    ui::Label* label = nullptr;
    std::function<void(float seconds)> shake;
    std::function<void()> shine;
};

class CurrencyManager : public Component {
public:
    /// The shared reward panel fills these in.
    RewardFigure miscCredit;
    RewardFigure miscBlitz;
    /// The bar itself, inside the panel twMisc.
    ui::Widget* bar = nullptr;
    int addedCredit = 0;
    int addedBlitz = 0;

    /// Counts both figures up from 0.
    void SetCurrency(int credit, int blitz);
    /// SetCurrency with the record's balances.
    void Refresh();
    /// Counts from the old balance to the new one (both balances, not the difference).
    void SetCredit(int currentCredit, int moneyReward);
    void SetBlitz(int currentBlitz, int blitzReward);
    void SetterCredit(double amount);
    void SetterBlitz(double amount);

    void Created() override;

private:
    ui::Label* crditLabel = nullptr;
    ui::Label* blitzLabel = nullptr;
};

} // namespace torvask
