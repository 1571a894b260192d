// What hits do to the player's car, and when the car is lost: out of health, or off the road.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace torvask {

class PlayerHandler;

enum class CarCrashState { Idle, Crashed };

/// On the object that carries the car's PlayerHandler and its body.
class PlayerHealth : public Component {
public:
    float remainingHealth = 100; ///< percent
    CarCrashState state = CarCrashState::Idle;
    bool stopEngine = false;    ///< out of health
    bool gameOver = false;      ///< off the road
    bool wreckExecuted = false; ///< the car-lost sequence has started

    /// A hit by traffic costs 100 divided by this.
    int health() const;
    bool IsLost() const { return stopEngine || gameOver; }

    void Start() override;
    void Frame() override;
    void CollisionEnter(const Collision& collision) override;

private:
    void HitTraffic(Object& car);
    void SlowDownCars(float percentage);
    void DecreaseHealthBar();
    void SetHPLabel(float value);
    Routine SequenceBlinkEffect();
    Routine GameOverUI();

    Handle<PlayerHandler> player;
    double graceEnds = 0; ///< until then the car cannot be lost off the road
};

} // namespace torvask
