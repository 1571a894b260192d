// A spare reader of the back-end's server time.
#pragma once

#include "platform/Clock.h"

#include <functional>
#include <optional>

namespace torvask {

enum class ServerClockState { Idle, Requesting, Success, Error };

// It must outlive its request.
struct ServerClock {
    // Given the local time, or nothing after a failure.
    using Answer = std::function<void(std::optional<DateTime>)>;

    explicit ServerClock(const Clock& device) : netTime(device.Now()) {}

    DateTime netTime;
    ServerClockState state = ServerClockState::Idle;
    std::function<void()> OnSuccesEvent;
    std::function<void()> OnErrorEvent;

    void GetServerTime(const std::function<void(Answer)>& askServer);
};

} // namespace torvask
