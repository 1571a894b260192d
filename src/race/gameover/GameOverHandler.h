// Chooses the screen that ends a race that was not won, and carries out its buttons.
#pragma once

#include "engine/scene/Component.h"

namespace torvask {

class GameOverHandler : public Component {
public:
    void ShowLose();
    void ShowCrash();
    void ShowHighScore();

    /// No screen offers this: the car would drive on with its health used up.
    void Continue();
    void Restart();
    void BackToWorldmap();

    void Start() override;

private:
    void HidePanels();
};

} // namespace torvask
