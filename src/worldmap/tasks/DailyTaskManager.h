// Owns the daily-task record for the life of the game: loads it once, hears what the player does, runs the day's window
// on the network clock, draws each day's tasks and prize nodes, pays claims, and shows the daily-task tab.
#pragma once

#include "data/LocalizedString.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "worldmap/tasks/UserDailyTaskData.h"

#include <functional>
#include <vector>

namespace torvask {

class Store;
struct ScoreReports;

class DailyTaskManager : public Component {
public:
    struct Definition {
        TaskType taskType = TaskType::DuelRaces;
        LocalizedString taskDetail;
    };

    DailyTaskManager(Store& store, ScoreReports& reports);

    UserDailyTaskData dailyData;
    /// Seconds left of the day's window, as of the last refresh and the frames since.
    double countdown = 0;
    /// The daily-task tab is showing.
    bool isOpen = false;
    /// Whether a task of that kind can be done on this device now. Unset: any can.
    std::function<bool(TaskType)> canBeDone;

    /// Refreshes the window (a new day draws new tasks) and redraws the tab. Reads nothing from the store: the record
    /// in memory holds counters that are not saved yet.
    void Init();
    void RefreshWaitTime();
    void SaveDailyTask();
    int UserAttempt(TaskType type) const { return dailyData.Attempt(type); }
    /// The slot's state as the counters make it now.
    DailyTaskState StateOf(int slot) const;
    const Definition* DefinitionOf(int slot) const;
    /// Pays a finished task's points once: the slot is marked claimed before anything is saved.
    bool ClaimTask(int slot);
    /// Pays an unlocked node's prize once.
    bool ClaimNode(int index);
    /// A task or a node waits to be claimed.
    bool notifOn() const;

    void Open();
    void Close();

    void Created() override;
    void Frame() override;

private:
    void Load();
    void ResetDailyTask();
    void RewardTaskPoint(int points);
    std::vector<int> DrawableDefinitions() const;
    void Redraw();
    void FillRow(ui::Widget& row, int slot);
    void FillNodes();
    void SetTimerLabel();

    Store& store;
    ui::Widget* page = nullptr;
    ui::Widget* rowTemplate = nullptr;
    std::vector<ui::Widget*> rows;
    std::int64_t shownSeconds = -1;
};

} // namespace torvask
