// What the art says of each car's model (content/data/car_models.json), and how all cars are lit and animated.
#pragma once

#include "engine/math/Math.h"

#include <string>
#include <vector>

namespace torvask {

struct LiveryArt {
    std::string name;
    std::string material;
    std::vector<Color> swatch;
    std::string thumb;
};

/// Angles are degrees of local pitch.
struct SpoilerArt {
    float lift = 0;
    float steadyAngle = 0;
    float brakeAngle = 0;
};

struct KitArt {
    std::string name;
    std::string model;
    std::string lodModel;
    float track = 0;
    int exhausts = 0;
    std::optional<float> popUpAngle;
    std::optional<float> airBrakeAngle;
    std::optional<SpoilerArt> spoiler;
    std::vector<LiveryArt> liveries;
};

struct CarModelData {
    /// An unknown id gives the first car.
    static const CarModelData& Of(std::string_view carId);

    std::string id;
    /// Width, height and length in metres.
    Vec3 size;
    float wheelbase = 0;
    float wheelRadius = 0;
    std::string thumb;
    std::vector<KitArt> kits;
};

/// content/data/race/car_dressing.json, which explains the fields.
struct CarDressing {
    static const CarDressing& Get();

    Color brakeColor;
    Color tailGlow;
    Color brakeGlow;
    Vec2 tailGlowSize;
    Color headGlow;
    Vec2 headGlowSize;
    Color headlightPool;
    Vec2 headlightPoolSize;
    Vec2 shadowMargin;
    Vec2 underglowMargin;
    std::vector<Color> underglows;
    float popUpDelay = 0;
    float popUpSeconds = 0;
    float aeroDelay = 0;
    float aeroSeconds = 0;
    float fastestWheelSpin = 0;
};

/// A saved position that is out of range means entry 0.
template <class List>
std::size_t EntryOrFirst(const List& list, int position)
{
    return position >= 0 && position < std::ssize(list) ? static_cast<std::size_t>(position) : 0;
}

} // namespace torvask
