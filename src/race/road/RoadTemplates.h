// What a road piece, a traffic car and a pickup consist of.
#pragma once

#include "engine/scene/ObjectPool.h"
#include "race/road/RoadContext.h"

namespace torvask {

/// The model's node "roadside" is switched by the detector; anchors named "Tunnel" and "Exit" become echo triggers.
void BuildRoadPiece(Object& piece, const std::string& model);
std::vector<ObjectPool::Factory> TrafficTemplates();
/// A supply drop is shown as the box of `dropType`.
ObjectPool::Factory PickupTemplate(SpawnedType type, SupplyDropType dropType);

} // namespace torvask
