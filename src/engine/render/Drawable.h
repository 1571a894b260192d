// The base of every component that shows in the 3D picture.
#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace torvask {

class DrawList;

/// Shown while it is live, to the cameras whose mask has its object's layer.
class Drawable : public Component {
public:
    static std::span<const Drawable* const> AllLive();

    /// Describes itself for one camera. Being const, drawing cannot change the game.
    virtual void Submit(DrawList& list) const = 0;

    void Enabled() override;
    void Disabled() override;

private:
    mutable std::size_t slot = 0;
};

} // namespace torvask
