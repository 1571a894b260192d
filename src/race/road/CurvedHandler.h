// Decides the road's bends and eases the world toward them. The road itself is straight: only its picture bends.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "race/road/RoadBend.h"
#include "race/road/RoadSettings.h"

namespace torvask {

class WorldBend;

class CurvedHandler : public Component {
public:
    CurvedHandler(const BendSettings& bendSettings, RoadSpawnerType road, RaceType race, Difficulty level);

    float currentHorizontal() const;
    float currentVertical() const;
    CurvedDirection Direction() const { return DirectionOfBend(currentHorizontal()); }
    RaceDirection curvedDirection() const { return raceDirection; }

    // Not a plain getter: each call draws a new corner and overwrites cornerType.
    float currentCornerPreset();
    float randomHorizontal();
    int TimeInterval() const;
    void ReadRoadDirection(float value);

    // The target, not the bend on screen; currentHorizontal gives that. Step sets it to 0 whenever
    // bends are not being generated.
    float newHorizontal = 0;
    float newVertical = 0;
    CornerType cornerType = CornerType::None;
    RaceDirection raceDirection = RaceDirection::Straight;

    void Created() override;
    void Start() override;
    void Step() override;

private:
    Routine Generate();
    void PickBend();
    float Eased(float current, float target, float& velocity, float smoothTime) const;

    BendSettings settings;
    RoadSpawnerType spawnType;
    RaceType raceType;
    Difficulty difficulty;
    Handle<WorldBend> curved;
    // The bend picked last. It keeps its value through the straight that follows, when
    // newHorizontal is already 0.
    float bufferHorizontal = 0;
    // SmoothDamp's speed for each axis, carried from step to step; clearing it during a bend would
    // make the easing start afresh.
    float velocityX = 0;
    float velocityY = 0;
};

} // namespace torvask
