/*
 * Keeps the player's progress within a level and draws it on two displays, the header and the
 * level bar. GainExp works in two steps: BookExp writes the gain to the user data and returns a
 * snapshot of how things stood before, and ShowGain animates from that snapshot. The record is
 * therefore complete before any animation starts. On a level-up, LevelUpSequence refills the bar
 * for the new level and then hands over to LevelUpReward.
 */
#include "economy/level/PlayerStatus.h"

#include "data/GlobalUserData.h"
#include "economy/level/LevelUpReward.h"
#include "economy/rewards/Flourishes.h"
#include "economy/rewards/MiscRewardContainer.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/PanelManager.h"

#include <numeric>

namespace torvask {
namespace {

std::array<ui::Widget*, 2> Displays()
{
    return {Hub().miscReward->twHeader, Hub().miscReward->twLevelBar};
}

} // namespace

int PlayerStatus::currentLvl() const
{
    return std::clamp(Hub().userData->Level(), 0, maxLevel);
}

void PlayerStatus::Created()
{
    Hub().panel->OnEnter(MenuState::Menu, [this] { Init(); });
    Init();
}

void PlayerStatus::Frame()
{
#ifndef NDEBUG
    constexpr int gainExpWeight = 500;
    if (Input::KeyPressed("F8"))
        GainExp(gainExpWeight);
#endif
}

void PlayerStatus::Init()
{
    Hub().miscReward->twHeader->PlayForward();
    // The table holds what each level takes by itself, so the finished ones are summed. If two
    // finished levels took 100 and 200 and the total is 350, 50 belongs to the current level.
    const int finishedLevels = std::accumulate(expTable.begin(), expTable.begin() + currentLvl(), 0);
    currentExp = std::max(0.0f, PlayerRecord().totalExp - static_cast<float>(finishedLevels));
    ShowProgress(currentLvl(), currentExp, currentExp, 0.5f);
}

void PlayerStatus::GainExp(int exp)
{
    // At the top level there is nothing to book or animate, so the waiting results are released at
    // once.
    if (const std::optional<Gain> gain = BookExp(exp))
        ShowGain(*gain);
    else
        Hub().rewardManager->state = RewardManager::WaitState::Run;
}

std::optional<PlayerStatus::Gain> PlayerStatus::BookExp(int exp)
{
    if (reachMaxLevel()) {
        Log::Info("<color=red>Max Level Reached</color>");
        return std::nullopt;
    }
    GlobalUserData& userData = *Hub().userData;
    // Taken before anything changes, because ShowGain still has to draw the old level after the
    // new one is booked.
    Gain gain{.exp = exp, .level = currentLvl(), .lastExp = currentExp, .levelTakes = expLevel()};
    currentExp += static_cast<float>(exp);
    userData.AddTotalExp(static_cast<float>(exp));
    gain.levelsUp = currentExp >= static_cast<float>(expLevel());
    // With 80 held, a gain of 50 and a level that takes 100, the sum of 130 raises the level and
    // leaves 30. Earn comes after LevelUp, as it chooses the prize by the current level.
    if (gain.levelsUp) {
        currentExp -= static_cast<float>(expLevel());
        userData.LevelUp();
        userData.SetAccountDataManager();
        Hub().levelUpReward->Earn();
    }
    return gain;
}

void PlayerStatus::ShowGain(const Gain& gain)
{
    Hub().miscReward->twLevelBar->Get<ui::Label>("Gain").Fill(gain.exp);
    SoundSFX::PlayTextSFX();
    // The end value is not reduced for a level-up: in a rise from 80 to 130 of 100, the bar and
    // its label are capped at full.
    ShowProgress(gain.level, gain.lastExp, gain.lastExp + static_cast<float>(gain.exp), 0.5f);
    if (gain.levelsUp)
        Routines::Start(LevelUpSequence(), {.owner = this});
}

Routine PlayerStatus::LevelUpSequence()
{
    // As long as the tween started in ShowGain, so the old bar has filled up before it is redrawn
    // from 0 for the new level.
    co_await Seconds(0.5f);
    ShowProgress(currentLvl(), 0, currentExp, 0.25f);
    Pop(Hub().miscReward->twLevelBar->Get("Badge"), 1.6f, 0.4f);
    SoundSFX::PlayRewardSFX();
    co_await Seconds(0.5f);
    // The level's prize waits until the bar has gone, so that the two are never seen through each other.
    Hub().rewardManager->ToggleLvlBar(false);
    co_await Seconds(Hub().miscReward->twLevelBar->fadeSeconds + 0.1f);
    ShowReward();
}

void PlayerStatus::ShowReward()
{
    Hub().rewardManager->ToggleLvlBar(false);
    Hub().levelUpReward->CommenceReward();
}

void PlayerStatus::ShowProgress(int level, float from, float to, float seconds)
{
    const bool top = level >= maxLevel;
    for (const ui::Widget* display : Displays()) {
        display->Get<ui::Label>("Level").SetNumber(level + 1);
        display->Get("Progress").SetActive(!top);
        display->Get("TopLevel").SetActive(top);
    }
    // An earlier tween would go on writing to the same displays, so it is ended before the next
    // one starts.
    Tweens::Kill(*this);
    // `needed` is fixed at the start, so a tween keeps the measure of the level it was drawn for.
    // At the top level the bar stays empty and "TopLevel" stands in for the numbers.
    Tweens::Between(*this, from, to, seconds, [this, top, needed = expTable[level]](float exp) {
        UpdateValueExp(top ? 0 : exp / static_cast<float>(needed));
        for (const ui::Widget* display : Displays())
            display->Get<ui::Label>("Progress").Fill(std::min(RoundToInt(exp), needed), needed);
    }).SetRealTime();
}

void PlayerStatus::UpdateValueExp(float fraction)
{
    for (const ui::Widget* display : Displays())
        display->Get<ui::Box>("Fill").fillAmount = std::min(fraction, 1.0f);
}

} // namespace torvask
