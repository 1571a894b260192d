// Decides which tutorial runs, and keeps the finished ones in the player record.
#pragma once

#include "data/Enums.h"
#include "engine/scene/Component.h"

#include <string>

namespace torvask {

class TutorialManager : public Component {
public:
    TutorialType type = TutorialType::None;
    std::string tutorialScene = "Lesson";
    /// A tutorial is running: the back key and the world map ignore input.
    bool isOpen = false;

    bool tutorialIsFinished(TutorialType tutorial) const;
    bool tutorialIsFinished() const { return tutorialIsFinished(type); }
    bool skipTutorialMechanic() const;

    /// Starts the first driving lesson or, once that is finished, the start screen.
    void ProceedTutorialMechanic();
    void CommenceTutorial(TutorialType tutorial);
    void ShowTutorial();
    void EndTutorial() { isOpen = false; }
};

} // namespace torvask
