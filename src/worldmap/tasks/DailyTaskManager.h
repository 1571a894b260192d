// Owns the daily-task record: loads it, feeds it the player record's scores, and saves it.
#pragma once

#include "engine/scene/Component.h"
#include "worldmap/tasks/UserDailyTaskData.h"

namespace torvask {

class Store;

class DailyTaskManager : public Component {
public:
    DailyTaskManager(Store& store, ScoreReports& reports);

    UserDailyTaskData dailyData;

    void SaveDailyTask();

    void Created() override;

private:
    void Load();

    Store& store;
};

} // namespace torvask
