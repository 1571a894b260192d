// A bot's hands: how a wish to steer becomes touches or tilt in each control scheme, at the default sensitivity.
#pragma once

#include <memory>

namespace torvask {

class GameClient;

enum class Scheme { Touch, Tilt, Tap, Gestures };

/// Steering is the sine of half the steering yaw: about 0.3 is a finger at the edge of the screen.
struct SteeringWish {
    float steering = 0;
    /// The car should lean into this side, -1 or 1, even when it needs no steering.
    int side = 1;
    /// That side holds against the bend, where a deep drift is gentle. On the other it throws the car across the road.
    bool againstBend = false;
    /// The steering is meant for grip, which keeps all the speed. Tilt and Tap know nothing else.
    bool grip = false;
};

class Hands {
public:
    static std::unique_ptr<Hands> For(Scheme scheme, GameClient& game);
    /// The arrow keys and Space, which serve every scheme.
    static std::unique_ptr<Hands> OnKeyboard(GameClient& game);
    virtual ~Hands() = default;

    /// Holds for the next `seconds`.
    virtual void Steer(const SteeringWish& wish, float seconds) = 0;
    /// Takes a few frames.
    virtual void FireNitro() = 0;
    virtual void LetGo() = 0;
    /// Puts down as many fingers as make two, or lifts those again.
    virtual void HoldBrake(bool hold) = 0;
};

} // namespace torvask
