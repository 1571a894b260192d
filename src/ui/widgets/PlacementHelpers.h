// Pointer and picking utilities for whatever lets a finger act on the 3D scene.
#pragma once

#include "engine/physics/Physics.h"

#include <optional>
#include <string_view>

namespace torvask::PlacementHelpers {

// The widget under the first finger carries the tag.
bool HoveredUI(std::string_view tag);
// The widget under the mouse, or else under the first finger, carries the tag.
bool HitUI(std::string_view tag);
// Either of the two for "Blocker" or "Button": the scene must leave the pointer alone.
bool PointerIsOverInterface();

// From the main camera through the pointer, however far.
std::optional<RayHit> RaycastFromMouse(std::uint32_t layerMask);
// Everything drawn on and below `object`, which may be null.
void ToggleRenderers(const Object* object, bool on);

} // namespace torvask::PlacementHelpers
