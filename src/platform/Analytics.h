// Where the game's play statistics go.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace torvask {

class Clock;

using AnalyticsParameters = std::map<std::string, std::variant<std::string, int>>;

class Analytics {
public:
    virtual ~Analytics() = default;
    /// False when the event was lost.
    virtual bool Send(std::string_view event, const AnalyticsParameters& parameters) = 0;
};

/// One JSON object a line, in a file that never leaves the device. When it is full its older half is dropped.
class AnalyticsFile : public Analytics {
public:
    AnalyticsFile(std::string file, const Clock& deviceClock, std::size_t mostBytes = 256 << 10)
        : path(std::move(file)), clock(deviceClock), limit(mostBytes)
    {
    }

    bool Send(std::string_view event, const AnalyticsParameters& parameters) override;

private:
    void DropOlderHalf() const;

    std::string path;
    const Clock& clock;
    std::size_t limit;
};

} // namespace torvask
