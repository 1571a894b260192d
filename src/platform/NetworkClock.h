// The time according to the network, which the player cannot move by changing the device's clock.
#pragma once

#include "platform/Clock.h"

#include <vector>

namespace torvask {

class BackgroundWork;

class NetworkClock {
public:
    NetworkClock(const Clock& deviceClock, BackgroundWork& work) : device(deviceClock), background(work) {}

    /// Asks the HTTP sources in order, and keeps the first time it can read. In an address, "{host}" stands for
    /// TORVASK_TIME_HOST (TORVASK_TIME_HOST_2 in the second). The SNTP server TORVASK_NTP_HOST is asked last.
    /// With no host set, the device's clock is the network time.
    void Start(const std::vector<std::string>& addresses);

    bool IsReady() const { return source != Source::None; }
    DateTime Now() const;

private:
    enum class Source { None, Device, Network };

    const Clock& device;
    BackgroundWork& background;
    Source source = Source::None;
    std::int64_t ticksAtBoot = 0;
};

} // namespace torvask
