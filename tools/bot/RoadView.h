// What a bot sees of the road, and where on it the bot wants to be.
#pragma once

#include <optional>
#include <vector>

namespace torvask {

class GameClient;

struct Spot {
    float x = 0;
    float z = 0;
};

struct SeenCar : Spot {
    float vx = 0;
    float speed = 0;
    float yaw = 0; ///< degrees
};

struct RoadView {
    static RoadView Look(GameClient& game);

    SeenCar player;
    std::optional<SeenCar> rival;
    std::vector<Spot> traffic;
    std::vector<Spot> pickups;
    float bend = 0;
    float halfWidth = 0;
    int score = 0;
    int multiplier = 1;
    float health = 0;
};

/// The x that keeps clear of walls, traffic and the rival, passes traffic closely and collects what is on the way.
/// It stays near `lastLine` unless there is a reason to leave it.
float ChooseLine(const RoadView& road, float lastLine);

/// The nearest of the spots that are ahead of the player.
std::optional<Spot> NextAhead(const RoadView& road, const std::vector<Spot>& spots);

} // namespace torvask
