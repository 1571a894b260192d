// The pictures of the loot boxes.
#pragma once

#include "data/Enums.h"

#include <array>
#include <string>

namespace torvask {

/// `piece` is "box" when shut, or "crate" and "lid". A box of no type looks common.
inline std::string LootBoxImage(const std::string& piece, LootBoxType type)
{
    constexpr std::array grades{"common", "rare", "epic", "common"};
    return "loot/" + piece + "_" + grades.at(static_cast<std::size_t>(type));
}

} // namespace torvask
