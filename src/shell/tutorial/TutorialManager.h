// Decides which tutorial runs, and keeps the finished ones in the player record.
#pragma once

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "hub/GameStates.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace torvask {

class TutorialSequence;
class TutorialSeries;

class TutorialManager : public Component {
public:
    TutorialManager();
    ~TutorialManager() override;

    TutorialType type = TutorialType::None;
    std::string tutorialScene = "Lesson";
    /// A tutorial is running: the back key and the world map ignore input.
    bool isOpen = false;
    /// A page is fading in, and takes no clicks.
    bool sequencePlaying = false;
    /// Those shown so far.
    std::vector<std::unique_ptr<TutorialSeries>> tutorials;
    Handle<TutorialSequence> currentSequence;
    /// A page's action in the shop's tutorial: the visual upgrades' stages, as the garage opens them. Set where the
    /// garage is assembled.
    std::function<void()> openVisualStages;

    bool tutorialIsFinished(TutorialType tutorial) const;
    bool tutorialIsFinished() const { return tutorialIsFinished(type); }
    bool skipTutorialMechanic() const;
    /// Built on first use; null when the current type has no script.
    TutorialSeries* currentTutorial();
    /// The HUD's tutorial has stopped the race.
    bool HoldsRace() const { return isOpen && type == TutorialType::BasicHUD; }

    /// Starts the first driving lesson or, once that is finished, the start screen.
    void ProceedTutorialMechanic();
    /// True when it was finished already, and so is not shown.
    bool CommenceTutorial(TutorialType tutorial);
    void ShowTutorial();
    void ShowTutorialPrompt();
    /// Skips the series and leaves for the start screen. To stay on the screen, skip the series itself.
    void SkipTutorial();
    void EndTutorial() { isOpen = false; }
    void StartGameHud();
    void EndGameHud();
    void SetSelectedSequence(TutorialSequence& sequence);
    void HideAllPanels();

    void Start() override;
    void Frame() override;

private:
    void StartLesson();
    /// False when there is nothing to show.
    bool StartSeries();
    void ScreenEntered(MenuState state);

    /// The screen that the running series is about.
    MenuState taughtScreen = MenuState::Start;
};

} // namespace torvask
