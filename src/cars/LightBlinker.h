// A car's headlights: the flash when a kit is shown, photo mode's switch, and pop-ups that rise as a scene starts.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace torvask {

class MeshRenderer;
class VisualKitManager;

enum class LightBlinkerType { Reguler, PopUp };

struct Spotlight {
    Handle<MeshRenderer> mesh;
    std::vector<Handle<Object>> lights;
    LightBlinkerType type = LightBlinkerType::Reguler;
    /// Seconds before a pop-up rises, and seconds that it takes.
    float delay = 0;
    float duration = 0;
    Vec3 targetAngle;
    Handle<Object> popUpPivot;
    Ease easeType = Ease::OutBack;
};

/// Its sequences run on real time, so that they show while the game is paused.
class LightBlinker : public Component {
public:
    /// Flashes the headlights of that kit, and leaves them on.
    void Blink(int index);
    /// Switches the headlights of the kit that the car shows.
    void Blink(bool on);

    /// One for each kit; empty for a kit that the car is built without.
    std::vector<Spotlight> spotlights;
    Handle<VisualKitManager> kitManager;

private:
    void Run(Routine sequence);
};

class PopUpHeadlightAnimator : public Component {
public:
    void Start() override;

    Handle<Object> popUpPivot;
    float delay = 0;
    /// The turn's length in seconds.
    float speed = 0;
    Vec3 targetAngle;
    Ease easeType = Ease::OutBack;
};

} // namespace torvask
