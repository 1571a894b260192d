// A sprite that always faces the camera: the halo of a lamp. All glows of one material share a draw call.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace torvask {

class Glow : public Drawable {
public:
    /// The material "glow" is a round halo and "flare" one with a level streak, twice as wide as it is high.
    Glow(std::string_view materialName, Vec2 metres, Color tint);

    void Submit(DrawList& list) const override;
    void PrepareToDraw(DrawPreparer& preparer) const override;

    MaterialPtr material;
    Vec2 size;
    Color color;
    /// The way that the lamp shines, in its object's space: the glow fades as the lamp turns away. Zero is every way.
    Vec3 facing;
    /// Metres toward the camera, so that the lamp's own housing does not cut the halo.
    float lift = 0.4f;
};

} // namespace torvask
