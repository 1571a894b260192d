// Puts the texts that the code writes in English into the player's language.
#pragma once

#include "data/Enums.h"

#include <string>
#include <string_view>

namespace torvask {

/// Line by line, by content/data/shell/phrases.json. A line that is not in it stays as it is.
std::string Translated(std::string_view message, AvailableLanguages language);
/// Into the language of the hub's player.
std::string Translated(std::string_view message);

} // namespace torvask
