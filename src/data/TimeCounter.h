// An interval timer on game time, which stands still while the game is paused.
#pragma once

#include "engine/core/Time.h"

namespace torvask {

class TimeCounter {
public:
    explicit TimeCounter(float length = 0) { Set(length); }

    float seconds = 0;
    float timesStamp = 0;

    void Set(float length)
    {
        seconds = length;
        timesStamp = Now();
    }

    // The next interval begins at a successful check, so a counter that is checked late does not catch up.
    bool ExpireReset()
    {
        if (Now() < timesStamp + seconds) {
            return false;
        }
        timesStamp = Now();
        return true;
    }

private:
    static float Now() { return static_cast<float>(Time::Now()); }
};

} // namespace torvask
