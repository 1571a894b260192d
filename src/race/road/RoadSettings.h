// What a designer sets on a race scene's road, as read from content/data/scenes.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace torvask {

class ContentNode;

enum class RoadSpawnerType { Chunk, Variation };
enum class BehaviorRoad { Straight, Tunnel, Bridge, Downtown };

struct BendSettings {
    bool useCurvedVertical = false;
    float minV = 0;
    float maxV = 0;
    float smoothSpeedX = 7.5f; ///< seconds
    float smoothSpeedY = 7.5f;
    float lerpSpeed = 50;     ///< Variation roads only; from 50 up it does not slow the bend
    float strength = 0.0018f; ///< metres of offset per unit of bend and square metre of distance
};

/// Pieces are named by their model files.
struct RoadTheme {
    std::vector<std::string> pieces;
    std::string enter;
    std::string exit;
};

struct RoadSettings {
    RoadSpawnerType roadSpawnerType = RoadSpawnerType::Chunk;
    std::vector<std::string> chunks;
    std::array<RoadTheme, 4> themes; ///< by BehaviorRoad
    float lenght = 60;               ///< of one piece
    int roadAmmount = 7;             ///< pieces kept on the road
    float safeZone = 60;             ///< how far past a piece the player must be before it is taken away
    float roadWidth = 4;             ///< things spawn up to this far from the middle
    float minDistance = 0;           ///< and this far ahead of the player
    float maxDistance = 0;
    int minInterval = 30; ///< seconds between draws of the theme
    int maxInterval = 60;
    int delaySpawn = 10;
    bool usingPoolingSystem = true;
    int maxPoolVariant = 2;
    bool debug = false; ///< never on in a release build
    int debugDelay = 10;
};

void Read(const ContentNode& node, BendSettings& settings);
void Read(const ContentNode& node, RoadTheme& theme);
void Read(const ContentNode& node, RoadSettings& settings);

} // namespace torvask
