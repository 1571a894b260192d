// The play-time clock, which the record keeps as its playtime.
#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace torvask {

class TimestampManager : public Component {
public:
    /// Seconds. Double, since a float stops counting frames after a few days of play.
    double timestamp = 0;
    /// Nothing is counted until the record has loaded.
    bool inited = false;

    void Frame() override
    {
        if (inited)
            timestamp += Time::Delta();
    }
};

} // namespace torvask
