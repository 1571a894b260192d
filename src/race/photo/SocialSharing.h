// Photo mode's share button: a screenshot, tagged with the player's id.
#pragma once

#include "data/GlobalUserData.h"
#include "hub/GameManager.h"
#include "ui/services/CameraShot.h"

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
