// Ways for a scene to hand over to the next: the two kinds of splash screen, and a cutscene's end or a button.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace torvask {

/// Goes on to the start-up scene after two seconds.
class SplashScreen : public Component {
public:
    void Start() override;
};

/// Goes straight to the home scene, through the loading scene.
class SplashScreenHandler : public Component {
public:
    int waitTime = 0; ///< seconds

    void Start() override;
};

class NextSceneLoader : public Component {
public:
    std::string NextScene;

    void LoadToNextScene() const;
};

} // namespace torvask
