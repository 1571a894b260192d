#include "shell/tutorial/TutorialManager.h"

#include "data/GlobalUserData.h"
#include "engine/core/Log.h"
#include "race/flow/RaceManager.h"
#include "shell/hub/GameManager.h"

namespace torvask {

bool TutorialManager::tutorialIsFinished(TutorialType tutorial) const
{
    return GameManager::instance->userData->data.FinishedTutorial(tutorial);
}

bool TutorialManager::skipTutorialMechanic() const
{
    return GameManager::instance->skipTutorial;
}

void TutorialManager::ProceedTutorialMechanic()
{
    if (tutorialIsFinished(TutorialType::Mechanic))
        GameManager::instance->Transition(MenuState::Start);
    else
        CommenceTutorial(TutorialType::Mechanic);
}

void TutorialManager::CommenceTutorial(TutorialType tutorial)
{
    type = tutorial;
    ShowTutorial();
}

void TutorialManager::ShowTutorial()
{
    isOpen = type == TutorialType::Mechanic && !tutorialIsFinished();
    if (!isOpen)
        return;
    GameManager& hub = *GameManager::instance;
    hub.CheckMenuState(MenuState::WaitOnPlaying);
    if (hub.raceManager)
        hub.raceManager->raceType = RaceType::Tutorial;
    hub.SelectCourse(tutorialScene);
    Log::Info("Show Tutorial : {}", NameOf(type));
}

} // namespace torvask
