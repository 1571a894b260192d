// The loading scene, which the game passes through from one scene to the next, and the scene that it goes on to.
#pragma once

#include <string>
#include <string_view>

namespace torvask::LoadingScene {

inline constexpr const char* name = "LoadingScreen";
/// The hub's cover takes this first share of a wait, and the loading scene the rest, so its bar never runs back.
inline constexpr float coverShare = 0.35f;

/// Kept in the store, so that the next scene is known whatever unloads on the way.
void SetNext(std::string_view scene);
/// The home scene when none was set.
std::string Next();

} // namespace torvask::LoadingScene
