// A car model carries every body kit that it can wear. This, on the body's root, shows one and paints it.
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace torvask {

class ActiveAeroManager;
class LightEmissiveHandler;
class ParticleSystem;

/// Empty for a kit that the car is built without.
struct BodyVisual {
    void ToggleVisibility(bool value) const;
    /// Paints every slot of `parts` whose material has neither "Albedo" nor "albedo" in its name.
    void ChangeLivery(const MaterialPtr& material) const;

    Handle<Object> bodykit;
    Handle<LightEmissiveHandler> light;
    Handle<ActiveAeroManager> aero;
    /// Front left, front right, rear left, rear right: each steers, and the wheel spins inside it.
    std::vector<Handle<Object>> wheels;
    std::vector<Handle<ParticleSystem>> Nos;
    std::vector<Handle<Object>> parts;
};

class VisualKitManager : public Component {
public:
    /// A kit or a livery that is out of range means entry 0.
    void CommenceVisual(std::string_view key, int kitIndex, int livery);
    /// Shows that kit as it is painted now.
    void CommenceKitVisual(int tier);
    std::size_t ShownKit() const { return shownKit; }
    const BodyVisual& Shown() const { return body[shownKit]; }

    /// The flicker after a hit.
    void ToggleMesh();
    void SetMeshVisible();

    std::vector<BodyVisual> body;
    bool visible = true;

private:
    std::size_t shownKit = 0;
};

} // namespace torvask
