/*
 * Runs a pickup from the pool to its collection: Spawned arms it and shows the mesh and orb, and
 * the player's touch pays it out and swaps them for the effect.
 */
#include "race/road/SpawnedItems.h"

#include "engine/render/ParticleSystem.h"
#include "race/RaceLayers.h"
#include "race/audio/RaceSFX.h"

namespace torvask {
namespace {

// By SpawnedType.
constexpr std::array sounds{RaceSound::Credit, RaceSound::Blitz, RaceSound::SupplyDrop, RaceSound::Credit};

} // namespace

void SpawnedItems::InitSupplyDrop(SupplyDropType kind)
{
    if (type == SpawnedType::SupplyDrop)
        dropType = kind;
}

void SpawnedItems::Collect()
{
    collected = true;
    RoadContext::Collect(type, value, dropType);
}

void SpawnedItems::PlayVFX()
{
    if (!mesh)
        return;
    // Only the mesh is tested: a pickup that has one needs its orb and vfx too.
    mesh->SetActive(false);
    orb->Stop();
    vfx->Play();
    RaceSFX::Play(sounds.at(static_cast<int>(type)));
}

void SpawnedItems::Spawned()
{
    collected = false;
    if (!mesh)
        return;
    mesh->SetActive(true);
    vfx->Stop();
    orb->Play();
}

void SpawnedItems::TriggerEnter(Object& other)
{
    // The flag stops a second collider of the car from being paid again before the pickup is
    // reused.
    if (collected || other.tag != RaceTag::player)
        return;
    Collect();
    PlayVFX();
}

} // namespace torvask
