// Lets game logic ask for a picture of the screen, although logic runs whether or not anything is drawn.
#pragma once

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

#include <functional>

namespace torvask {

class ScreenCapture : public System {
public:
    using Receiver = std::function<void(const Screenshot&)>;

    /// `receiver` gets the picture of this frame once the frame is over.
    static void Request(Receiver receiver) { Engine::Get<ScreenCapture>().receivers.push_back(std::move(receiver)); }

    /// For whoever runs the frames, and draws one when it is wanted.
    bool IsWanted() const { return !receivers.empty(); }
    void Deliver(const Screenshot& picture)
    {
        for (const Receiver& receiver : std::exchange(receivers, {}))
            receiver(picture);
    }

private:
    std::vector<Receiver> receivers;
};

} // namespace torvask
