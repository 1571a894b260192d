// Draws any avatar into a widget of the style "avatar", as sprites that are pooled for each of the five depths.
#pragma once

#include "data/AvatarData.h"
#include "engine/ui/Forward.h"

#include <array>

namespace torvask {

/// It must not be updated once its widget is gone.
class AvatarPreview {
public:
    explicit AvatarPreview(ui::Widget& avatar);

    void UpdateAvatarPreview(const AvatarData& data);

private:
    struct Depth {
        ui::Widget* container = nullptr;
        std::vector<ui::Sprite*> pool;
        std::vector<const AvatarPart*> parts;
    };

    void SetData(const AvatarData& data);
    void AddObjLayered();
    void SetObjLayered();

    ui::Widget* layerTemplate;
    std::array<Depth, 5> depths;
};

} // namespace torvask
