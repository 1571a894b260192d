// The language that the player has chosen, kept by name from one start to the next.
#pragma once

#include "platform/Store.h"

namespace torvask::Localization {

inline constexpr std::string_view key = "language";

inline std::string CurrentLanguage(const Store& store)
{
    return store.GetString(key, "English");
}

inline void SetCurrentLanguage(Store& store, std::string_view name)
{
    store.SetString(key, name);
}

} // namespace torvask::Localization
