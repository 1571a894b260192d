// The reward showcase: a won car on a turning pedestal, drawn into a picture that a reward screen shows.
#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace torvask {

class CarVisualKitMenu;

/// It lives on the hub, because a level's prize is also handed over at the end of a race.
class VehicleUnlockReward : public Component {
public:
    VehicleUnlockReward();

    /// 16:9, and transparent around the pedestal.
    const TexturePtr& Picture() const { return picture; }
    /// The model on show, if any.
    Handle<CarVisualKitMenu> go;

    // An empty id does nothing, and an unknown one shows the bare pedestal.
    void ShowCarReward(std::string_view carId);
    /// Dresses the model that is already on show, when there is one.
    void ShowVisualKitReward(std::string_view carId, int kitIndex);
    void ShowLiveryReward(std::string_view carId, int kitIndex, int liveryPos);
    void EndReward();

    void Frame() override;

private:
    void BuildStage();
    /// False when no model is on show afterwards.
    bool Present(std::string_view carId);
    void RemoveModel();

    TexturePtr picture;
    Handle<Object> stage;
    Handle<Object> pivot;
};

} // namespace torvask
