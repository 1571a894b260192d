// A picture, from a file or from a camera: fitted, tiled, sliced, or partly filled as a bar or a dial.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"

namespace torvask::ui {

class Sprite : public Widget {
public:
    enum class Fit { Contain, Cover, Stretch };
    enum class FillMode { Right, Left, Up, Down, Radial };

    /// "icons/credit" or "images/icons/credit.png". An empty name shows nothing; a missing file throws.
    void SetImage(std::string_view image);
    /// Null shows nothing.
    void SetTexture(TexturePtr picture) { texture = std::move(picture); }
    const TexturePtr& GetTexture() const { return texture; }
    /// Has its picture made ready for drawing at the next frame drawn.
    void PrepareToDraw() const;

    float fillAmount = 1;
    FillMode fillMode = FillMode::Right;
    Fit fit = Fit::Contain;
    /// The part of the picture that is shown, from its top left. Beyond 0..1 the picture repeats.
    Rect uv{{0, 0}, {1, 1}};
    bool flipX = false;
    bool flipY = false;
    /// A gleam crosses the picture from left to right as this falls from 1 to 0.
    float shine = 0;
    /// 1 is a full flash.
    float flash = 0;

protected:
    bool ReadKey(const Key& key) override;
    void Draw(Painter& painter) const override;

private:
    /// Where the whole of `uv` lands; for `Cover` it overhangs the widget.
    Rect PictureArea(Vec2 size) const;
    Rect ShownUv(Vec2 size) const;
    /// A fan, not always convex.
    Polygon FilledShape(const Rect& area) const;
    void DrawSliced(Painter& painter) const;

    TexturePtr texture;
    /// Where the dial starts and how far it goes, in degrees clockwise from the top.
    Vec2 arc{0, 360};
    /// For a dial whose picture is a ring: its inner and outer radius, as shares of half the size. Saves filling the
    /// rest.
    Vec2 band;
    Vec2 tile;
    Vec2 scroll;
    Vec2 slant;
    float slice = 0;
    bool additive = false;
};

} // namespace torvask::ui
