/*
 * Checks how features plug into the hub without changing it, by registering screens and panes and
 * by listening to events. A registered screen names its panels and may answer the back key, while
 * a pane lies over one screen or, with none named, over any. The back key is offered to the panes
 * first and reaches the screen when none of them takes it. The callbacks write to a list, so the
 * order of the calls is compared as a whole. Events reach the listeners of their own type for as
 * long as the owner lives.
 */
#include "hub/HubTest.h"
#include "ui/panels/PanelManager.h"

#include <memory>

namespace torvask {
namespace {

// A screen that no feature has built yet stands in for a new one.
constexpr MenuState newScreen = MenuState::ReedemCode;

TEST_F(HubTest, ANewScreenIsOneRegistrationItsPanelShowsOnItAloneAndTheBackKeyClosesTheTopPaneFirst)
{
    std::vector<std::string> heard;
    bool paneOpen = true;
    bool promptOpen = true;
    hub->screens.Add(Screen{.state = newScreen, .panels = {"twNewScreen"}, .back = [&] {
                                heard.emplace_back("screen");
                                return BackKey::Kept;
                            }});
    hub->screens.Add(Pane{.panel = "twMisc", .over = newScreen, .close = [&] {
                              heard.emplace_back("pane");
                              // Answers true once, for the press that closes the pane, and false
                              // afterwards, which lets the key go on to the next in line.
                              return std::exchange(paneOpen, false);
                          }});
    hub->screens.Add(Pane{.panel = "twNotification", .close = [&] {
                              heard.emplace_back("prompt");
                              return std::exchange(promptOpen, false);
                          }});

    hub->CheckMenuState(newScreen);
    Run(0.5f);
    const ui::Widget& panel = hub->panel->Panel("twNewScreen");
    EXPECT_TRUE(panel.IsVisible());
    EXPECT_LT(hub->panel->Depth("twNewScreen"), hub->panel->Depth("twMisc")) << "under the bars and prompts";

    // The first press closes the prompt. The second finds it closed and closes the pane. The third
    // finds both closed and reaches the screen, which makes six calls in all.
    for (int press = 0; press < 3; ++press)
        hub->Back();
    // The real prompts are asked too, and had nothing open.
    const std::vector<std::string> expected = {"prompt", "prompt", "pane", "prompt", "pane", "screen"};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(hub->MState, newScreen);

    hub->CheckMenuState(MenuState::Menu);
    Run(0.5f);
    EXPECT_FALSE(panel.IsVisible());
    // A state can be registered once; a second screen for it throws.
    EXPECT_THROW(hub->screens.Add(Screen{.state = newScreen}), std::logic_error);
}

TEST_F(HubTest, AScreenThatStopsTimePausesTheGameAndAHeldKeyDoesNothing)
{
    bool held = true;
    hub->screens.Add(Screen{.state = newScreen, .stopsTime = true});
    // This pane has no panel and no close action, and serves just to hold the key while the flag
    // is set.
    hub->screens.Add(Pane{.over = newScreen, .holdsBack = [&] { return held; }});
    hub->GState = GameState::Playing;
    hub->CheckMenuState(newScreen);
    EXPECT_EQ(hub->GState, GameState::Pause);

    hub->Back();
    Run(1.2f);
    EXPECT_EQ(hub->MState, newScreen);
    held = false;
    hub->Back();
    Run(1.2f);
    EXPECT_EQ(hub->MState, MenuState::Menu) << "an unregistered back leads to the main menu";
}

struct Won {
    int credit = 0;
};

TEST(GameEvents, ListenersHearInTurnUntilTheirOwnerGoesAndOneAddedWhileHearingHearsTheNext)
{
    GameEvents events;
    std::vector<std::string> heard;
    auto first = std::make_unique<Tracked>();
    const Tracked second;
    events.Listen<Won>(*first, [&](const Won& won) { heard.push_back("first " + std::to_string(won.credit)); });
    events.Listen<Won>(second, [&](const Won& won) {
        heard.push_back("second " + std::to_string(won.credit));
        // Adds a listener while the event is being sent. It must miss this event and hear the
        // next, and the condition keeps the second event from adding another.
        if (won.credit == 1)
            events.Listen<Won>(second, [&](const Won&) { heard.emplace_back("late"); });
    });
    events.Listen<CreditSpent>(second, [&](const CreditSpent&) { heard.emplace_back("spent"); });

    events.Send(Won{1});
    // The owner's end removes its listener, so "first" is missing from the second event.
    first.reset();
    events.Send(Won{2});
    const std::vector<std::string> expected = {"first 1", "second 1", "second 2", "late"};
    EXPECT_EQ(heard, expected);
}

} // namespace
} // namespace torvask
