// The menu of a paused race: what each of its buttons asks of the hub.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace torvask {

class SettingsManager;

class PauseMenuManager : public Component {
public:
    Handle<SettingsManager> settings;
    /// The race's photo mode, set where the pause menu is assembled.
    std::function<void()> openPhotoMode;
    std::function<void()> closePhotoMode;

    void Resume();
    /// In a clash this only asks: leaving loses the race to the other gang.
    void BackToHome();
    void SurrenderClash();
    void Cancel();
    void OpenPauseSetting();
    void ReloadLevel();
    void OpenPhotoMode();
    void ClosePhotoMode();

    void Created() override;
};

} // namespace torvask
