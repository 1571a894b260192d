// What a prize node of the daily tasks pays, and how it looks on the track.
#pragma once

#include "worldmap/tasks/UserDailyTaskData.h"

#include <string>
#include <string_view>

namespace torvask {

std::string_view TaskPrizeIcon(DailyTaskNodePrizeType type);
/// "x2500", or the box's name.
std::string TaskPrizeText(const TaskNode& node);
/// Credit and blitz count up on the shared reward panel; a box opens: a Rare box, or an Epic one for `LootboxB`.
void PayTaskPrize(const TaskNode& node);

} // namespace torvask
