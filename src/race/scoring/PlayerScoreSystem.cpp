/*
 * Keeps the drift score and drives its display. A drifting step goes through CalculateDrift, which
 * climbs the ladder, adds points and fills the bar; other steps go through BreakDrift, which
 * drains it once the gap has passed. Increase and Decrease answer the display's animation, and
 * Decrease is what steps the multiplier down. Closing or breaking a chain ends in EndChain, which
 * keeps the points and moves the mark where the next chain begins.
 */
#include "race/scoring/PlayerScoreSystem.h"

#include "data/HarluneConstantVariable.h"
#include "data/User.h"
#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/audio/RaceSFX.h"
#include "race/camera/DriftFXManager.h"
#include "race/driving/PlayerHandler.h"
#include "race/hud/ComboDriftManager.h"
#include "race/hud/DriftScoringUI.h"
#include "race/hud/Gauges.h"
#include "race/hud/HudManager.h"
#include "race/scoring/ComboSensor.h"
#include "race/scoring/SkillGameplayManager.h"

namespace torvask {
namespace {

DriftScoringUI& Display()
{
    return *Hub().hudManager->DScoring;
}

} // namespace

void PlayerScoreSystem::Created()
{
    player = GetObject().Get<PlayerHandler>();
}

void PlayerScoreSystem::Start()
{
    HudManager& hud = *Hub().hudManager;
    Display().HideBonusScore();
    hud.brakeIndicator->ChangeFillAmountBrakeIndicator(1);
    hud.nitroIndicator->ChangeFillAmmountNitroIndicator(1);
    hud.nitroIndicator->SetAlphaValue(0.8f);
}

const DriftLadder& PlayerScoreSystem::Ladder() const
{
    return player->skill->ladder;
}

void PlayerScoreSystem::CalculateDrift()
{
    // Once the race is decided its result is counted: what the car does on the way to the results scores nothing.
    if (stayBreak || !RaceIsOn())
        return;
    breakDrift = false;
    if (!std::exchange(displayShown, true))
        Display().FadeIn();
    if (Hub().driftFX)
        Hub().driftFX->Shake(true);
    if (Display().scoreState != DriftMultState::Increase)
        Display().scoreState = DriftMultState::Drift;

    ClimbLadder();
    temporaryDriftScore = StepScore(driftMultiplier);
    driftScore += temporaryDriftScore;
    // Bonuses earned during the chain count too: a score of 1600 on a chain begun at 1000 makes
    // 600.
    const int chain = driftScore - bufferedDriftScore;
    PlayerRecord().SetLongestChainedDrift(chain);
    chainedDrift = std::max(chainedDrift, chain);

    Display().SetScore(driftScore);
    CheckInertiaDrift();
    FillMultiplier();
    // The sound must come before the exchange below, which overwrites the old multiplier. It plays
    // only on a rise above 1, starting from index 0 at multiplier 2, while the animation runs on
    // any change.
    if (driftMultiplier > std::max(lastMultiplierUp, 1))
        RaceSFX::Play(RaceSound::Multiplier, driftMultiplier - 2);
    if (std::exchange(lastMultiplierUp, driftMultiplier) != driftMultiplier)
        Display().AnimateScoreMultiplier(DriftMultState::Increase);
}

void PlayerScoreSystem::ClimbLadder()
{
    driftTimer += Time::Delta();
    // Nitro leaves currentIndex alone, and the timer runs on beneath it. Until the first rung is
    // passed, the other branch assigns nothing and the multiplier keeps its value.
    if (player->NosIsOn) {
        driftMultiplier = Ladder().NitroMultiplier();
    } else if (const auto rung = Ladder().RungAfter(driftTimer)) {
        currentIndex = *rung;
        driftMultiplier = Ladder().MultiplierAt(*rung);
    }
}

void PlayerScoreSystem::FillMultiplier()
{
    if (Display().scoreState == DriftMultState::Drift && fill < Ladder().TimeAt(currentIndex)) {
        fill += Time::Delta() * (driftMultiplier < 2 ? 1.0f : 2.0f);
        // TimeAt clamps the index of -1 at the lowest rung. On the default ladder, 1.5 s at
        // multiplier 1 therefore shows 1.5 / 3, half a bar.
        Display().SetFillAmmount(fill / Ladder().TimeAt(currentIndex - 1));
    }
    Display().SetMultiplier(driftMultiplier);
}

void PlayerScoreSystem::Increase()
{
    fill = 0;
    Display().SetFillAmmount(0);
}

void PlayerScoreSystem::BreakDrift()
{
    // A drift resumed within chainGap finds its chain, multiplier and bar untouched.
    if (player->autopilot || timerHide < chainGap)
        return;
    // Drains only if the state is already Idle, so the first call after a drift just refreshes the
    // multiplier and the next one starts the drain.
    DecreaseFill();
    Display().scoreState = DriftMultState::Idle;
    // Above 1 the chain stays open, and a new drift can still pick it up.
    if (driftMultiplier > 1)
        return;
    if (displayShown)
        RaceSFX::Play(RaceSound::DriftBanked);
    EndChain(0.1f);
    timerHide = 0;
}

void PlayerScoreSystem::DecreaseFill()
{
    if (Display().scoreState == DriftMultState::Idle) {
        // The bar loses one second of fill per second. Near empty it asks for the animation
        // instead of going below zero.
        if (fill > 0.1f)
            fill -= Time::Delta();
        else
            Display().AnimateScoreMultiplier(DriftMultState::Downcrease);
        Display().SetFillAmmount(fill / Ladder().TimeAt(currentIndex));
    }
    Display().SetMultiplier(driftMultiplier);
}

void PlayerScoreSystem::Decrease()
{
    currentIndex = std::max(currentIndex - 1, 0);
    driftMultiplier = std::max(driftMultiplier - 1, 1);
    // The timer goes back to the threshold of the lower rung. On the default ladder, multiplier 4
    // drops to 3 with 5 s on the timer, and the next drifting step passes 5 and so keeps the 3.
    fill = driftTimer = Ladder().TimeAt(currentIndex);
    Display().SetFillAmmount(fill);
}

void PlayerScoreSystem::HideMultiplier()
{
    currentIndex = 0;
    driftMultiplier = 1;
    Increase();
}

void PlayerScoreSystem::EndChain(std::optional<float> fadeSeconds)
{
    driftTimer = 0;
    driftNosMultiplier = 1;
    temporaryDriftScore = 0;
    bufferedDriftScore = driftScore;
    // The multiplier is reset only if the display was up, so repeated calls while the car scrapes
    // a wall do not restart the fade.
    if (std::exchange(displayShown, false)) {
        fadeSeconds ? Display().FadeOut(*fadeSeconds) : Display().FadeOut();
        HideMultiplier();
    }
    Display().HideBonusScore();
    breakDrift = true;
}

void PlayerScoreSystem::CollideBreakDrift()
{
    if (player->autopilot)
        return;
    // Read first, because EndChain can put the multiplier back to 1.
    const int lost = driftMultiplier;
    if (lost > 1)
        RaceSFX::Play(RaceSound::DriftBroken);
    EndChain(std::nullopt);
    Display().ShowChainLost(lost);
    player->ResetDrift();
}

void PlayerScoreSystem::BreakDriftContinously()
{
    if (player->autopilot)
        return;
    EndChain(std::nullopt);
    stayBreak = true;
}

void PlayerScoreSystem::SetBonusScore(int score)
{
    if (stayBreak || !RaceIsOn())
        return;
    // From zero, a bonus of 250 and then one of 2000 add 250 and 2250 to the score, 2500 in all.
    bonusScore += score;
    driftScore += bonusScore;
    Display().SetBonusScore(bonusScore);
}

void PlayerScoreSystem::CheckInertiaDrift()
{
    // One watcher at a time: its waits also serve as the pause before the next check.
    if (flipCheck.IsRunning() || !RaceIsOn())
        return;
    player->inertiaDriftDirection = DriftDirection(player->XValue);
    flipCheck = Routines::Start(WatchForFlip(player->inertiaDriftDirection), {.owner = this, .tag = "inertia"});
}

Routine PlayerScoreSystem::WatchForFlip(CarDirection from)
{
    co_await Seconds(0.3f);
    const CarDirection now = DriftDirection(player->XValue);
    // Still the same direction after 0.3 s: the watcher ends without a pause, and the next
    // drifting step starts a fresh one.
    if (now == from)
        co_return;
    if (now == CarDirection::Idle) {
        co_await Seconds(1);
    } else {
        Hub().comboManager->ShowCombo(ComboType::InertiaDrift, 0);
        RaceSFX::Play(RaceSound::Combo, 2);
        SetBonusScore(HarluneConstantVariable::inertialDriftCombo);
        co_await Seconds(1);
        // A stunt marked during the wait may own the pop-up by now, so it is hidden only if there
        // is none.
        if (player->comboSensor->comboType == ComboType::None)
            Hub().comboManager->HideComboDrift();
        // The watcher stays alive for this too, which keeps two flip bonuses at least 6 s apart.
        co_await Seconds(5);
    }
    player->inertiaDriftDirection = CarDirection::Idle;
}

void PlayerScoreSystem::ResetStat()
{
    // The scores are not touched here; ResetDriftScore and ResetBonusScore clear those.
    creditCollect = blitzCollect = nearMissStat = driftNosMultiplier = 0;
    player->Crash = 0;
    player->BonusNitroFill = 0;
}

} // namespace torvask
