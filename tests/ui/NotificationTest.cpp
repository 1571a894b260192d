/*
 * Checks the prompt, the currency alert and the toast of the hub's notification manager, and how
 * each holds back the screen behind it. Ask registers the answers and opens a prompt; the tests
 * then answer through Proceed or the back key and look at what is shown and what can be tapped.
 */
#include "engine/ui/Widgets.h"
#include "hub/HubTest.h"
#include "ui/notification/NotificationManager.h"

namespace torvask {
namespace {

class NotificationTest : public HubTest {
protected:
    // The answers and the type are set before the prompt is opened with its text. The run at the
    // end gives it time to appear; without a second argument, no is an empty function.
    void Ask(std::function<void()> yes, std::function<void()> no = {})
    {
        hub->notification->OnProceed(PromptType::Skill, std::move(yes), std::move(no));
        hub->notification->type = PromptType::Skill;
        hub->notification->PromptNotification("Sure ?");
        Run(0.3f);
    }
};

TEST_F(NotificationTest, ThePromptIsModalAndTakesOneYesEvenWhilePaused)
{
    int answers = 0;
    // Game time stands still from here on, so the prompt must open and close without it.
    hub->TimeScale(0);
    Ask([&answers] { ++answers; });
    EXPECT_TRUE(CanTap("Proceed"));
    EXPECT_FALSE(CanTap("StageSelectMenu"));

    // No frame runs between the two calls, so the prompt has to drop the second one by itself and
    // not rely on having closed.
    hub->notification->Proceed();
    hub->notification->Proceed();
    Run(0.5f);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(hub->notification->isOpen);
    EXPECT_TRUE(CanTap("StageSelectMenu"));
}

TEST_F(NotificationTest, TheBackKeyAnswersNoAndLeavesTheScreenAlone)
{
    std::string answer;
    Ask([&answer] { answer += "yes"; }, [&answer] { answer += "no"; });
    hub->Back();
    // Comes after the back key has answered. Both handlers append to the string, so a late yes
    // would show as "noyes".
    hub->notification->Proceed();
    Run(1);
    EXPECT_EQ(answer, "no");
    EXPECT_EQ(hub->MState, MenuState::Menu);
    EXPECT_FALSE(Shows("Sure ?"));
}

TEST_F(NotificationTest, TheCurrencyAlertReplacesThePromptAndItsStoreButtonAlwaysClosesIt)
{
    std::optional<ShopType> openedTab;
    hub->notification->OnOpenStore([&openedTab](ShopType tab) { openedTab = tab; });
    // The alert is raised from inside the yes handler, while the prompt is still being answered.
    // isOpen speaks of the prompt alone: it is false below although the alert still blocks the
    // menu.
    Ask([this] { hub->notification->AlertCurrency(ShopType::Blitz); });
    hub->notification->Proceed();
    Run(0.5f);
    EXPECT_FALSE(Shows("Sure ?"));
    EXPECT_TRUE(Shows("Not enough Blitz! you could purchase more from the store"));
    EXPECT_FALSE(hub->notification->isOpen);
    EXPECT_FALSE(CanTap("StageSelectMenu"));

    ui::Ui::Root().Get<ui::Button>("CurrencyAlert/OpenIAPShopButton").onClick();
    Run(0.5f);
    EXPECT_EQ(openedTab, ShopType::Blitz);
    EXPECT_TRUE(CanTap("StageSelectMenu"));
}

TEST_F(NotificationTest, AToastHoldsTheBackKeyUntilItHasGone)
{
    hub->notification->AlertNotification("Skill Unlocked");
    // Still up after 3.3 seconds and gone by 3.8; the back key is released together with it.
    Run(3.3f);
    EXPECT_TRUE(Shows("Skill Unlocked"));
    EXPECT_TRUE(hub->disallowBack());
    Run(0.5f);
    EXPECT_FALSE(Shows("Skill Unlocked"));
    EXPECT_FALSE(hub->disallowBack());
}

} // namespace
} // namespace torvask
