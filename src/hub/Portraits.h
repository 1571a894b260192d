// Where the game draws a face. The feature that keeps the avatars fills these in when the hub is assembled; any screen
// asks, without knowing how an avatar is drawn:
//
//     Hub().portraits.showPlayerIn(screen.Get("Avatar"));
#pragma once

#include "engine/ui/Forward.h"

#include <functional>

namespace torvask {

struct Portraits {
    /// From the next change of screen on, that widget of the style "avatar" shows the player. It must live on the hub.
    std::function<void(ui::Widget& avatar)> showPlayerIn;
    /// Draws a stranger's face, picked at random, in that widget of the style "avatar".
    std::function<void(ui::Widget& avatar)> showStrangerIn;
};

} // namespace torvask
