// The daily tasks' rules as plain functions: how a task's target and points are drawn, how the prize nodes are filled,
// how long a window has left, and the record's stored form.
#pragma once

#include "worldmap/tasks/UserDailyTaskData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace torvask {

namespace DailyTaskRules {

/// A day's window, in hours: a little under a day, so that a player who comes at the same time each day finds it new.
constexpr double windowHours = 23.99;

/// The target and the points of a new task of that type, `Locked`.
TaskObj DrawTask(TaskType type);
/// Each node keeps its designer's threshold; `grades` are the nodes' in order.
OrderedMap<int, TaskNode> GenerateNodes(std::span<const DailyTaskNodePrizeGrade> grades,
                                        std::span<const int> thresholds);
/// Nodes whose threshold the points reach turn `Unlocked`; claimed ones stay claimed.
void UnlockReachedNodes(UserDailyTaskData& record);

/// Whole seconds left of a window of `hours` that began at `start`, measured from `now` (both ticks). The distance is
/// taken either way round, as a clock moved back is no reason to hand out a new day.
std::int64_t SecondsLeft(std::int64_t start, std::int64_t now, double hours);
/// "Reset In : 07:59:58".
std::string TimerText(std::int64_t seconds);

/// The unit after a task's target: "Times", "Video Ads", or nothing.
std::string_view Unit(TaskType type);

std::string ToJson(const UserDailyTaskData& record);
/// Nothing when the text is not a record.
std::optional<UserDailyTaskData> FromJson(const std::string& text);

} // namespace DailyTaskRules

} // namespace torvask
