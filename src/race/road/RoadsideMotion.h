// The small components that move, turn or scale the things of a race scene.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class MeshRenderer;

/// Carries the walls and the ground along the road with the player's car.
class BorderBoundManager : public Component {
public:
    void Step() override;
};

/// Keeps a backdrop ahead of the player, as far as the car's top speed allows.
class BackgroundHandler : public Component {
public:
    float distance = 100;

    void Frame() override;
};

/// Keeps a marker of 1 m the same size on the screen, as far as a scale of 1 to 5 allows.
class ScaleBasedDistance : public Component {
public:
    float sizeOnScreen = 100; ///< layout units

    void LateFrame() override;
};

/// Turns for ever, also while the game is paused.
class ObjectRotator : public Component {
public:
    explicit ObjectRotator(Vec3 degreesPerSecond) : rot(degreesPerSecond) {}

    void Start() override;
    void Frame() override;

private:
    Vec3 rot;
    Vec3 angles;
};

/// Scrolls the texture of the mesh on its object.
class TexturePanner : public Component {
public:
    TexturePanner(Vec2 xy, float speed) : direction(xy), scrollSpeed(speed) {}

    void Start() override;
    void LateFrame() override;

private:
    Vec2 direction;
    float scrollSpeed;
    Handle<MeshRenderer> renderer;
};

/// Moves along its own forward axis.
class ObjectSpawned : public Component {
public:
    float speed = 10;

    void Frame() override;
};

/// Grows from nothing when its pool hands it out, so that nothing pops up on the road or is seen to fall onto it.
class AppearGradually : public Component {
public:
    explicit AppearGradually(float delaySeconds) : delay(delaySeconds) {}

    void Spawned() override;

private:
    float delay;
};

/// Goes back to its pool once it is behind the camera.
class ReturnWhenPassed : public Component {
public:
    void LateFrame() override;
};

} // namespace torvask
