/*
 * Turns draw calls into widgets taken from three pools. Begin resets the counters and the drawing
 * state, each widget drawn is the next of its pool and gets its look and place anew, and End hides
 * those beyond the counters. Begin therefore has to come before the first draw of a pass and End
 * after the last.
 */
#include "engine/ui/Immediate.h"

#include "engine/ui/Box.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

#include <cmath>

namespace torvask::ui {

namespace {

template <class T>
T& Next(Widget& layer, std::vector<Handle<T>>& pool, int& used, const char* name)
{
    // The pool grows only when a pass needs more than it holds; otherwise the nth request gets the
    // nth widget again.
    if (used >= std::ssize(pool))
        pool.emplace_back(layer.Add<T>(name));
    T& widget = *pool[static_cast<std::size_t>(used++)];
    widget.SetActive(true);
    return widget;
}

template <class T>
void HideFrom(std::vector<Handle<T>>& pool, int used)
{
    for (std::size_t i = static_cast<std::size_t>(used); i < pool.size(); ++i)
        if (pool[i])
            pool[i]->SetActive(false);
}

} // namespace

ImmediateLayer::ImmediateLayer()
{
    blocks = false;
}

void ImmediateLayer::Begin()
{
    usedSprites = usedBoxes = usedLabels = 0;
    drawn = 0;
    color = Color(1);
    scale = 1;
    rotation = 0;
    pivot = Vec2(0);
}

void ImmediateLayer::End()
{
    HideFrom(sprites, usedSprites);
    HideFrom(boxes, usedBoxes);
    HideFrom(labels, usedLabels);
}

// The rectangle scaled, its middle turned about the pivot, and the widget turned with it.
void ImmediateLayer::Place(Widget& widget, const Rect& rect)
{
    const Vec2 size = rect.size * scale;
    // With scale 2 and no rotation, a rectangle at (10, 20) of 30 by 40 has its middle at (50,
    // 80), and the widget's position becomes (20, -40).
    const Vec2 centre = rect.position * scale + size * 0.5f;
    const float turn = rotation * std::numbers::pi_v<float> / 180;
    const Vec2 from = centre - pivot * scale;
    // Clockwise on a screen whose y runs down.
    const Vec2 turned = pivot * scale + Vec2(std::cos(turn) * from.x - std::sin(turn) * from.y,
                                             std::sin(turn) * from.x + std::cos(turn) * from.y);
    widget.anchor = Vec2(0, 1);
    widget.pivot = Vec2(0, 1);
    widget.origin = Vec2(0.5f);
    widget.SetSize(size);
    widget.position = {turned.x - size.x * 0.5f, -(turned.y - size.y * 0.5f)};
    widget.rotation = -rotation;
    // One counter serves all three pools, so the order follows the calls and not the kind of
    // widget.
    widget.SetOrder(++drawn);
}

void ImmediateLayer::DrawTexture(const Rect& rect, const TexturePtr& texture)
{
    Sprite& sprite = Next(*this, sprites, usedSprites, "Texture");
    sprite.SetTexture(texture);
    sprite.fit = Sprite::Fit::Stretch;
    sprite.color = Paint(color);
    Place(sprite, rect);
}

void ImmediateLayer::DrawBox(const Rect& rect, const GuiStyle& style)
{
    Box& box = Next(*this, boxes, usedBoxes, "Box");
    const Color fill = style.background * color;
    box.SetFill(Paint(fill));
    Place(box, rect);
}

void ImmediateLayer::DrawLabel(const Rect& rect, std::string_view text, const GuiStyle& style)
{
    // The background goes first to get the lower order and lie behind the text. It is drawn even
    // when the text is empty.
    if (style.background.a > 0)
        DrawBox(rect, style);
    if (text.empty())
        return;
    Label& label = Next(*this, labels, usedLabels, "Label");
    label.style = style.text;
    // Place scales only the rectangle, so the font size has to be scaled here.
    label.style.size = style.text.size * scale;
    label.color = Paint(style.textColor * color);
    label.SetText(text);
    // Padding may exceed the rectangle: a width of 20 with 12 on either side would be -4 and
    // becomes 1.
    const Rect inside{{rect.position.x + style.padding[0], rect.position.y + style.padding[2]},
                      {std::max(rect.size.x - style.padding[0] - style.padding[1], 1.0f),
                       std::max(rect.size.y - style.padding[2] - style.padding[3], 1.0f)}};
    Place(label, inside);
}

} // namespace torvask::ui
