// A glTF binary from content/, read once and spawned as a tree of objects as often as needed.
#pragma once

#include "engine/render/MeshRenderer.h"

namespace torvask {

struct ModelNode {
    std::string name;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
    /// From the node's extras "near" and "far".
    float nearDistance = 0;
    float farDistance = std::numeric_limits<float>::max();
    std::vector<ModelNode> children;
};

struct Model {
    /// `path` is relative to content/: "models/drone.glb". X is negated on the way in, to reach left-handed space.
    /// Throws ContentError for a bad file, or one that names an unknown material.
    static const Model& Load(const std::string& path);
    /// Drops the models that no object draws any more, with their meshes: call it once a scene has been left, so
    /// that the next keeps none of the last one's models.
    static void ForgetUnused();

    /// Named after the file; the file's top nodes are its children.
    ModelNode root;
};

/// A new object for the node, with a MeshRenderer when it has a mesh, and likewise for its children.
/// They take the parent's layer.
Object& SpawnNode(const ModelNode& node, Object* parent = nullptr);
Object& SpawnModel(const std::string& path, Object* parent = nullptr);

} // namespace torvask
