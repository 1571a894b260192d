/*
 * Spawns the cars, ticks the race and turns its final standings into a reward, stars and events.
 * Frame drives Positioning::CheckRaceStatus, whose sequences come back here to ShowWin or
 * ShowLose. Both work from the score system and the standings, so they must run their sums before
 * CleaningRace resets the standings. A win then waits as winUnbooked until BookWin enters it on
 * the map. The object outlives a single race, so what one race leaves behind is cleared when the
 * next is set up.
 */
#include "race/flow/RaceManager.h"

#include "data/GlobalUserData.h"
#include "data/RewardData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widget.h"
#include "hub/PlayerCarContainer.h"
#include "race/RaceContext.h"
#include "race/driving/PlayerHandler.h"
#include "race/flow/PlayerHealth.h"
#include "race/flow/Positioning.h"
#include "race/gameover/GameOverHandler.h"
#include "race/hud/DriftScoringUI.h"
#include "race/hud/HudManager.h"
#include "race/rival/RivalCar.h"
#include "race/rival/RivalObjContainer.h"
#include "race/scoring/PlayerScoreSystem.h"
#include "race/scoring/SkillGameplayManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/services/AnalyticEventManager.h"

namespace torvask {
namespace {

// This and Score() dereference without a test: they are for the time when the HUD and the player's
// car exist.
Positioning& Standings()
{
    return *Hub().hudManager->positioning;
}

PlayerScoreSystem& Score()
{
    return *Hub().playerHandler->scoreSystem;
}

} // namespace

bool RaceManager::StandingRace() const
{
    return HasRival(raceType);
}

RaceBossType RaceManager::bossRace() const
{
    return Hub().map.bossType();
}

RacePointType RaceManager::pointType() const
{
    return Hub().map.pointType();
}

RaceType RaceManager::Rule() const
{
    return RuleOf(raceType, bossRace());
}

Vec3 RaceManager::playerCurrentPosition() const
{
    return Hub().playerHandler->GetObject().Position();
}

void RaceManager::Frame()
{
    const GameManager& hub = Hub();
    // A car that is lost can no longer win or lose.
    if (!RaceIsOn() || hub.isGameOver || !hub.playerHandler || hub.playerHandler->playerHealth->IsLost())
        return;
    // Counts in every race type, unlike RaceProgress::stopwatch, which moves in outruns and
    // endless runs alone. The results and the figures of a lost race use this one.
    stopwatchTick += Time::Delta();
    Standings().CheckRaceStatus();
}

void RaceManager::RandomizeRivalCarIndex()
{
    const int rivals = static_cast<int>(Hub().rival->rivalObjCar.size());
    // With no rivals to choose from, indexRival keeps its former value.
    if (rivals == 0)
        Log::Warning("Rivals Data Belum Diset");
    else
        indexRival = Random::Range(0, rivals);
}

void RaceManager::SpawnPlayer(Vec3 spawn)
{
    GameManager& hub = Hub();
    const std::string& id = PlayerRecord().carId;
    Log::Info("<color=yellow>Player Car : {}</color>", id);
    const PlayerCarTemplate* saved = hub.playerCarContainer->SelectedCar(id);
    // A saved id that matches no car falls back to the first one, so the list must hold at least
    // one car.
    hub.playerObject = saved ? saved : &hub.playerCarContainer->playerCar.front();
    hub.playerHandler = hub.playerObject->create(spawn).Get<PlayerHandler>();
    // CalculateReward measures the distance of a race without a rival from here.
    startPoint = spawn;
    gainDrop = false;
    starResult = 0;
}

void RaceManager::SpawnRivalCar(Vec3 spawn)
{
    // A drift run has no rival car even when its race type would call for one.
    if (!StandingRace() || pointType() == RacePointType::DriftRun)
        return;
    const RivalObjContainer& rivals = *Hub().rival;
    // The order matters: a daily run draws its rival at random before the race type is looked at.
    // Otherwise a boss race takes the boss of the map's district, and the rest use indexRival,
    // which has to be set before this call.
    const RivalTemplate& rival = pointType() == RacePointType::DailyRun ? Random::Pick(rivals.rivalObjCar)
                                 : raceType == RaceType::BossRace       ? rivals.bossesCar.at(Hub().map.district())
                                                                        : rivals.rivalObjCar.at(indexRival);
    SpawnRival(rival, spawn);
    rivalPos = Hub().rivalCar;
}

// Call it after both spawns: it dereferences the player's handler and takes over the rival car as
// it is at that moment.
void RaceManager::InitProperties()
{
    stopwatchTick = 0;
    playerPos = Hub().playerHandler->GetObject();
    rivalPos = Hub().rivalCar;
    Hub().skill->InitializeSkillMultiplier(raceType);
}

void RaceManager::CleaningRace()
{
    Standings().FadeOut();
    Hub().hudManager->DScoring->FadeOut();
    // Puts the gap, the place and the clocks back to their starting values. Rewards, stars and the
    // figures of a loss have to be taken before this.
    Standings().Init();
}

void RaceManager::GenerateRace()
{
    if (raceType != RaceType::Tutorial)
        Standings().FadeIn();
}

void RaceManager::CalculateReward()
{
    nearMiss = Score().nearMissStat;
    drafting = Score().drafting;
    driftPoint = Score().driftScore;
    blitz = Score().blitzCollect;
    // Against a rival this is the final gap between the cars. Otherwise it is the straight line
    // from the spawn point, not the length of road driven.
    distance = RoundToTenth(StandingRace() ? Standings().dist : glm::distance(startPoint, playerCurrentPosition()));

    SkillGameplayManager& skill = *Hub().skill;
    credit = RaceCredit(distance, driftPoint, nearMiss, skill.creditMultiplier);
    if (skill.doubleWon == DoubleWonState::Reward && doubleWonStat % 2 == 1) {
        // Doubles the sum with the skill's percentage already in it, so 187 becomes 374. Going
        // back to Idle below uses the doubling up.
        credit *= 2;
        ++doubleWonStat;
        skill.doubleWon = DoubleWonState::Idle;
    }
}

int RaceManager::Stars() const
{
    return StarsFor(Rule(), Standings(), Standings().Scores());
}

void RaceManager::ShowWin()
{
    GameManager& hub = Hub();
    hub.raceResult = RaceResult::Win;
    CalculateReward();
    hub.panel->twFinish->PlayForward();
    hub.panel->twHUD->PlayReverse();
    Standings().ToggleFreestyle(false);
    // The standings are still those of the finish here, since a win does not go through
    // CleaningRace before its stars are counted.
    starResult = Stars();
    // An endless run sends no results and leaves no win to book.
    if (raceType != RaceType::Endless) {
        winUnbooked = true;
        const RewardData result{.raceType = raceType,
                                .distance = distance,
                                .driftPoint = driftPoint,
                                .avoidCrash = nearMiss,
                                .drafting = drafting,
                                .credit = credit,
                                .blitz = blitz,
                                .creditCollect = Score().creditCollect,
                                .blitzCollect = Score().blitzCollect,
                                .stopwatch = TimeSpan::FromSeconds(stopwatchTick),
                                .gainDrop = gainDrop,
                                .dropType = dropType,
                                .star = starResult};
        hub.events.Send(RaceResultsDue{.result = result});
    }
    StopGeneratingPickup();
}

void RaceManager::ShowLose()
{
    GameManager& hub = Hub();
    hub.raceResult = RaceResult::Lose;
    Standings().ToggleFreestyle(false);
    // Has to come before the lose screen, which resets the standings through CleaningRace: a race
    // against a rival would then be paid for a gap of 0.
    CalculateReward();
    hub.gameOverHandler->ShowLose();
    hub.MState = MenuState::GameOver;
    Standings().GameOver();
    CleaningRace();
    hub.events.Send(RaceLost{});
    StopGeneratingPickup();
}

void RaceManager::HideWin()
{
    Hub().panel->twFinish->PlayReverse();
}

void RaceManager::StopGeneratingPickup()
{
    // Routines are stopped by name, so the name here must match the one the spawning routine was
    // started with.
    Routines::Kill("Spawn");
}

void RaceManager::Next()
{
    // Comes before the change of scene, because it still needs the car's score system.
    EndedRace();
    if (Hub().TState == TutorialType::Mechanic)
        Hub().BackHome();
    else
        Hub().BackToWorldmap(RewardRaceState::Reward);
}

void RaceManager::EndedRace()
{
    HideWin();
    Score().ResetDriftScore();
    Score().ResetStat();
    // Uses the stars ShowWin stored. Counting them anew here would go by a drift score that has
    // just been reset.
    RateRace();
    gainDrop = false;
}

void RaceManager::RateRace() const
{
    // The map keeps its race through the lesson, whose stars are not that point's.
    if (raceType != RaceType::Tutorial)
        Hub().map.rateOpened(starResult);
}

void RaceManager::BookWin()
{
    // The exchange clears the flag within the test, so a second call does nothing. The flag is
    // spent even when the map has no race open.
    if (!std::exchange(winUnbooked, false) || !Hub().map.openedTerms())
        return;
    // The rating and the RaceWon event both refer to the map's current race point, so they come
    // before endClash.
    RateRace();
    PlayerWin();
    Hub().map.endClash(true);
}

void RaceManager::PlayerWin()
{
    Hub().map.bookWin(raceType);
    Hub().events.Send(RaceWon{.race = raceType, .point = pointType()});
}

} // namespace torvask
