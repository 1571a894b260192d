// The base of every component that shows in the 3D picture.
#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace torvask {

class DrawList;
class Mesh;
struct Material;

/// Makes meshes and materials ready to draw: their buffers, pictures and programs on the GPU.
class DrawPreparer {
public:
    virtual void Prepare(const Mesh& mesh) = 0;
    virtual void Prepare(const Material& material) = 0;

protected:
    ~DrawPreparer() = default;
};

/// Shown while it is live, to the cameras whose mask has its object's layer.
class Drawable : public Component {
public:
    static std::span<const Drawable* const> AllLive();

    /// Describes itself for one camera. Being const, drawing cannot change the game.
    virtual void Submit(DrawList& list) const = 0;
    /// Hands over every mesh and material that it may draw with, whether it shows now or not.
    virtual void PrepareToDraw(DrawPreparer& preparer) const = 0;

    /// The next frame drawn makes ready what the live drawables draw with, and those that the pools' instances would
    /// show once handed out, so that none of it uploads anything when it first shows. Those switched off below an
    /// instance, which nothing may ever show, are left out.
    static void PrepareAtNextDraw();
    /// Once after each call of PrepareAtNextDraw, hands those drawables to the preparer.
    static void PrepareRequested(DrawPreparer& preparer);

    void Enabled() override;
    void Disabled() override;

private:
    mutable std::size_t slot = 0;
};

} // namespace torvask
