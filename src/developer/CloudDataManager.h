// The designer-data mirror of a development build: components that stand for the designer's tables (achievements,
// daily tasks, car parts, loot boxes, race points) in a spreadsheet service. The only operation that does anything
// asks the service for a table by name; its answer is not read. Nothing in the game creates them: the back-end test
// screens' "Designer tables" button does.
#pragma once

#include "data/LocalizedString.h"
#include "engine/scene/Component.h"
#include "worldmap/tasks/UserDailyTaskData.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace torvask {

class AchievementManager;
class DailyTaskManager;
class Inventory;
class Lootboxes;
struct Achievement;
struct RacePointData;

/// The spreadsheet service as the tool needs it: a request for a named table, flagged when made while the game runs.
using TableRequest = std::function<void(const std::string& tableName, bool runtime)>;

/// The request through our back end's developer function "GetSpreadsheetTable".
TableRequest BackendTableRequest();

class CloudDataManager : public Component {
public:
    explicit CloudDataManager(TableRequest request = BackendTableRequest()) : request(std::move(request)) {}

    virtual void RegisterData() {}
    virtual void LoadFromCloud();
    virtual void SaveToCloud() {}
    virtual void CreateTable() {}
    virtual void HandleDriveResponse(const nlohmann::json& /*dataContainer*/) {}

    void SetTableName(std::string name) { tableName = std::move(name); }
    const std::string& TableName() const { return tableName; }

private:
    std::string tableName;
    TableRequest request;
};

/// One daily-task definition as a flat row: the task's four values and its text in six languages (not Russian).
struct TaskData {
    TaskType taskType = TaskType::DuelRaces;
    DailyTaskState state = DailyTaskState::Locked;
    int debrisPoint = 0;
    int max = 0;
    std::string taskDetailEN, taskDetailIDN, taskDetailJP, taskDetailPTBR, taskDetailSpanish, taskDetailCHN;

    static TaskData From(const TaskObj& task, const LocalizedString& detail);
};

class AchievementCloudDataManager : public CloudDataManager {
public:
    using CloudDataManager::CloudDataManager;
    static constexpr const char* tableName = "Achievement";
    static constexpr const char* key = "id";
    AchievementManager* achievementManager = nullptr;
    const std::vector<Achievement>* achievements = nullptr;
    std::vector<nlohmann::json> listAchievements;
};

class DailyTaskCloudDataManager : public CloudDataManager {
public:
    using CloudDataManager::CloudDataManager;
    static constexpr const char* tableName = "DailyTask";
    static constexpr const char* key = "id";
    DailyTaskManager* dailyTaskManager = nullptr;
    std::vector<TaskData> dailyTasks;
    std::vector<TaskData> listDailyTasks;
};

class CarPartsCloudDataManager : public CloudDataManager {
public:
    using CloudDataManager::CloudDataManager;
    static constexpr const char* tableName = "CarParts";
    static constexpr const char* key = "id";
    Inventory* inventory = nullptr;
    std::vector<std::string> parts;
    std::vector<nlohmann::json> listParts;
};

class LootboxesCloudDataManager : public CloudDataManager {
public:
    using CloudDataManager::CloudDataManager;
    static constexpr const char* tableName = "Lootboxes";
    static constexpr const char* key = "tier";
    Lootboxes* _lootboxes = nullptr;
    std::vector<nlohmann::json> boxes;
    std::vector<float> chances;
    std::vector<nlohmann::json> listBoxes;
};

class RacePointCloudDataManager : public CloudDataManager {
public:
    using CloudDataManager::CloudDataManager;
    static constexpr const char* tableName = "RacePoints";
    static constexpr const char* key = "id";
    std::vector<nlohmann::json> districtContainers;
    std::vector<const RacePointData*> races;
    std::vector<nlohmann::json> cloudData;
    std::vector<nlohmann::json> listRaces;
};

/// Puts the five on `object`, each named after its table, and asks for every table.
std::vector<CloudDataManager*> MirrorDesignerData(Object& object, const TableRequest& request = BackendTableRequest());

} // namespace torvask
