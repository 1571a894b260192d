/*
 * Carries the slider's value to the music bus and to the user's record, with a tick for each
 * change that isn't too close to the last.
 */
#include "shell/audio/BGMSettings.h"

#include "data/GlobalUserData.h"
#include "engine/ui/Slider.h"
#include "shell/audio/SoundSFX.h"
#include "shell/audio/VolumeLevels.h"
#include "shell/hub/GameManager.h"

namespace torvask {

void SliderSFX::Play()
{
    // A drag changes the value every frame, and that many ticks would be a buzz.
    constexpr double shortestGap = 0.06;
    const GameManager* hub = GameManager::instance;
    if (!hub || hub->MState != MenuState::Settings || Time::RealNow() - lastTick < shortestGap)
        return;
    lastTick = Time::RealNow();
    SoundSFX::PlayNavSFX();
}

BGMSettings::BGMSettings(ui::Slider& musicSlider, GlobalUserData& globalUserData)
    : slider(musicSlider), userData(globalUserData)
{
    // The slider may outlive this component, so the callback holds a handle and does nothing once
    // it is gone.
    slider->onChange = [self = Handle<BGMSettings>(this)](float) {
        if (self)
            self->OnValueChange();
    };
}

void BGMSettings::Init()
{
    // Until the save is loaded there is no stored volume to show, so the slider stays as it is.
    if (userData->saveLoaded)
        slider->SetValue(userData->data.BGMVolume);
}

void BGMSettings::OnValueChange()
{
    Audio::SetLevel(AudioBus::BGM, SliderDecibels(AudioBus::BGM, slider->Value()));
    userData->SetBGMVolume(slider->Value());
    tick.Play();
}

} // namespace torvask
