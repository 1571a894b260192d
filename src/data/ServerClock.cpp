/*
 * Requests the time through a function the caller supplies, and turns its answer into a time, a
 * state and an event.
 */
#include "data/ServerClock.h"

#include "engine/core/Log.h"

namespace torvask {

void ServerClock::GetServerTime(const std::function<void(Answer)>& askServer)
{
    state = ServerClockState::Requesting;
    Log::Info("<color=yellow>Requesting Server Time...</color>");
    askServer([this](std::optional<DateTime> time) {
        // A failure keeps the time held before. Time and state are set ahead of the event, so its
        // handler sees the new values.
        netTime = time.value_or(netTime);
        state = time ? ServerClockState::Success : ServerClockState::Error;
        if (const auto& event = time ? OnSuccesEvent : OnErrorEvent)
            event();
        if (time)
            Log::Info("<color=cyan>Server Time: {}</color>", time->ToString());
        else
            Log::Info("<color=yellow>Error Get Time</color>");
    });
}

} // namespace torvask
