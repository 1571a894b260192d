/*
 * Asks the back end for five designer tables by name and ignores the answers. MirrorDesignerData
 * adds one component per table to an object, and each sends its own name through the request
 * function it was given.
 */
#include "developer/CloudDataManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "platform/Backend.h"
#include "platform/Platform.h"

namespace torvask {

TableRequest BackendTableRequest()
{
    return [](const std::string& tableName, bool runtime) {
        nlohmann::json body = {{"FunctionName", "GetSpreadsheetTable"},
                               {"FunctionParameter", {{"TableName", tableName}, {"Runtime", runtime}}}};
        // The answer is not read: the tool only asks.
        Platform::Get().backend->Call("ExecuteCloudScript", std::move(body), [](const BackendResult&) {});
    };
}

void CloudDataManager::LoadFromCloud()
{
    Log::Info("<color=yellow>Retrieving all data from the Cloud.</color>");
    // An empty std::function would throw when called, so a component made without a request only
    // logs.
    if (request)
        request(tableName, true);
}

TaskData TaskData::From(const TaskObj& task, const LocalizedString& detail)
{
    // Designated initialisers must keep the order in which TaskData declares its fields.
    return {.taskType = task.taskType,
            .state = task.state,
            .debrisPoint = task.debrisPoint,
            .max = task.max,
            .taskDetailEN = detail.english,
            .taskDetailIDN = detail.indonesia,
            .taskDetailJP = detail.japanese,
            .taskDetailPTBR = detail.portuguese,
            .taskDetailSpanish = detail.spanish,
            .taskDetailCHN = detail.chinese_simplified};
}

namespace {

template <typename Manager>
CloudDataManager* Mirror(Object& object, const TableRequest& request)
{
    // The name is set before loading because LoadFromCloud sends the member, which starts empty.
    // `Manager::tableName` is the derived class's constant, which hides the base member of the
    // same name.
    auto& manager = object.Add<Manager>(request);
    manager.SetTableName(Manager::tableName);
    manager.LoadFromCloud();
    return &manager;
}

} // namespace

std::vector<CloudDataManager*> MirrorDesignerData(Object& object, const TableRequest& request)
{
    // Braced elements are evaluated from left to right, so the requests go out in this order.
    return {Mirror<AchievementCloudDataManager>(object, request), Mirror<DailyTaskCloudDataManager>(object, request),
            Mirror<CarPartsCloudDataManager>(object, request), Mirror<LootboxesCloudDataManager>(object, request),
            Mirror<RacePointCloudDataManager>(object, request)};
}

} // namespace torvask
