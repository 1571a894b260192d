// Shows what stands beside the road only while the player's detector volume reaches it.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace torvask {

class MeshRenderer;

/// On the same object as its trigger.
class LODManager : public Component {
public:
    void ToggleObject(bool shown);
    void FetchMeshRenderer();

    /// Any value above 0 keeps the meshes on for two seconds after the detector has left.
    float delayTime = 0;

    void TriggerEnter(Object& other) override;
    void TriggerExit(Object& other) override;

private:
    std::vector<Handle<MeshRenderer>> meshes;
};

class LODContainer : public Component {
public:
    void FetchLOD();

    std::vector<Handle<LODManager>> lods;
};

/// On a road piece, which comes out of its pool with its roadside hidden.
class RoadObjectHandler : public Component {
public:
    void Hide();
    void FetchLODContainer();

    void Spawned() override { Hide(); }

private:
    std::vector<Handle<LODContainer>> LODS;
};

} // namespace torvask
