// The daily tasks' rules as plain functions: how a task's target and points are drawn, how the prize nodes are filled,
// how long a window has left, and the record's stored form.
#pragma once

#include "engine/core/Random.h"
#include "worldmap/tasks/UserDailyTaskData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace torvask {

namespace DailyTaskRules {

/// A day's window, in hours: a little under a day, so that a player who comes at the same time each day finds it new.
constexpr double windowHours = 23.99;

/// The target and the points of a new task of that type, `Locked`. The daily draws have a stream of their own, so that
/// the day's tasks never change what a race draws.
TaskObj DrawTask(TaskType type, RandomStream& random);
/// Each node keeps its designer's threshold; `grades` are the nodes' in order.
OrderedMap<int, TaskNode> GenerateNodes(std::span<const DailyTaskNodePrizeGrade> grades,
                                        std::span<const int> thresholds, RandomStream& random);
/// `count` of the indices, in a random order.
std::vector<int> DrawOrder(std::vector<int> indices, std::size_t count, RandomStream& random);
/// Nodes whose threshold the points reach turn `Unlocked`; claimed ones stay claimed.
void UnlockReachedNodes(UserDailyTaskData& record);

/// Whole seconds left of a window of `hours` that began at `start`, measured from `now` (both ticks). A start ahead of
/// `now` (a clock turned back) has only just begun: turning the clock back and forth again never makes a new day.
std::int64_t SecondsLeft(std::int64_t start, std::int64_t now, double hours);
/// A start more than a week ahead of the clock is no clock turned back, but a damaged record.
bool IsDamagedStamp(std::int64_t start, std::int64_t now);
/// "Reset In : 07:59:58".
std::string TimerText(std::int64_t seconds);

/// The unit after a task's target: "Times", "Video Ads", or nothing.
std::string_view Unit(TaskType type);

std::string ToJson(const UserDailyTaskData& record);
/// Nothing when the text is not a record.
std::optional<UserDailyTaskData> FromJson(const std::string& text);

} // namespace DailyTaskRules

} // namespace torvask
