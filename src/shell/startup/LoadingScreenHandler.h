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
    /// The loading card, here or on the hub's cover: a new tip, and the progress bar filling toward `progress` over
    /// `seconds`. The cover takes the first share of a wait and this scene the rest, so the bar never runs back.
    static void DealCard(ui::Widget& card, float progress, float seconds);
    static constexpr float coverShare = 0.35f;

    void Created() override;
    void Start() override;

private:
    Routine LoadNextScene();

    Handle<ui::Widget> screen;
};

} // namespace torvask
