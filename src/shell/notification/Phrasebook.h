// Puts the messages of prompts and alerts, which the code writes in English, into the player's language.
#pragma once

#include "data/Enums.h"

#include <string>
#include <string_view>

namespace torvask {

/// By content/data/shell/phrases.json. A message that is not in it stays as it is.
std::string Translated(std::string_view message, AvailableLanguages language);

} // namespace torvask
