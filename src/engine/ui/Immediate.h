// Immediate-mode drawing: between Begin and End, a caller says each frame what to draw (textures, boxes and labels
// in screen rectangles) and nothing of it is kept. Underneath, a layer reuses a few widgets of its own for what was
// asked this frame and hides the rest, so a drawing pass that runs again draws the same.
#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"
#include "engine/ui/text/TextLayout.h"

#include <string_view>
#include <vector>

namespace torvask::ui {

class Box;
class Label;
class Sprite;

/// A label's look, as a skin gives it: the font, the padding round the text, and the background that fills its
/// rectangle.
struct GuiStyle {
    TextStyle text;
    Color textColor{1};
    /// Left, right, top, bottom, in layout units.
    float padding[4] = {0, 0, 0, 0};
    /// Transparent for none.
    Color background{0, 0, 0, 0};
};

class ImmediateLayer : public Widget {
public:
    ImmediateLayer();

    /// Forgets what the last pass drew.
    void Begin();
    /// Hides what this pass did not draw again.
    void End();

    /// Multiplies all that follows.
    Color color{1};
    /// Scale about the top left of the screen, then a turn in degrees clockwise about `pivot` (screen units, from the
    /// top left).
    float scale = 1;
    float rotation = 0;
    Vec2 pivot{0};

    /// Rectangles are in screen units from the top left, as touches are.
    void DrawTexture(const Rect& rect, const TexturePtr& texture);
    void DrawBox(const Rect& rect, const GuiStyle& style);
    /// The style's background, then its text inside the padding.
    void DrawLabel(const Rect& rect, std::string_view text, const GuiStyle& style);

    /// How many of each it drew in the last pass.
    int Textures() const { return usedSprites; }
    int Labels() const { return usedLabels; }

private:
    void Place(Widget& widget, const Rect& rect);

    std::vector<Handle<Sprite>> sprites;
    std::vector<Handle<Box>> boxes;
    std::vector<Handle<Label>> labels;
    int usedSprites = 0, usedBoxes = 0, usedLabels = 0;
    /// What was drawn later is drawn on top.
    int drawn = 0;
};

} // namespace torvask::ui
