/*
 * Turns slider values into bus levels on a logarithmic curve, for one slider or a whole saved
 * record.
 */
#include "shell/audio/VolumeLevels.h"

#include "data/User.h"

#include <algorithm>
#include <cmath>

namespace torvask {
namespace {

// At 0.5, BGM gets about -12 dB and the others about -7.5; 0 gives minus infinity.
float Decibels(AudioBus bus, float value)
{
    return (bus == AudioBus::BGM ? 40.0f : 25.0f) * std::log10(std::clamp(value, 0.0f, 1.0f));
}

} // namespace

float SliderDecibels(AudioBus bus, float value)
{
    return value <= 0.01f ? -60 : Decibels(bus, value);
}

void ApplySavedVolumes(const User& record)
{
    Audio::SetLevel(AudioBus::BGM, Decibels(AudioBus::BGM, record.BGMVolume));
    Audio::SetLevel(AudioBus::SFX, Decibels(AudioBus::SFX, record.SFXVolume));
    Audio::SetLevel(AudioBus::Car, Decibels(AudioBus::Car, record.CarSoundVolume));
}

} // namespace torvask
