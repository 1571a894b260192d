// The mixer's levels and the listener's pause.
#pragma once

namespace torvask {

enum class AudioBus { BGM, SFX, Car };
enum class ReverbPreset { Off, City, SewerPipe };

namespace Audio {

// 0 dB leaves a sound as it is; -80 dB and below, minus infinity included, is silence.
void SetLevel(AudioBus bus, float decibels);
float Level(AudioBus bus);
float Gain(AudioBus bus);

// Holds every source where it is, except those that ignore the pause. A held source still counts as playing.
void SetListenerPaused(bool paused);
bool IsListenerPaused();

// Every level back to 0 dB, and the listener unpaused.
void Reset();

} // namespace Audio
} // namespace torvask
