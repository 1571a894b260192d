// The physics layers and tags of a race scene.
#pragma once

#include <string_view>

namespace torvask {

namespace RaceLayer {
inline constexpr int ground = 8;
inline constexpr int border = 9;       // the walls that stop the player
inline constexpr int rivalBorder = 10; // the walls that stop the rival
inline constexpr int player = 11;
inline constexpr int pickup = 12;
inline constexpr int traffic = 13;
inline constexpr int comboSensor = 14;
inline constexpr int hitbox = 15;
inline constexpr int drafting = 16;
inline constexpr int position = 17; // the "CarPos" marker and the two triggers it passes through
inline constexpr int detector = 18; // the "Detector" volume and the roadside triggers it switches
inline constexpr int rival = 19;
} // namespace RaceLayer

namespace RaceTag {
inline constexpr std::string_view player = "Player";
inline constexpr std::string_view traffic = "Traffic";
inline constexpr std::string_view rival = "Rival";
inline constexpr std::string_view border = "Border";
inline constexpr std::string_view borderLeft = "BorderLeft";
inline constexpr std::string_view borderRight = "BorderRight";
inline constexpr std::string_view detector = "Detector";
inline constexpr std::string_view drafting = "Drafting";
inline constexpr std::string_view carPos = "CarPos";
} // namespace RaceTag

// Lets only those layers meet that a race needs. Called as a race scene is built.
void SetUpRaceLayers();

} // namespace torvask
