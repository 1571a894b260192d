/*
 * Opens tutorials, passes taps on to the sequence being shown, and closes a series when its screen
 * is left. CommenceTutorial selects a type and opens it unless it is finished; the mechanic lesson
 * starts a race of its own, while the other types show a series of pages over the current screen.
 * Sequences announce themselves through SetSelectedSequence, and Frame drives the one set last for
 * as long as `isOpen` holds. Changes of the hub's menu state arrive through ScreenEntered, which
 * compares them with the screen on which the series was opened.
 */
#include "shell/tutorial/TutorialManager.h"

#include "data/GlobalUserData.h"
#include "engine/core/Log.h"
#include "engine/ui/Ui.h"
#include "hub/GameManager.h"
#include "shell/tutorial/TutorialSeries.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/PanelManager.h"
#include "ui/services/AnalyticEventManager.h"

namespace torvask {
namespace {

void ReportStep(TutorialType type)
{
    struct Step {
        TutorialType type;
        int number;
        std::string_view name;
    };
    using enum TutorialType;
    constexpr Step steps[] = {{MainMenu, 4, "Main Menu"}, {Garage, 5, "Garage"},      {Shop, 6, "Shop"},
                              {Worldmap, 7, "World Map"}, {BasicHUD, 8, "Basic HUD"}, {Traffic, 9, "Traffic"}};
    // The types that are not in the table, such as Mechanic, send nothing.
    if (const Step* step = std::ranges::find(steps, type, &Step::type); step != std::end(steps))
        AnalyticEventManager::ReportTutorialLogStep(step->number, step->name);
}

/// The first finger has just come down, anywhere but on the button that skips.
bool TappedToAdvance()
{
    if (Input::TouchCount() == 0)
        return false;
    const TouchPoint& touch = Input::Touches().front();
    if (touch.phase != TouchPhase::Began || touch.synthetic)
        return false;
    const ui::Widget* touched = ui::Ui::WidgetAt(touch.position);
    return !touched || touched->name != "Skip";
}

} // namespace

// Both are defined here, where TutorialSeries is a complete type, because the manager owns its
// series through unique_ptr.
TutorialManager::TutorialManager() = default;
TutorialManager::~TutorialManager() = default;

void TutorialManager::Start()
{
    Hub().panel->OnEveryState([this](MenuState state) { ScreenEntered(state); });
}

void TutorialManager::Frame()
{
    if (!isOpen || !currentSequence)
        return;
    // Done in every frame and before the tap is handled, so the page is in place when Click acts
    // on it.
    currentSequence->Arrange();
    if (TappedToAdvance())
        currentSequence->Click();
}

bool TutorialManager::tutorialIsFinished(TutorialType tutorial) const
{
    // A tutorial without an entry in the record counts as unfinished.
    return Hub().userData->data.tutorial.ValueOr(NameOf(tutorial), 0) > 0;
}

bool TutorialManager::skipTutorialMechanic() const
{
    return Hub().skipTutorial;
}

// A series' pages are built when it is first shown, after every feature has loaded the widgets that they point at: a
// player who has finished the tutorials keeps none.
TutorialSeries* TutorialManager::currentTutorial()
{
    // A series that was built before is used again, so there is at most one for each type.
    if (const auto series = std::ranges::find(tutorials, type, &TutorialSeries::type); series != tutorials.end())
        return series->get();
    const std::vector<TutorialScript>& scripts = TutorialScripts();
    const auto script = std::ranges::find(scripts, type, &TutorialScript::type);
    if (script == scripts.end())
        return nullptr;
    // The vector may move its pointers when it grows, but the series stay where they are, so the
    // returned pointer remains good.
    return tutorials.emplace_back(std::make_unique<TutorialSeries>(*script, *Hub().panel->twTutorial)).get();
}

void TutorialManager::ProceedTutorialMechanic()
{
    // True means that the lesson was finished already and nothing was opened, so the game can go
    // on to the start screen.
    if (CommenceTutorial(TutorialType::Mechanic))
        Hub().Transition(MenuState::Start);
}

bool TutorialManager::CommenceTutorial(TutorialType tutorial)
{
    type = tutorial;
    ShowTutorial();
    return tutorialIsFinished();
}

void TutorialManager::ShowTutorial()
{
    if (tutorialIsFinished()) {
        isOpen = false;
        return;
    }
    // Hides the pages of every series built so far by their alpha alone; it does not close the
    // series.
    HideAllPanels();
    if (type == TutorialType::Mechanic)
        StartLesson();
    else if (!StartSeries())
        return;
    // Reached when a lesson or a series has really started. A series that cannot be shown returns
    // above and leaves `isOpen` as it was.
    isOpen = true;
    Log::Info("Show Tutorial : {}", NameOf(type));
}

void TutorialManager::StartLesson()
{
    Hub().CheckMenuState(MenuState::WaitOnPlaying);
    Hub().race.setType(RaceType::Tutorial);
    Hub().SelectCourse(tutorialScene);
}

bool TutorialManager::StartSeries()
{
    TutorialSeries* series = currentTutorial();
    const bool inRace = type == TutorialType::BasicHUD;
    // Nothing to show without a script or without pages. The HUD's series also stays away from the
    // tutorial race.
    if (!series || series->sequences.empty() || (inRace && Hub().raceType() == RaceType::Tutorial))
        return false;
    // ScreenEntered compares later states with this one, to tell a return to the screen from
    // leaving it.
    taughtScreen = Hub().MState;
    series->Init();
    Hub().panel->ToggleTutorialPanel(true);
    if (inRace)
        StartGameHud();
    ReportStep(type);
    return true;
}

// Every change of screen puts the tutorials' panel away. A series that loses its screen starts again at the next visit.
void TutorialManager::ScreenEntered(MenuState state)
{
    for (const auto& series : tutorials) {
        // A series that is not running has nothing to close.
        if (!series->inited)
            continue;
        if (state == taughtScreen) {
            // The panel was put away by the change of state, though the series still belongs to
            // this screen, so it is shown again.
            Hub().panel->ToggleTutorialPanel(true);
        } else {
            series->Close();
            EndTutorial();
        }
    }
}

void TutorialManager::ShowTutorialPrompt()
{
    Hub().CheckMenuState(MenuState::TutorialPrompt);
}

void TutorialManager::SkipTutorial()
{
    SoundSFX::PlaySFXButton();
    Hub().CheckMenuState(MenuState::Start);
    // There may be no series for the current type, and then there is only the flag to clear.
    if (TutorialSeries* series = currentTutorial())
        series->Skip();
    isOpen = false;
}

void TutorialManager::StartGameHud()
{
    Hub().race.showLessonHud(true);
    Hub().PauseTutorial();
}

void TutorialManager::EndGameHud()
{
    // Undoes StartGameHud in the reverse order: the game resumes first, then the lesson's HUD
    // goes.
    Hub().ResumeTutorial();
    Hub().race.showLessonHud(false);
}

void TutorialManager::SetSelectedSequence(TutorialSequence& sequence)
{
    currentSequence = sequence;
}

void TutorialManager::HideAllPanels()
{
    for (const auto& series : tutorials)
        series->panel.alpha = 0;
}

} // namespace torvask
