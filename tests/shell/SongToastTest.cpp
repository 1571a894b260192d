/*
 * Checks when the card with the song's name appears, gives way and returns. The first test runs
 * the toast alone in a small engine and steps through its delay, the second changes the hub's
 * screens and prompts around it. Both read the result through the title widget in the UI root.
 */
#include "shell/audio/SongToast.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"
#include "hub/HubTest.h"
#include "ui/notification/NotificationManager.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

// A hidden title may still hold its old text, so visibility is asked first and hidden counts as
// empty.
std::string ShownTitle()
{
    const ui::Widget& title = ui::Ui::Root().Get("SongTitle");
    return title.IsVisible() ? title.PlainText() : "";
}

TEST(SongToast, ComesLateStartsOverForANewSongAndLeavesDuringAPause)
{
    Engine engine;
    engine.Add<Input>();
    engine.Add<ui::Ui>();
    SongToast& toast = Object::Create("Hub").Add<SongToast>();

    toast.Show("ONE", "A");
    engine.RunSeconds(1.1f);
    EXPECT_EQ(ShownTitle(), "");
    engine.RunSeconds(1);
    EXPECT_EQ(ShownTitle(), "ONE");

    // The new song hides the old card at once and the delay starts from the beginning.
    toast.Show("TWO", "B");
    EXPECT_EQ(ShownTitle(), "");
    engine.RunSeconds(3);
    EXPECT_EQ(ShownTitle(), "TWO");
    // With the time scale at 0 the card still leaves, so its timing must not depend on game time.
    Time::SetScale(0);
    engine.RunSeconds(1.2f);
    EXPECT_EQ(ShownTitle(), "");
}

TEST_F(HubTest, TheSongCardWaitsForAScreenWhereItCoversNothing)
{
    SongToast& toast = *hub->GetObject().Get<SongToast>();
    const std::pair<MenuState, bool> screens[] = {
        {MenuState::Policy, false}, {MenuState::AvatarCreation, false}, {MenuState::Start, true}};
    for (const auto& [state, roomy] : screens) {
        SCOPED_TRACE(NameOf(state));
        hub->CheckMenuState(state);
        toast.Show("ONE", "A");
        Run(2);
        EXPECT_EQ(ShownTitle(), roomy ? "ONE" : "");
    }
    // The card is up when a crowded screen comes. It has to hide within 0.4 seconds and return on
    // Start without a new call to Show.
    hub->CheckMenuState(MenuState::Policy);
    Run(0.4f);
    EXPECT_EQ(ShownTitle(), "");
    hub->CheckMenuState(MenuState::Start); // to be seen through
    Run(1);
    EXPECT_EQ(ShownTitle(), "ONE");

    hub->CheckMenuState(MenuState::AvatarCreation);
    toast.Show("TWO", "B");
    // Far longer than the card's delay: time spent waiting on a crowded screen must not use up the
    // song's turn. The prompt then holds it back further, until Cancel.
    Run(10);
    hub->CheckMenuState(MenuState::Menu);
    hub->ResetGame(); // a prompt reaches into the card's corner
    Run(2);
    EXPECT_EQ(ShownTitle(), "");
    hub->notification->Cancel();
    Run(0.5f);
    EXPECT_EQ(ShownTitle(), "TWO");
}

} // namespace
} // namespace torvask
