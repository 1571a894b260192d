#include "ui/audio/SliderSFX.h"

#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"

namespace torvask {

void SliderSFX::Play()
{
    // A drag changes the value every frame, and that many ticks would be a buzz.
    constexpr double shortestGap = 0.06;
    const GameManager* hub = GameManager::instance;
    if (!hub || hub->MState != MenuState::Settings || Time::RealNow() - lastTick < shortestGap)
        return;
    lastTick = Time::RealNow();
    SoundSFX::PlayNavSFX();
}

} // namespace torvask
