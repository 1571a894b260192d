/*
 * Appends each event as a line of JSON to a file of bounded size, making room first when the new
 * line would not fit.
 */
#include "platform/Analytics.h"

#include "platform/Clock.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace torvask {

bool AnalyticsFile::Send(std::string_view event, const AnalyticsParameters& parameters)
{
    using Json = nlohmann::json;
    Json entry = {{"time", clock.Now().ToString()}, {"event", event}, {"parameters", Json::object()}};
    for (const auto& [key, value] : parameters)
        entry["parameters"][key] = std::visit([](const auto& held) { return Json(held); }, value);
    // Invalid UTF-8 in an event is replaced; by default dump would throw on it.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    // Dropping leaves at most half the limit, so a line of up to the other half then fits: 128 KiB
    // and 128 KiB of the default 256.
    if (line.size() > limit / 2)
        return false;

    std::error_code missing;
    if (const auto size = std::filesystem::file_size(path, missing); !missing && size + line.size() > limit)
        DropOlderHalf();
    return (std::ofstream(path, std::ios::app) << line << std::flush).good();
}

void AnalyticsFile::DropOlderHalf() const
{
    std::ifstream file(path);
    // The cut usually falls inside a line, so the first piece read is thrown away.
    file.seekg(-static_cast<std::streamoff>(limit / 2), std::ios::end);
    std::string brokenLine;
    std::getline(file, brokenLine);
    const std::string kept(std::istreambuf_iterator<char>(file), {});
    std::ofstream(path) << kept;
}

} // namespace torvask
