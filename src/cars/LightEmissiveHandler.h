// The tail and brake light of one body kit, on the object that carries the light's mesh.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace torvask {

class Glow;
class Trail;
struct Material;

class LightEmissiveHandler : public Component {
public:
    /// The brake light, on or off.
    void LightTrail(bool value);
    /// A brake flash that holds for `duration`; with the trail only when the player has motion trails on.
    void SetEmissionValue(float duration);
    /// The same flash, with the trail whatever the setting.
    void ToggleTrailDuration(float duration);

    void Created() override;

    /// Whether the player has motion trails on: the record's setting, which the game's assembly reads. Off unset.
    static inline std::function<bool()> motionTrails;

    Color targetColor{1};
    Color baseColor{1};
    /// One for each lamp; there may be none. The glows brighten with the light.
    std::vector<Handle<Trail>> trails;
    std::vector<Handle<Glow>> glows;
    /// The brake light is on.
    bool inited = false;

private:
    Tween TweenColor(Color to);
    void SetColor(Color color);
    void SetTrail(bool on);
    void Flash(float duration);

    Material* material = nullptr;
};

} // namespace torvask
