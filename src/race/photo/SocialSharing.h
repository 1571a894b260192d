// Photo mode's share button: a screenshot, tagged with the player's id.
#pragma once

#include "data/GlobalUserData.h"
#include "shell/hub/GameManager.h"
#include "shell/services/CameraShot.h"

namespace torvask {

class SocialSharing : public CameraShot {
public:
    void Share() { TakeAShot(); }
    std::string SharedText() const override
    {
        const auto& playerId = Hub().userData->links.backendPlayerId;
        return settings.message + " #" + (playerId ? playerId() : "");
    }
};

} // namespace torvask
