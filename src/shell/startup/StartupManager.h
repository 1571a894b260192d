// The first scene: a progress bar over the silent login, and the cloud copy on a device without a record.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "hub/Accounts.h"

#include <string_view>

namespace torvask {

class StartupManager : public Component {
public:
    static constexpr const char* scene = "Startup";

    /// The values are percentages.
    void SetProgress(float oldValue, float newValue, std::string_view message);

    /// Set by the scene's assembly: the back end outlives this scene.
    Accounts accounts;

    void Created() override;
    void Start() override;

private:
    Routine Sequence();
    Routine SignIn();

    Handle<ui::Widget> screen;
};

} // namespace torvask
