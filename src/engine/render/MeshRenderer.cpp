/*
 * Hands each part of a mesh to the draw list with the material of the same slot, along with an
 * outline if one is on. Submit first drops the mesh when the camera is outside its distance range.
 * Materials are shared until OwnMaterial swaps a slot for a private copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace torvask {

MeshRenderer::MeshRenderer(MeshPtr shape, std::vector<MaterialPtr> partMaterials)
    : mesh(std::move(shape)), materials(std::move(partMaterials))
{
}

// The material count comes from the member, as `shape` has been moved from; this relies on `mesh`
// being declared before `materials`. The mesh must not be null here.
MeshRenderer::MeshRenderer(MeshPtr shape, std::string_view materialName)
    : mesh(std::move(shape)), materials(mesh->parts.size(), Material::Named(materialName))
{
}

Material& MeshRenderer::OwnMaterial(std::size_t index)
{
    ownMaterials.resize(materials.size());
    // Differs at the first call, and again after the slot was given another material. A fresh copy
    // then replaces the old one, so do not hold on to the returned reference across such a change.
    if (ownMaterials.at(index) != materials[index])
        materials[index] = ownMaterials[index] = std::make_shared<Material>(*materials[index]);
    return *ownMaterials[index];
}

void MeshRenderer::SetAllMaterials(const MaterialPtr& material)
{
    std::ranges::fill(materials, material);
}

void MeshRenderer::Submit(DrawList& list) const
{
    const DrawnPose pose = GetObject().Drawn();
    const float distance = glm::length(list.GetView().Relative(pose.position));
    // Near is included and far is not: of two levels that meet at 20, only the farther shows at
    // exactly 20.
    if (!mesh || distance < nearDistance || distance >= farDistance)
        return;
    const Placement placement = list.GetView().Place(pose);
    for (std::size_t part = 0; part < std::min(mesh->parts.size(), materials.size()); ++part) {
        list.AddMesh(*mesh, part, *materials[part], {placement, tint});
        if (outline.enabled)
            list.AddOutline(*mesh, part, *materials[part], {placement, outline.color}, outline.width);
    }
}

void MeshRenderer::PrepareToDraw(DrawPreparer& preparer) const
{
    if (mesh)
        preparer.Prepare(*mesh);
    for (const MaterialPtr& material : materials)
        preparer.Prepare(*material);
}

void SetDrawRange(const Object& root, float nearDistance, float farDistance)
{
    root.ForEachInTree<MeshRenderer>([=](MeshRenderer& renderer) {
        renderer.nearDistance = nearDistance;
        renderer.farDistance = farDistance;
    });
}

} // namespace torvask
