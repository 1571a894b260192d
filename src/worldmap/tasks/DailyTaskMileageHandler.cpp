/*
 * Hosts the daily tasks and the achievements as two tabs of one menu screen. Show picks a tab and
 * starts the transition; SwitchTab closes the manager being left and opens the other, with
 * taskType recording which is current. Close shuts the current one, saves the game and returns to
 * the main menu.
 */
#include "worldmap/tasks/DailyTaskMileageHandler.h"

#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/PanelManager.h"
#include "worldmap/achievements/AchievementManager.h"
#include "worldmap/tasks/DailyTaskManager.h"

namespace torvask {

// Looks for the loaded menu before loading it, so that repeated callers share one copy.
ui::Widget& DailyTaskMileageHandler::Layout()
{
    ui::Widget& panel = *Hub().panel->twDailyTaskAchievement;
    if (ui::Widget* loaded = panel.Find("TaskMenu"))
        return *loaded;
    return ui::Load("worldmap/task_menu", panel);
}

void DailyTaskMileageHandler::Created()
{
    screen = &Layout();
    screen->OnClick("Close", [this] { Close(); });
    screen->OnClick("DailyTaskTab", [this] { SwitchTab(SwitchTaskType::DailyTask); });
    screen->OnClick("AchievementTab", [this] { SwitchTab(SwitchTaskType::Achievement); });
    Hub().screens.Add(Screen{.state = MenuState::TaskAchievement, .panels = {"twDailyTaskAchievement"}, .back = [this] {
                                 Close();
                                 return BackKey::Left;
                             }});
}

void DailyTaskMileageHandler::Show(SwitchTaskType tab)
{
    if (Hub().MState == MenuState::TaskAchievement || Hub().transition)
        return;
    // Set to the other tab on purpose: SwitchTab returns early when the tab asked for is already
    // current, and the page would not be opened.
    taskType = tab == SwitchTaskType::DailyTask ? SwitchTaskType::Achievement : SwitchTaskType::DailyTask;
    SwitchTab(tab);
    Hub().Transition(MenuState::TaskAchievement);
}

void DailyTaskMileageHandler::SwitchTab(SwitchTaskType tab)
{
    // The toggles are set before the early return, so that pressing the current tab leaves it
    // switched on.
    screen->Get<ui::Toggle>("DailyTaskTab").SetOn(tab == SwitchTaskType::DailyTask);
    screen->Get<ui::Toggle>("AchievementTab").SetOn(tab == SwitchTaskType::Achievement);
    if (tab == taskType) {
        SoundSFX::PlaySFXButton();
        return;
    }
    taskType = tab;
    screen->Get("TaskPage").SetActive(tab == SwitchTaskType::DailyTask);
    screen->Get("AchievementPage").SetActive(tab == SwitchTaskType::Achievement);
    screen->Get<ui::Label>("Title").SetText(
        Translated(tab == SwitchTaskType::DailyTask ? "Daily Tasks" : "Achievements"));
    if (tab == SwitchTaskType::DailyTask) {
        achievementManager.CloseAchievement();
        taskManager.Open();
    } else {
        taskManager.Close();
        achievementManager.OpenAchievement();
    }
    ShowBadges();
}

void DailyTaskMileageHandler::ShowBadges()
{
    screen->Get("DailyTaskTab/Badge").SetActive(taskManager.notifOn());
    screen->Get("AchievementTab/Badge").SetActive(achievementManager.notifON());
}

void DailyTaskMileageHandler::Frame()
{
    // Checked each frame while the screen is up, so a badge goes out soon after the last claim.
    if (Hub().MState == MenuState::TaskAchievement)
        ShowBadges();
}

bool DailyTaskMileageHandler::notifOn() const
{
    return taskManager.notifOn() || achievementManager.notifON();
}

void DailyTaskMileageHandler::Close()
{
    if (Hub().transition)
        return;
    // The tab is closed before SaveGame because closing the daily tasks writes their counters to
    // the store.
    if (taskType == SwitchTaskType::DailyTask)
        taskManager.Close();
    else
        achievementManager.CloseAchievement();
    SoundSFX::PlayCancelSFXButton();
    Hub().SaveGame(false);
    Hub().Transition(MenuState::Menu);
}

} // namespace torvask
