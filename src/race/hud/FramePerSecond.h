// The frame-rate read-out. It counts the frames that are drawn, since a slow machine skips drawing and never logic.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <cstdint>

namespace torvask {

class FramePerSecond : public Component {
public:
    static constexpr float updateInterval = 0.5f;

    explicit FramePerSecond(ui::Label& readOut) : label(readOut) {}

    void Frame() override;

private:
    ui::Label& label;
    int frames = 0;
    std::int64_t drawnBefore = 0;
};

} // namespace torvask
