/*
 * Plays the tutorials over the hub with simulated touches and checks that pages turn, that the
 * screen beneath is blocked, and that progress is stored only when a tutorial is finished.
 * CommenceTutorial picks the type and starts the opening, which takes some running time, so the
 * tests call Run before they look or tap. What can be seen or tapped is asked of the UI, the rest
 * of the manager.
 */
#include "data/GlobalUserData.h"
#include "hub/HubTest.h"
#include "race/flow/RaceManager.h"
#include "shell/tutorial/TutorialManager.h"
#include "shell/tutorial/TutorialScript.h"
#include "shell/tutorial/TutorialSeries.h"

namespace torvask {
namespace {

class TutorialTest : public HubTest {
protected:
    void SetUp() override
    {
        // The base has to go first, since it provides the hub used below. Progress is then
        // cleared, so no tutorial counts as finished.
        HubTest::SetUp();
        hub->userData->data.tutorial = {};
        manager = hub->tutorialManager;
    }

    // Time runs after each half of the tap, so the press and the release are handled in separate
    // steps.
    void TapAt(Vec2 point)
    {
        for (const auto action : {Input::FingerAction::Down, Input::FingerAction::Up}) {
            Engine::Get<Input>().FeedTouch(0, action, point);
            Run(0.05f);
        }
    }

    // A name that is not on screen taps nothing and raises no failure here; it shows only in the
    // checks that follow.
    void Tap(std::string_view name)
    {
        for (const ui::Sighting& seen : ui::Ui::Sightings())
            if (seen.name == name)
                TapAt(seen.rect.Centre());
    }

    Handle<TutorialManager> manager;
};

// A series is built only when it is first shown, so a page that points at a widget no screen has would otherwise fail
// only in front of a player.
TEST_F(TutorialTest, EverySeriesFindsTheWidgetsItsPagesPointAt)
{
    for (const TutorialScript& script : TutorialScripts()) {
        // Setting the type directly lets currentTutorial build each series without opening it. The
        // second call has to return the same pointer, so a series is built once and kept.
        manager->type = script.type;
        const TutorialSeries* series = manager->currentTutorial();
        ASSERT_NE(series, nullptr) << NameOf(script.type);
        EXPECT_EQ(series->sequences.size(), script.pages.size()) << NameOf(script.type);
        EXPECT_EQ(manager->currentTutorial(), series) << NameOf(script.type);
    }
    manager->type = TutorialType::None;
    EXPECT_EQ(manager->currentTutorial(), nullptr);
}

TEST_F(TutorialTest, ATapAnywhereTurnsOnePageButNotWhileItFadesIn)
{
    manager->CommenceTutorial(TutorialType::MainMenu);
    Run(1.1f);
    // This tap falls into the fade of the first page and must be ignored, so the count is still 1
    // / 4.
    TapAt({640, 100});
    Run(1);
    EXPECT_TRUE(Shows("1 / 4"));
    EXPECT_FALSE(CanTap("StageSelectMenu"));

    // Of two quick taps the first turns the page and the second meets the new page fading in,
    // which gives 2 / 4 and not 3 / 4.
    TapAt({640, 100});
    TapAt({640, 100});
    Run(1);
    EXPECT_TRUE(Shows("2 / 4"));
}

TEST_F(TutorialTest, WithNothingToShowNoneOpensAndTimeKeepsRunning)
{
    // Checks the time scale as well as the flag, because a tutorial that stops the game and then
    // shows nothing would leave the player stuck.
    const auto expectNothing = [this](TutorialType type) {
        manager->CommenceTutorial(type);
        Run(1.5f);
        EXPECT_FALSE(manager->isOpen) << NameOf(type);
        EXPECT_EQ(Time::Scale(), 1) << NameOf(type);
        EXPECT_TRUE(CanTap("StageSelectMenu")) << NameOf(type);
    };
    expectNothing(TutorialType::Profile);
    expectNothing(TutorialType::Duel);
    // BasicHUD is tried with two reasons to stay shut: a race of the tutorial type, then another
    // race type with the pages taken away.
    hub->raceManager->raceType = RaceType::Tutorial;
    expectNothing(TutorialType::BasicHUD);
    hub->raceManager->raceType = RaceType::Duel;
    manager->currentTutorial()->sequences.clear();
    expectNothing(TutorialType::BasicHUD);
}

TEST_F(TutorialTest, SkippingFinishesItAndLeavingTheScreenDoesNot)
{
    manager->CommenceTutorial(TutorialType::MainMenu);
    Run(1.5f);
    hub->CheckMenuState(MenuState::Settings);
    EXPECT_FALSE(manager->isOpen);
    hub->CheckMenuState(MenuState::Menu);

    // The false result does not mean that nothing opens: the tutorial left unfinished above comes
    // up again, and its Skip button then finishes it.
    EXPECT_FALSE(manager->CommenceTutorial(TutorialType::MainMenu));
    Run(1.5f);
    Tap("Skip");
    EXPECT_TRUE(manager->tutorialIsFinished());
    EXPECT_TRUE(CanTap("StageSelectMenu"));

    manager->CommenceTutorial(TutorialType::Shop);
    // Skipped before any time has run, while it is still about to open. It has to count as
    // finished and must not appear afterwards.
    manager->SkipTutorial();
    Run(1.5f);
    EXPECT_TRUE(manager->tutorialIsFinished());
    EXPECT_FALSE(manager->isOpen);
    EXPECT_TRUE(CanTap("StartGame"));
}

} // namespace
} // namespace torvask
