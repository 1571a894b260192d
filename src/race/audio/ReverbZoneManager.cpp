/*
 * Switches the engine's reverb on entering a trigger tagged "Tunnel" and back on entering one
 * tagged "Exit"; leaving a tunnel's trigger by itself changes nothing.
 */
#include "race/audio/ReverbZoneManager.h"

#include "engine/scene/Object.h"
#include "race/audio/EngineSoundAccellerator.h"

namespace torvask {

ReverbZoneManager::ReverbZoneManager(EngineSoundAccellerator& playerEngine) : engineSound(&playerEngine) {}

void ReverbZoneManager::TriggerEnter(Object& other)
{
    if (other.tag == "Tunnel")
        engineSound->SetReverbZoneType(ReverbPreset::SewerPipe);
    else if (other.tag == "Exit")
        engineSound->SetReverbZoneType(ReverbPreset::City);
}

} // namespace torvask
