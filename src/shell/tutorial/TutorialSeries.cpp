/*
 * Runs the pages of one tutorial from the first delay to the entry in the player's record. `Init`
 * dims the screen and waits, then each page calls `Next` until the pages run out and `End` closes
 * the series. `Close` undoes whatever is under way, so the series can be started again.
 */
#include "shell/tutorial/TutorialSeries.h"

#include "data/GlobalUserData.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "shell/tutorial/TutorialManager.h"
#include "ui/panels/PanelManager.h"

namespace torvask {
namespace {

/// Seconds to take in the screen before the first page.
constexpr float delay = 1;

} // namespace

TutorialSeries::TutorialSeries(const TutorialScript& script, ui::Widget& parent)
    : type(script.type), panel(ui::Load("shell/tutorial", parent)), spotlight(panel.Get("Spotlight"))
{
    // Each page loads its widgets into `panel` and reads `type`, so both must be set before this
    // loop.
    for (const TutorialPage& page : script.pages)
        sequences.push_back(std::make_unique<TutorialSequence>(page, *this));
}

void TutorialSeries::Init()
{
    if (sequences.empty())
        return;
    panel.alpha = 1;
    // A second call while it runs only makes the panel visible again, and does not go back to page
    // one.
    if (std::exchange(inited, true))
        return;
    indexSequence = 0;
    spotlight.Dim(delay);
    Routines::After(delay, [this] { ShowFirstPage(); }, {.owner = this, .time = TimeBase::Real});
}

void TutorialSeries::ShowFirstPage()
{
    // The texts are written at each start, so they follow the language set at that moment.
    for (std::size_t index = 0; index < sequences.size(); ++index)
        sequences[index]->Init(index);
    Show();
}

void TutorialSeries::Show()
{
    sequences[indexSequence]->Show();
    Hub().tutorialManager->SetSelectedSequence(*sequences[indexSequence]);
}

void TutorialSeries::Next()
{
    // With three pages the index goes 1, 2, 3, and the 3 ends the series.
    if (++indexSequence < sequences.size())
        Show();
    else
        End();
}

void TutorialSeries::End()
{
    Hub().userData->data.AddTutorialData(type);
    Hub().panel->ToggleTutorialPanel(false);
    Hub().tutorialManager->EndTutorial();
    Close();
}

void TutorialSeries::Skip()
{
    if (!sequences.empty())
        sequences.back()->RunAction();
    End();
}

void TutorialSeries::Close()
{
    // Routines stop before the pages are hidden, or a pending one could still show a page. A
    // fade-in cut short never clears `sequencePlaying`, so that is done below.
    Routines::KillOwnedBy(*this);
    for (const auto& page : sequences)
        page->Hide();
    Hub().tutorialManager->currentSequence = nullptr;
    Hub().tutorialManager->sequencePlaying = false;
    panel.alpha = 0;
    inited = false;
}

} // namespace torvask
