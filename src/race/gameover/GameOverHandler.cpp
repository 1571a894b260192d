/*
 * Opens the game-over or high-score panel for the way a race ended, and answers the restart and
 * map buttons that both panels share. The lose and crash screens go through ShowPanel, which shows
 * the figures of the race and then clears its standings. Either button first asks the hub for the
 * change of level and then hides both panels.
 */
#include "race/gameover/GameOverHandler.h"

#include "engine/ui/Widget.h"
#include "hub/GameManager.h"
#include "race/flow/RaceManager.h"
#include "race/flow/RaceRules.h"
#include "race/gameover/GameOverUIManager.h"
#include "race/gameover/HighscoreManager.h"

namespace torvask {
namespace {

void ShowPanel(GameOverUIManager::Heading heading)
{
    GameManager& hub = *GameManager::instance;
    hub.CheckMenuState(MenuState::GameOver);
    // Show reads the standings for its figures, so it has to come before CleaningRace, which
    // resets them.
    hub.gameOverUI->Show(heading);
    // The lesson comes before the map: it can only be driven again.
    hub.gameOverUI->Buttons().Get("BackToWorldmap").SetActive(hub.raceType() != RaceType::Tutorial);
    hub.raceManager->CleaningRace();
}

} // namespace

void GameOverHandler::Start()
{
    const GameManager& hub = *GameManager::instance;
    // Both panels must be loaded by now. They carry the same two button names, so one loop wires
    // them to the same handlers.
    for (const ui::Widget* buttons : {&hub.gameOverUI->Buttons(), &hub.highscoreManager->Buttons()}) {
        buttons->OnClick("Restart", [this] { Restart(); });
        buttons->OnClick("BackToWorldmap", [this] { BackToWorldmap(); });
    }
}

void GameOverHandler::ShowLose()
{
    // Duels are lost by falling behind, outruns by a car too slow to shake the rival off, the other races by too few
    // drift points.
    const RaceManager& race = *GameManager::instance->raceManager;
    // Through RuleOf, so that a boss race gets the heading of the duel or touge it was driven as.
    const RaceType rule = RuleOf(race.raceType, race.bossRace());
    const bool byPosition = rule == RaceType::Duel || rule == RaceType::HotPursuit;
    ShowPanel(rule == RaceType::Outrun ? GameOverUIManager::Heading::Outpaced
              : byPosition             ? GameOverUIManager::Heading::Behind
                                       : GameOverUIManager::Heading::Lose);
}

void GameOverHandler::ShowCrash()
{
    ShowPanel(GameOverUIManager::Heading::Crash);
}

void GameOverHandler::ShowHighScore()
{
    GameManager::instance->highscoreManager->Show();
}

void GameOverHandler::Continue()
{
    GameManager::instance->ResumeGame();
}

void GameOverHandler::Restart()
{
    GameManager::instance->ReloadLevel();
    HidePanels();
}

void GameOverHandler::BackToWorldmap()
{
    GameManager::instance->BackToWorldmap(RewardRaceState::None);
    HidePanels();
}

// Hides both, since the buttons do not tell which of the two panels they were pressed on.
void GameOverHandler::HidePanels()
{
    GameManager::instance->gameOverUI->Hide();
    GameManager::instance->highscoreManager->Hide();
}

} // namespace torvask
