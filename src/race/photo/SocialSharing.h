// Photo mode's share button: a screenshot, tagged with the player's id.
#pragma once

#include "online/backend/BackendManager.h"
#include "shell/hub/GameManager.h"
#include "shell/services/CameraShot.h"

namespace torvask {

class SocialSharing : public CameraShot {
public:
    void Share() { TakeAShot(); }
    std::string SharedText() const override { return settings.message + " #" + Hub().backend->playfabId; }
};

} // namespace torvask
