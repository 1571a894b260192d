/*
 * Switches the meshes beside the road on and off through lists of handles gathered once, when a
 * piece is built. The detector's entering and leaving drives a LODManager directly, while
 * RoadObjectHandler goes down through containers and managers to hide a whole piece.
 */
#include "race/road/RoadsideLod.h"

#include "engine/render/MeshRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "race/RaceLayers.h"

namespace torvask {
namespace {

template <class T>
std::vector<Handle<T>> AllBelow(const Object& root)
{
    // A snapshot: components added below `root` later are not in it, so the fetch has to run after
    // the tree is complete.
    std::vector<Handle<T>> found;
    root.ForEachInTree<T>([&found](T& component) { found.push_back(&component); });
    return found;
}

} // namespace

void LODManager::ToggleObject(bool shown)
{
    for (const Handle<MeshRenderer>& mesh : meshes)
        mesh->SetEnabled(shown);
}

void LODManager::FetchMeshRenderer()
{
    meshes = AllBelow<MeshRenderer>(GetObject());
}

void LODManager::TriggerEnter(Object& other)
{
    if (other.tag == RaceTag::detector)
        ToggleObject(true);
}

void LODManager::TriggerExit(Object& other)
{
    // Other objects pass through the same trigger, and their leaving must not hide the roadside.
    if (other.tag != RaceTag::detector)
        return;
    if (delayTime > 0)
        Routines::After(2, [this] { ToggleObject(false); }, {.owner = this});
    else
        ToggleObject(false);
}

void LODContainer::FetchLOD()
{
    lods = AllBelow<LODManager>(GetObject());
}

void RoadObjectHandler::Hide()
{
    // Clears whatever state the piece's last use left, so a reused piece starts out hidden until
    // the detector enters.
    for (const Handle<LODContainer>& container : LODS)
        for (const Handle<LODManager>& lod : container->lods)
            lod->ToggleObject(false);
}

void RoadObjectHandler::FetchLODContainer()
{
    LODS = AllBelow<LODContainer>(GetObject());
}

} // namespace torvask
