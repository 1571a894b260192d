#include "worldmap/tasks/DailyTaskManager.h"

#include "engine/core/Log.h"
#include "platform/Store.h"
#include "shell/hub/GameManager.h"

#include <nlohmann/json.hpp>

namespace torvask {
namespace {

constexpr const char* storeKey = "dailyTask";
constexpr const char* unreadableKey = "dailyTask.unreadable";

using Day = UserDailyTaskData;
constexpr std::pair<const char*, int Day::*> counters[] = {
    {"completedRaces", &Day::completedRaces},
    {"completedFreestyleRaces", &Day::completedFreestyleRaces},
    {"completedDownhill", &Day::completedDownhill},
    {"completedDuelRaces", &Day::completedDuelRaces},
    {"completedOutrunRaces", &Day::completedOutrunRaces},
    {"completedTougeRaces", &Day::completedTougeRaces},
    {"completedDailyRunner", &Day::completedDailyRunner},
    {"completedBossRaces", &Day::completedBossRaces},
    {"newHighScoreAttempt", &Day::newHighScoreAttempt},
    {"cleanRaceAttempt", &Day::cleanRaceAttempt},
    {"perfectNitroAttempt", &Day::perfectNitroAttempt},
    {"nearMissAttempt", &Day::nearMissAttempt},
    {"chainDriftAttemptScore", &Day::chainDriftAttemptScore},
    {"upgradeAttempt", &Day::upgradeAttempt},
};

} // namespace

DailyTaskManager::DailyTaskManager(Store& saves, ScoreReports& reports) : store(saves)
{
    reports.newHighScoreAttempt = [this](int score) { dailyData.SetNewHighScoreAttempt(score); };
    reports.driftChainAttempt = [this](int score) { dailyData.SetDriftChainScoreAttempt(score); };
    reports.nearMissAttempt = [this](int count) { dailyData.SetNearMissAttempt(count); };
    Load();
}

void DailyTaskManager::Created()
{
    Hub().events.Listen<UpgradeApplied>(*this, [this](const UpgradeApplied&) {
        dailyData.IncreaseUpgradeAttempt();
        SaveDailyTask();
    });
}

void DailyTaskManager::Load()
{
    if (!store.Has(storeKey))
        return;
    try {
        const auto document = nlohmann::ordered_json::parse(store.GetString(storeKey));
        for (const auto& [key, counter] : counters)
            dailyData.*counter = document.value(key, 0);
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("The daily tasks could not be read, and start anew: {}", error.what());
        store.Set(unreadableKey, *store.Get(storeKey));
        dailyData = {};
    }
}

void DailyTaskManager::SaveDailyTask()
{
    nlohmann::ordered_json document;
    for (const auto& [key, counter] : counters)
        document[key] = dailyData.*counter;
    store.SetString(storeKey, document.dump(2));
}

} // namespace torvask
