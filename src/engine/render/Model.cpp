#include "engine/render/Model.h"

#include "engine/render/GltfReader.h"
#include "engine/scene/Object.h"

#include <map>

namespace torvask {

const Model& Model::Load(const std::string& path)
{
    static std::map<std::string, Model> models;
    const auto known = models.find(path);
    return known != models.end() ? known->second : models.emplace(path, ReadGltf(path)).first->second;
}

Object& SpawnNode(const ModelNode& node, Object* parent)
{
    Object& object = Object::Create(node.name, parent);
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
