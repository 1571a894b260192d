// The sign that announces the next bend.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "race/road/RoadBend.h"

#include <array>

namespace torvask {

class RaceDirectionManager : public Component {
public:
    explicit RaceDirectionManager(ui::Widget& hud);

    void Show(RaceDirection direction);
    void Hide();

private:
    ui::Widget& pivot;
    ui::Sprite& arrow;
    /// Easy, medium, hard and straight; the pictures are of left-hand bends.
    std::array<TexturePtr, 4> signs;
};

} // namespace torvask
