// Shows a mesh at its object. All that show one mesh with one material share a draw call.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <limits>

namespace torvask {

/// A line of constant width around a mesh's silhouette.
struct Outline {
    bool enabled = false;
    Color color{1};
    /// Layout units.
    float width = 3;
};

class MeshRenderer : public Drawable {
public:
    /// One material for each part of the mesh.
    MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> partMaterials);
    MeshRenderer(MeshPtr shape, std::string_view materialName);

    /// The material of a slot as this renderer's own copy, free to change; made at the first call.
    Material& OwnMaterial(std::size_t index = 0);
    void SetAllMaterials(const MaterialPtr& material);

    void Submit(DrawList& list) const override;
    void PrepareToDraw(DrawPreparer& preparer) const override;

    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
    /// Multiplies the colour, and unlike a material of its own costs no draw call.
    Color tint{1};
    /// Levels of detail: shown while the camera is this far from the object's origin.
    float nearDistance = 0;
    float farDistance = std::numeric_limits<float>::max();
    Outline outline;

private:
    std::vector<std::shared_ptr<Material>> ownMaterials;
};

/// Sets the level-of-detail range of every mesh on and below `root`.
void SetDrawRange(const Object& root, float nearDistance, float farDistance);

} // namespace torvask
