// The player's level and experience.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class PlayerStatus : public Component {
public:
    /// Redraws the level display from the record.
    void Init();
    void GainExp(int exp);
};

} // namespace torvask
