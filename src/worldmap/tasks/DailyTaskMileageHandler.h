// The task menu's shell: one screen with two tabs, the day's tasks and the achievements, and its way out.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace torvask {

class AchievementManager;
class DailyTaskManager;

enum class SwitchTaskType { DailyTask, Achievement };

class DailyTaskMileageHandler : public Component {
public:
    DailyTaskMileageHandler(DailyTaskManager& tasks, AchievementManager& achievements)
        : taskManager(tasks), achievementManager(achievements)
    {
    }

    SwitchTaskType taskType = SwitchTaskType::DailyTask;

    /// From the main menu: the screen opens on that tab.
    void Show(SwitchTaskType tab = SwitchTaskType::DailyTask);
    void SwitchTab(SwitchTaskType tab);
    void Close();
    /// A task, a node or an achievement waits to be claimed.
    bool notifOn() const;

    /// The layout, loaded into its panel the first time it is asked for.
    static ui::Widget& Layout();

    void Created() override;
    void Frame() override;

private:
    void ShowBadges();

    DailyTaskManager& taskManager;
    AchievementManager& achievementManager;
    ui::Widget* screen = nullptr;
};

} // namespace torvask
