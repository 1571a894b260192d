#include "race/audio/EngineSoundAccellerator.h"

#include "engine/core/Time.h"

namespace torvask {
namespace {

// The player's car volume acts on the mixer's bus, not here.
constexpr float masterVolume = 0.25f;
constexpr float layerShare = 0.05f;

} // namespace

void EngineSoundAccellerator::Start()
{
    engineSound.gasPedalPressed = true;
    engineSound.rpmLimiter = false;
    engineSound.reversing = false;
    engineSound.engine.masterVolume = masterVolume;
    engineSound.turbo.masterVolume = layerShare * masterVolume;
    engineSound.supercharger.masterVolume = layerShare * masterVolume;
}

void EngineSoundAccellerator::Frame()
{
    engineSound.reverb = reverbZoneSetting;
    if (rpm < engineSound.MaxRpm())
        engineSound.rpm = rpm;
    engineSound.Update(Time::RealDelta());
}

void EngineSoundAccellerator::Disabled()
{
    TogglePauseEngineSound(true);
    engineSound.Update(0); // no frame will come to pass the pause on
}

void EngineSoundAccellerator::TogglePauseEngineSound(bool value)
{
    engineSound.engine.paused = value;
    TogglePauseTurboSound(value);
    TogglePauseSuperchargerSound(value);
}

} // namespace torvask
