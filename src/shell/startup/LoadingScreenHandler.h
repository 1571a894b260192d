// The scene between scenes: shows a tip, then loads the scene that the store's "nextScene" names.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <string_view>

namespace torvask {

class LoadingScreenHandler : public Component {
public:
    static constexpr const char* scene = "LoadingScreen";
    static void SetNextScene(std::string_view name);
    /// Without the hub, and so without its cover.
    static void LoadHome();

    void Created() override;
    void Start() override;

private:
    void ShowTip();
    Routine LoadNextScene();

    Handle<ui::Widget> screen;
};

} // namespace torvask
