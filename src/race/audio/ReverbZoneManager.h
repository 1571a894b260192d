// On the player's car: makes its engine ring in a tunnel.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class EngineSoundAccellerator;

class ReverbZoneManager : public Component {
public:
    explicit ReverbZoneManager(EngineSoundAccellerator& playerEngine);

    void TriggerEnter(Object& other) override;

private:
    Handle<EngineSoundAccellerator> engineSound;
};

} // namespace torvask
