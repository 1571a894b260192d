// Decides which of the home scene's camera rigs is live on each screen.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "hub/GameStates.h"

namespace torvask {

/// The rigs are children of this component's object, each with its Camera on or below it.
class CameraManager : public Component {
public:
    Handle<Object> startCamera;
    Handle<Object> menuCamera;
    Handle<Object> stagesCamera; ///< the world map fills and moves this one
    Handle<Object> garageCamera;
    /// The hub's screen as it stood when the last switch began.
    MenuState initialState = MenuState::Policy;

    void SwitchCamera(MenuState state);
    /// Turns all the rigs on or off.
    void ToggleCamera(bool value);

private:
    Routine Switching(MenuState state);
};

} // namespace torvask
