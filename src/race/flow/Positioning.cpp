/*
 * Holds the standing of the current race and turns its rule's verdict into a win or lose sequence.
 * Init resets the inherited RaceProgress and picks the HUD block of the race type. After that
 * CheckRaceStatus moves the progress on, draws it and judges it, and then measures the gap to the
 * rival. The hub's RState is the latch between a verdict and its sequence: the Play methods set
 * it, and a sequence looks at it again after its first wait before it goes on to RaceManager's
 * ShowWin or ShowLose.
 */
#include "race/flow/Positioning.h"

#include "data/HarluneUtil.h"
#include "engine/content/Content.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widget.h"
#include "race/RaceContext.h"
#include "race/audio/RaceSFX.h"
#include "race/driving/PlayerHandler.h"
#include "race/flow/RaceManager.h"
#include "race/hud/ComboDriftManager.h"
#include "race/hud/DriftScoringUI.h"
#include "race/hud/HudManager.h"
#include "race/hud/RaceBars.h"
#include "race/rival/RivalAI.h"
#include "race/scoring/PlayerScoreSystem.h"
#include "ui/panels/PanelManager.h"

namespace torvask {
namespace {

// Both values are in seconds on the race's stopwatch. A timeLimit of 0 means an outrun without a
// limit.
struct OutrunTerms {
    float timeLimit = 0;
    float warningSeconds = 0;
};

void Read(const ContentNode& node, OutrunTerms& terms)
{
    node.Required("timeLimit", terms.timeLimit);
    node.Required("warningSeconds", terms.warningSeconds);
}

const Tuning<OutrunTerms> outrunTerms("data/race/outrun.json");

/// The lengths and the target of the race being run. The lesson has none.
const RacePointData& PointTerms()
{
    // Static, so that the reference handed out stays valid when no race point is open.
    static const RacePointData none;
    const RacePointData* point = Hub().map.openedTerms();
    return point ? *point : none;
}

// The member pointer picks which figure to read. Without a player car the answer is 0, so the
// getters built on this can be asked before the car is spawned.
int PlayerScore(int PlayerScoreSystem::*figure)
{
    return Hub().playerHandler ? Hub().playerHandler->scoreSystem.Get()->*figure : 0;
}

} // namespace

int Positioning::totalDriftScorePlayer() const
{
    return PlayerScore(&PlayerScoreSystem::driftScore);
}

// Without a rival this is 0, and under the touge rule one drift point is then enough to be ahead.
float Positioning::totalDriftScoreRival() const
{
    return Hub().rivalHandler ? static_cast<float>(Hub().rivalHandler->driftScore) : 0;
}

int Positioning::biggestChainDrift() const
{
    return PlayerScore(&PlayerScoreSystem::chainedDrift);
}

int Positioning::avoidCrashes() const
{
    return PlayerScore(&PlayerScoreSystem::nearMissStat);
}

int Positioning::driftScoreTarget() const
{
    return PointTerms().targetDriftScore;
}

// Needs the race type and the opened race point to be set already. RaceManager::CleaningRace calls
// it too, so whoever still wants the standings of a finished race has to read them before that.
void Positioning::Init()
{
    const RaceType rule = Hub().raceManager->Rule();
    const RacePointData& terms = PointTerms();
    // Races other than duel and touge pass 0 on. BattleLength makes a standard length of it, which
    // their rules do not look at.
    const float kilometres = rule == RaceType::Duel    ? terms.raceLenghtDuel
                             : rule == RaceType::Touge ? terms.raceLenghtTouge
                                                       : 0;
    // Assigning the whole base part also puts the fields not named here back to their defaults:
    // second place, no gap, no distance, stopwatch at 0. minimumTime is in minutes, so 2.5 gives a
    // countdown of 150 seconds.
    static_cast<RaceProgress&>(*this) = {.timerEnd = terms.minimumTime * 60,
                                         .baseDistance = BattleLength(kilometres),
                                         .stopwatchLimit = rule == RaceType::Outrun ? outrunTerms->timeLimit : 0};

    // The bool becomes an alpha of 1 or 0, so at most one of the four blocks shows. An endless run
    // or the lesson shows none of them.
    freestyleDownhill->alpha = rule == RaceType::FreeStyle;
    outrun->alpha = rule == RaceType::Outrun;
    touge->alpha = rule == RaceType::Touge;
    duel->alpha = rule == RaceType::Duel;
    freestyleDownhillManager->Init();
    outrunBarsManager->Init();
    duelBarsManager->Init();
    tougeBarsManager->Init();
    Hub().comboManager->HideCombo();

    freestyleDownhillManager->SetStopwatchLabel(timerEnd);
    outrunBarsManager->SetOutrunStopwatch(0);
    ShowPosition(rule);
    Hub().HideMisc();
}

void Positioning::CheckRaceStatus()
{
    const GameManager& hub = Hub();
    const RaceType rule = hub.raceManager->Rule();
    // Moved on before it is drawn and judged, so that the HUD and the verdict both include this
    // frame.
    Advance(*this, rule, Time::Delta(), hub.playerHandler->accel);
    ShowProgress(rule);
    // The rule can give the same verdict again on a later frame. The RState test in PlayWin and
    // PlayLose keeps that from starting a second sequence.
    switch (Judge(rule, *this, Scores())) {
    case Verdict::Win: PlayWin(); break;
    case Verdict::Lose: PlayLose(); break;
    case Verdict::Undecided: break;
    }

    // The gap is measured after judging, so an outrun is judged on the gap of the frame before. It
    // counts along z alone and is cut to whole metres: z values of 812.9 and 700 give 112.
    if (hub.rivalCar) {
        dist = std::trunc(std::abs(hub.raceManager->playerCurrentPosition().z - hub.rivalCar->Position().z));
        ShowPosition(rule);
    }
}

void Positioning::ShowProgress(RaceType rule)
{
    // The range is not empty once Init has run, since BattleLength gives at least one metre.
    const auto percent = [this] { return RoundToTenth(HarluneUtil::Scaling(0, baseDistance, 0, 100, totalDistance)); };
    switch (rule) {
    case RaceType::Outrun:
        outrunBarsManager->SetOutrunStopwatch(stopwatch);
        // With a limit of 90 and a warning of 10 seconds, the warning is on from 80. Without the
        // first test a race with no limit would warn from its first frame.
        outrunBarsManager->WarnOfTimeLimit(stopwatchLimit > 0 &&
                                           stopwatch >= stopwatchLimit - outrunTerms->warningSeconds);
        outrunBarsManager->SetDistance(dist);
        break;
    case RaceType::Duel: duelBarsManager->SetProgress(percent()); break;
    case RaceType::Touge:
        tougeBarsManager->SetRivalScore(static_cast<int>(totalDriftScoreRival()));
        tougeBarsManager->SetProgress(percent());
        break;
    case RaceType::FreeStyle: freestyleDownhillManager->SetStopwatchLabel(timerEnd); break;
    default: break;
    }
}

void Positioning::ShowPosition(RaceType rule)
{
    switch (rule) {
    case RaceType::Outrun: outrunBarsManager->UpdatePosition(posPlayer); break;
    case RaceType::Duel: duelBarsManager->UpdatePosition(posPlayer); break;
    case RaceType::Touge: tougeBarsManager->UpdatePosition(posPlayer); break;
    default: break;
    }
}

void Positioning::PlayWin()
{
    // Once per race: a second pass would run the sequence and count the result again.
    if (Hub().RState == RaceState::Win)
        return;
    Run(WinSequence(), TimeBase::Game);
    Hub().events.Send(RaceDecided{.won = true});
    Hub().RState = RaceState::Win;
}

void Positioning::PlayLose()
{
    if (Hub().RState == RaceState::Lose)
        return;
    Run(LoseSequence(), TimeBase::Game);
    Hub().events.Send(RaceDecided{.won = false});
    Hub().RState = RaceState::Lose;
}

void Positioning::GameOver()
{
    // LoseSequence itself gets here through RaceManager::ShowLose. RState is Lose by then, and
    // without this return the sequence would start itself over and over.
    if (Hub().RState == RaceState::Lose)
        return;
    // In real time, so that the sequence runs on even while game time stands still.
    Run(LoseSequence(), TimeBase::Real);
    Hub().RState = RaceState::Lose;
}

// The car owns the sequence: the HUD outlives the race, and a result must not follow the player out of it.
void Positioning::Run(Routine sequence, TimeBase time)
{
    Routines::Start(std::move(sequence), {.owner = Hub().playerHandler.Get(), .time = time});
}

Routine Positioning::WinSequence()
{
    GameManager& hub = Hub();
    hub.hudManager->DScoring->FadeOut(0);
    FadeOut(0);
    hub.panel->twMisc->PlayForward();
    RaceSFX::Play(RaceSound::Win);
    co_await Seconds(0.5f);
    if (hub.RState != RaceState::Win)
        co_return; // restarted from the pause screen meanwhile
    hub.playerHandler->autopilot = true;
    hub.raceManager->ShowWin();
}

Routine Positioning::LoseSequence()
{
    GameManager& hub = Hub();
    hub.panel->twMisc->PlayForward();
    hub.hudManager->DScoring->FadeOut(0);
    co_await Seconds(0.25f);
    // The caller has set RState by the time this wait ends. Another value means the race was
    // restarted in that quarter of a second, and its lose screen must not open.
    if (hub.RState != RaceState::Lose)
        co_return;
    hub.playerHandler->autopilot = true;
    hub.raceManager->ShowLose();
    co_await Seconds(3);
    hub.raceManager->HideWin();
}

void Positioning::FadeIn(float duration)
{
    // Starts at 0 whatever the alpha is now, unlike FadeOut. Real time keeps the fade going while
    // the game is paused.
    positioningWidget->TweenAlpha(0, 1, duration).SetEase(Ease::InOutQuad).SetRealTime();
}

void Positioning::FadeOut(float duration)
{
    // From wherever it is: a display that was never shown must not flash up to fade.
    positioningWidget->TweenAlpha(0, duration).SetEase(Ease::InOutQuad).SetRealTime();
}

void Positioning::ToggleFreestyle(bool value)
{
    freestyleDownhill->alpha = value;
}

} // namespace torvask
