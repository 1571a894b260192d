// The log, written to standard error. An error line means a defect: the play tests fail on any.
#pragma once

#include <fmt/core.h>
#include <string_view>

namespace torvask::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// For what goes wrong outside the game: no network, no sound device, a damaged save.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace torvask::Log
