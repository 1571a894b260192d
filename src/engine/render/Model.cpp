/*
 * Caches models by path and turns their node trees into objects. Spawned renderers share the mesh
 * pointers of the cached nodes, and the use counts of those pointers later tell ForgetUnused which
 * models to drop.
 */
#include "engine/render/Model.h"

#include "engine/render/GltfReader.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <map>

namespace torvask {

namespace {

std::map<std::string, Model>& Models()
{
    static std::map<std::string, Model> models;
    return models;
}

/// Whether some object still draws one of its meshes, which the list of models holds too.
bool InUse(const ModelNode& node)
{
    return (node.mesh && node.mesh.use_count() > 1) || std::ranges::any_of(node.children, InUse);
}

} // namespace

const Model& Model::Load(const std::string& path)
{
    std::map<std::string, Model>& models = Models();
    const auto known = models.find(path);
    // A map does not move its entries, so the reference stays good until ForgetUnused erases the
    // model. If reading throws, nothing is stored.
    return known != models.end() ? known->second : models.emplace(path, ReadGltf(path)).first->second;
}

void Model::ForgetUnused()
{
    // A model without any mesh never counts as in use and is dropped at each call.
    std::erase_if(Models(), [](const auto& model) { return !InUse(model.second.root); });
}

Object& SpawnNode(const ModelNode& node, Object* parent)
{
    Object& object = Object::Create(node.name, parent);
    // Set before the children are spawned, as each takes the layer from its parent.
    object.layer = parent ? parent->layer : 0;
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    if (node.mesh) {
        auto& renderer = object.Add<MeshRenderer>(node.mesh, node.materials);
        renderer.nearDistance = node.nearDistance;
        renderer.farDistance = node.farDistance;
    }
    for (const ModelNode& child : node.children)
        SpawnNode(child, &object);
    return object;
}

Object& SpawnModel(const std::string& path, Object* parent)
{
    return SpawnNode(Model::Load(path).root, parent);
}

} // namespace torvask
