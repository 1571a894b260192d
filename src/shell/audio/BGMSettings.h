// The music volume slider, and the tick that every settings slider makes.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace torvask {

class GlobalUserData;

class SliderSFX {
public:
    /// For a slider's onChange, which only the player's changes reach. Heard on the settings screen only.
    void Play();

private:
    double lastTick = -1;
};

class BGMSettings : public Component {
public:
    BGMSettings(ui::Slider& musicSlider, GlobalUserData& globalUserData);

    void Start() override { Init(); }
    /// Puts the slider where the record has it.
    void Init();
    void OnValueChange();

private:
    Handle<ui::Slider> slider;
    Handle<GlobalUserData> userData;
    SliderSFX tick;
};

} // namespace torvask
