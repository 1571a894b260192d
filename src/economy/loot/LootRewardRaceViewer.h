// Reveals a race's loot one prize at a time.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class LootRewardRaceViewer : public Component {
public:
    bool isOpen = false;
};

} // namespace torvask
