// The scene between scenes: shows a tip, then loads the scene that it was told to go on to (hub/LoadingScene.h).
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace torvask {

class LoadingScreenHandler : public Component {
public:
    /// Without the hub, and so without its cover.
    static void LoadHome();
    /// The loading card, here or on the hub's cover: a new tip, and the progress bar filling toward `progress` over
    /// `seconds`.
    static void DealCard(ui::Widget& card, float progress, float seconds);

    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    Routine LoadNextScene();

    Handle<ui::Widget> screen;
};

} // namespace torvask
