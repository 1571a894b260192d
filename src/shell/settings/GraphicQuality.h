// What makes a scene follow the player's graphic settings. These read the record and write nothing to it.
#pragma once

#include "data/Enums.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string_view>
#include <vector>

namespace torvask {

class Camera;

/// Sets the anti-aliasing.
void ApplyGraphicTier(GraphicTier tier);
/// Sets the colour grading.
void ApplyPostFXTier(GraphicTier tier);

/// Gives the camera the bloom setting, and the tiered effects of that name in content/data/shell/graphics.json.
void FollowGraphicSettings(Camera& camera, std::string_view effects);

class GraphicAssetEnabler : public Component {
public:
    std::vector<Handle<Object>> low;
    std::vector<Handle<Object>> medium;
    std::vector<Handle<Object>> high;

    void Initialize();

    void Start() override { Initialize(); }
    void Spawned() override { Initialize(); }
    void Frame() override;

private:
    std::optional<GraphicTier> applied;
};

/// Shows its objects from one tier up.
class GraphicEnablerManager : public Component {
public:
    GraphicTier tier = GraphicTier::Low;
    std::vector<Handle<Object>> objects;

    void Enabled() override;
};

class BloomActivator : public Component {
public:
    /// May be empty.
    Handle<Camera> postProcessing;

    void Init();

    // The settings stand in front of the lobby, so a change must show in the same frame.
    void LateFrame() override { Init(); }
};

} // namespace torvask
