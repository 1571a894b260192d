// What the guide says on each screen, and what she points at: content/data/shell/tutorials.json.
#pragma once

#include "data/Enums.h"
#include "data/LocalizedString.h"

#include <vector>

namespace torvask {

/// What happens when a page is clicked.
enum class TutorialAction { None, EndGameHud, OpenRequiremenVisual };

struct TutorialPage {
    std::string character; ///< image path
    LocalizedString tutorialMessage;
    /// Paths of widgets under the hub's panels. One highlight goes round those that are showing.
    std::vector<std::string> highlight;
    TutorialAction action = TutorialAction::None;
};

struct TutorialScript {
    TutorialType type = TutorialType::None;
    std::vector<TutorialPage> pages;
};

const std::vector<TutorialScript>& TutorialScripts();

} // namespace torvask
