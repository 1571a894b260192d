/*
 * Sends each line to standard error through one spdlog logger, made on the first write, and counts
 * the errors as it goes.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace torvask::Log {
namespace {

std::atomic<int> errors = 0;

spdlog::logger MakeLogger()
{
    spdlog::logger logger("torvask", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_pattern("%H:%M:%S %l: %v");
    return logger;
}

} // namespace

void Write(Level level, std::string_view text)
{
    static spdlog::logger logger = MakeLogger();
    // Indexed by the value of Level, so both orders must match: Error is 2 and picks err.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    if (level == Level::Error)
        ++errors;
    logger.log(levels[static_cast<int>(level)], spdlog::string_view_t(text.data(), text.size()));
}

int ErrorCount()
{
    return errors;
}

} // namespace torvask::Log
