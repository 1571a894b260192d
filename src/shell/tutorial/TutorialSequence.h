// One page of a tutorial: the guide, her message, and a highlight that follows the widgets that she speaks of.
#pragma once

#include "engine/math/Math.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Forward.h"
#include "shell/tutorial/TutorialScript.h"

#include <optional>

namespace torvask {

class TutorialSeries;

enum class TutorialSequenceType { Initial, Iterate };
enum class TutorialState { Show, Off };

class TutorialSequence : public Tracked {
public:
    TutorialSequence(const TutorialPage& content, TutorialSeries& series);

    /// Only an Iterate page has a highlight.
    const TutorialSequenceType type;
    TutorialState state = TutorialState::Off;

    /// Writes the page, the one at `index` of its series, in the player's language.
    void Init(std::size_t index);
    void Show();
    void Hide();
    /// Turns the page, unless it is still fading in.
    void Click();
    void RunAction() const;
    /// Puts the highlight where its widgets are now, and the guide out of its way.
    void Arrange();

private:
    Routine FadeIn();
    std::optional<Rect> HighlightedArea() const;

    const TutorialPage& page;
    TutorialSeries& tutorialSeries;
    ui::Widget& container;
    ui::Widget& maskButton;
    ui::Widget& characterWidget;
    /// How far above the screen's foot the guide stands when nothing is in the way.
    const float restingHeight;
    std::vector<const ui::Widget*> targets;
};

} // namespace torvask
