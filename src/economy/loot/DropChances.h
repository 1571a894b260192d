// The drop-chance view: what a box tends to hold, a chance level for each kind of prize.
#pragma once

#include "data/LootReward.h"
#include "engine/ui/Forward.h"

namespace torvask {

/// Writes each row of the view (layout "rewards/drop_chances"), and opens it.
void ShowDropChances(ui::Widget& view, const LootboxChance& chance);
/// Empties the rows, and closes it.
void CloseDropChances(ui::Widget& view);

} // namespace torvask
