// The photo mode screen: which gesture moves the camera, the effects, and the shutter.
#pragma once

#include "engine/routines/Routine.h"
#include "race/camera/CameraController.h"
#include "ui/widgets/SettingControls.h"

#include <functional>
#include <string>

namespace torvask {

class PhotoCamera;

class RacePhotoMode : public Component {
public:
    PhotoModeState state = PhotoModeState::RotatingX;
    // They stay as they are left, from one opening to the next.
    bool bloom = false;
    bool blur = false;
    bool glitch = false;
    bool blink = false;
    /// The close button: back to the pause menu, set where the pause menu is assembled.
    std::function<void()> leave;

    void Open();
    void Close();
    void ToggleAction(PhotoModeState mode);

    void Created() override;

private:
    void AddSharing();
    void ApplyEffects() const;
    void Announce(const std::optional<std::string>& file);

    ui::Widget* screen = nullptr;
    SettingControls controls;
    /// Made the first time that photo mode opens in a race.
    Handle<PhotoCamera> camera;
    RoutineId noticeTimer;
};

} // namespace torvask
