/*
 * Counts the credit and blitz figures to new values with tweens that call a setter as they go.
 * Both setters end in Write, which fills the bar and, once the reward panel has given its label,
 * the reward figure. Plain refreshes count from 0, while rewards count from the old balance and
 * also play shake, sound and shine. Created must run before any count, because it finds the bar's
 * labels.
 */
#include "ui/panels/CurrencyManager.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/PanelManager.h"

#include <fmt/core.h>

namespace torvask {

namespace {

using Setter = void (CurrencyManager::*)(double);

Tween Count(CurrencyManager& currency, Setter setter, int from, int to, float seconds)
{
    return Tweens::Between(currency, static_cast<double>(from), to, seconds,
                           [&currency, setter](double amount) { (currency.*setter)(amount); })
        .SetRealTime();
}

// The tween keeps a reference to `figure`, which must therefore outlive the count; the callers
// pass members of the same component. Shine is looked up only when the count ends, shake at its
// start.
void CountReward(CurrencyManager& currency, Setter setter, int from, int to, const RewardFigure& figure)
{
    Count(currency, setter, from, to, 1).SetEase(Ease::InFlash).OnComplete([&figure] {
        if (figure.shine)
            figure.shine();
    });
    if (figure.shake)
        figure.shake(1);
    SoundSFX::PlayTextSFX();
}

void Write(double amount, ui::Label& barLabel, ui::Label* rewardLabel, int added)
{
    const auto whole = static_cast<int>(std::nearbyint(amount));
    barLabel.SetNumber(whole);
    if (rewardLabel)
        rewardLabel->SetText(fmt::format("[sub][DEDDF7]{}[-][/sub]\n+{}", whole, added));
}

} // namespace

void CurrencyManager::Created()
{
    PanelManager& panel = *Hub().panel;
    bar = &ui::Load("shell/currency_bar", *panel.twMisc);
    crditLabel = &bar->Get<ui::Label>("Credit/Figure");
    blitzLabel = &bar->Get<ui::Label>("Blitz/Figure");
    panel.OnEnter(MenuState::Menu, [this] { Refresh(); });
}

void CurrencyManager::SetCurrency(int credit, int blitz)
{
    Count(*this, &CurrencyManager::SetterCredit, 0, credit, 0.5f).SetEase(Ease::Linear);
    Count(*this, &CurrencyManager::SetterBlitz, 0, blitz, 0.5f).SetEase(Ease::Linear);
}

void CurrencyManager::Refresh()
{
    SetCurrency(Hub().initialMoney(), Hub().initialBlitz());
}

void CurrencyManager::SetCredit(int currentCredit, int moneyReward)
{
    // Set before the count starts, because each step writes it beside the running figure: from 500
    // to 650 the number climbs over a steady "+150".
    addedCredit = std::abs(currentCredit - moneyReward);
    CountReward(*this, &CurrencyManager::SetterCredit, currentCredit, moneyReward, miscCredit);
}

void CurrencyManager::SetBlitz(int currentBlitz, int blitzReward)
{
    addedBlitz = std::abs(currentBlitz - blitzReward);
    CountReward(*this, &CurrencyManager::SetterBlitz, currentBlitz, blitzReward, miscBlitz);
}

void CurrencyManager::SetterCredit(double amount)
{
    Write(amount, *crditLabel, miscCredit.label, addedCredit);
}

void CurrencyManager::SetterBlitz(double amount)
{
    Write(amount, *blitzLabel, miscBlitz.label, addedBlitz);
}

} // namespace torvask
