// From a volume slider's value, 0 to 1, to the mixer's level.
#pragma once

#include "engine/audio/Audio.h"

namespace torvask {

struct User;

/// The level, in decibels, that moving that bus's slider to `value` sets.
float SliderDecibels(AudioBus bus, float value);

/// Sets all three buses from the record. A stored 0 is silence.
void ApplySavedVolumes(const User& record);

} // namespace torvask
