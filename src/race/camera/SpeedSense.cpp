/*
 * Turns the car's share of its top speed into one smoothed value, which drives both the lens's
 * widening and the wind.
 */
#include "race/camera/SpeedSense.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "race/RaceContext.h"
#include "race/camera/DriftCamera.h"
#include "race/driving/PlayerHandler.h"

namespace torvask {

void SpeedSense::Frame()
{
    const PlayerHandler* car = Hub().playerHandler;
    DriftCamera* lens = Hub().driftCam;
    if (!car || !lens || !GameIsPlaying())
        return;
    const float share = car->accel / std::max(car->topSpeed, 1.0f);
    // With `from` at 0.5, a share of 0.75 gives (0.75 - 0.5) / 0.5 = 0.5. Off the race the goal is
    // 0, so the view eases back.
    const float wanted = RaceIsOn() ? std::clamp((share - setup.from) / (1 - setup.from), 0.0f, 1.0f) : 0;
    rush = Lerp(rush, wanted, std::clamp(Time::Delta() * setup.response, 0.0f, 1.0f));
    lens->WidenForSpeed(rush * setup.degrees);
    wind->intensity = rush;
    // The easing only creeps toward 0, so a small threshold ends the wind.
    wind->SetPlaying(rush > 0.02f);
}

} // namespace torvask
