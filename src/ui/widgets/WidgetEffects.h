// Small behaviours that screens lend their widgets. Each lasts no longer than the widget that it is given.
#pragma once

#include "engine/math/Math.h"
#include "engine/ui/Forward.h"

#include <string>

namespace torvask {

/// The shine and the hit flash of a picture, on game time.
class SpriteEffectManager {
public:
    explicit SpriteEffectManager(ui::Sprite& picture) : sprite(picture) {}

    void DoShineVFX() const;
    void DoFlashVFX(float duration) const;

private:
    ui::Sprite& sprite;
};

/// Slides a widget from its origin to a place, and then fades a panel in.
class UIMover {
public:
    UIMover(ui::Widget& mover, Vec2 place, ui::Widget& panel);

    /// False fades the panel out as the widget slides back.
    void MovePosition(bool value) const;

private:
    ui::Widget& widget;
    Vec2 targetPos;
    ui::Widget& targetPanel;
};

/// Makes a button open a web page.
void MakeURLButton(ui::Button& button, std::string url);

} // namespace torvask
