// Asks the store to let the player rate the game, until that has worked once on this device.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class InAppReview : public Component {
public:
    int launchCount() const;
    bool shown() const;

    /// Asks on the fifth and the tenth launch only.
    void ShowInAppReview();
    void RequestReviewFlow();

    void Start() override;
};

} // namespace torvask
