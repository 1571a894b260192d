// The widgets of the "3", "2", "1" that starts a race. Its tweens run on real time.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace torvask {

class StartRaceManager : public Component {
public:
    /// Hides everything at once.
    void init();
    void Toggle(bool value);

    void SetCountdownLabel(int count);
    void CountdownFade(float start, float end, float duration);
    void ScaleCountdown(float target, float duration);
    void ShapeFade(float start, float end, float duration);
    void ScaleStartRace(float target, float duration);

    void Created() override;

private:
    ui::Widget* twContainer = nullptr;
    ui::Widget* countdownPos = nullptr;
    ui::Label* countdown = nullptr;
    ui::Widget* startShape = nullptr;
};

} // namespace torvask
