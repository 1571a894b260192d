/*
 * Shake starts a short tween that only stores an offset; LateFrame applies it to `pivot` and a
 * random jitter to `nitroShake`, or centres both when the race is not on.
 */
#include "race/camera/CameraShakeHandler.h"

#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "race/RaceContext.h"
#include "race/driving/PlayerHandler.h"

#include <array>

namespace torvask {

void CameraShakeHandler::Shake(CameraShakeType type)
{
    struct Impact {
        float strength;
        int vibrato;
    };
    // In the order of CameraShakeType: Heavy is index 2, a strength of 0.75 with a vibrato of 30.
    // A new type needs a row, or `at` throws.
    static constexpr std::array<Impact, 4> impacts{{{0.3f, 10}, {0.5f, 20}, {0.75f, 30}, {1, 50}}};
    constexpr float duration = 0.1f;
    const auto [strength, vibrato] = impacts.at(static_cast<std::size_t>(type));
    Tweens::Shake(*this, duration, {strength, strength, 0}, vibrato, [this](Vec3 offset) { shakeOffset = offset; });
}

void CameraShakeHandler::LateFrame()
{
    const bool boosting = RaceIsOn() && Hub().playerHandler && Hub().playerHandler->NosIsOn;
    pivot->SetLocalPosition(RaceIsOn() ? shakeOffset : Vec3(0));
    // At 1.5 and a frame of 1/60 s the jitter stays within 0.025 either way.
    nitroShake->SetLocalPosition(
        boosting ? Vec3{jitter.Range(-maxX, maxX), jitter.Range(-maxY, maxY), 0} * Time::Delta() : Vec3(0));
}

} // namespace torvask
