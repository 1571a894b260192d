// Gives a race car its voice: a child "SFX" with the engine of that model and the four sound channels.
#pragma once

#include "race/audio/CarSFXManager.h"
#include "race/audio/EngineSoundAccellerator.h"

#include <string_view>

namespace torvask {

struct CarAudio {
    Handle<CarSFXManager> carSFX;
    Handle<EngineSoundAccellerator> engineSound;
};

/// The player's car. `car` is the object that meets the tunnels' triggers.
CarAudio AddCarAudio(Object& car, std::string_view carId);
/// A rival, heard from where the player's car is.
CarAudio AddRivalAudio(Object& car, std::string_view carId);

} // namespace torvask
