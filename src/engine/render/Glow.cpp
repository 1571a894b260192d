/*
 * Submits one sprite per view at the object's drawn pose, spanned by the view's right and up
 * directions so that it faces the camera.
 */
#include "engine/render/Glow.h"

#include "engine/render/DrawList.h"

namespace torvask {

Glow::Glow(std::string_view materialName, Vec2 metres, Color tint)
    : material(Material::Named(materialName)), size(metres), color(tint)
{
}

void Glow::Submit(DrawList& list) const
{
    const View& view = list.GetView();
    const DrawnPose pose = GetObject().Drawn();
    const Vec3 centre = view.Relative(pose.position);
    const Vec3 toEye = Normalized(-centre);

    Color seen = color;
    // Full strength needs a cosine of 0.8 or more toward the eye; 0.4 gives half, and side-on or
    // turned away gives none.
    if (facing != Vec3())
        seen.a *= glm::smoothstep(0.0f, 0.8f, glm::dot(pose.rotation * facing, toEye));
    const Vec2 half = size * (pose.scale.y / 2);
    list.AddSprite(*material, centre + toEye * lift, view.right * half.x, view.up * half.y, seen);
}

void Glow::PrepareToDraw(DrawPreparer& preparer) const
{
    preparer.Prepare(*material);
}

} // namespace torvask
