#include "race/gameover/GameOverUIManager.h"

#include "engine/ui/Widget.h"

namespace torvask {

void GameOverUIManager::Show(Heading heading)
{
    panel.Root().Get("Lose").SetActive(heading == Heading::Lose);
    panel.Root().Get("Behind").SetActive(heading == Heading::Behind);
    panel.Root().Get("Outpaced").SetActive(heading == Heading::Outpaced);
    panel.Root().Get("Crash").SetActive(heading == Heading::Crash);
    panel.Show(Reveal());
}

ui::Widget& GameOverUIManager::Buttons() const
{
    return panel.Root().Get("Buttons");
}

Routine GameOverUIManager::Reveal()
{
    co_await Seconds(0.25f);
    panel.Root().PlayForward();
    co_await Seconds(0.25f);
    PopUpPanel::PopOpen(panel.Container());
}

} // namespace torvask
