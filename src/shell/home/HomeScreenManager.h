// Hands the home scene's own objects to the hub, which outlives them.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class CameraManager;
class RunnerManager;
class VehicleContainer;

class HomeScreenManager : public Component {
public:
    Handle<CameraManager> cam;
    Handle<VehicleContainer> vehicleContainer;
    Handle<RunnerManager> runner;

    /// Also covers the screen, and shows the saved car on the display spots.
    void InitializeHomeScreenReferences();

    void Created() override { InitializeHomeScreenReferences(); }
};

} // namespace torvask
