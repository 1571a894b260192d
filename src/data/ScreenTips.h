// A tip for the loading screen.
#pragma once

#include "data/LocalizedString.h"

#include <string>

namespace torvask {

struct ScreenTips {
    LocalizedString tips;
    std::string icon; // image path
};

} // namespace torvask
