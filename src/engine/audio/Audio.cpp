/*
 * Holds one level in decibels per bus and the listener's pause flag, and turns a level into a
 * linear gain.
 */
#include "engine/audio/Audio.h"

#include <array>
#include <cmath>

namespace torvask::Audio {
namespace {

constexpr float silence = -80; // dB

std::array<float, 3> levels{};
bool listenerPaused = false;

} // namespace

void SetLevel(AudioBus bus, float decibels)
{
    levels[static_cast<std::size_t>(bus)] = decibels > silence ? decibels : silence;
}

float Level(AudioBus bus)
{
    return levels[static_cast<std::size_t>(bus)];
}

float Gain(AudioBus bus)
{
    // A level of -20 dB gives 0.1; at the floor the gain is exactly 0, not 0.0001.
    return Level(bus) > silence ? std::pow(10.0f, Level(bus) / 20) : 0;
}

void SetListenerPaused(bool paused)
{
    listenerPaused = paused;
}

bool IsListenerPaused()
{
    return listenerPaused;
}

void Reset()
{
    levels = {};
    listenerPaused = false;
}

} // namespace torvask::Audio
