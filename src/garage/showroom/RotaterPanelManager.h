// The showroom: the player's car in the lobby seen all round. A drag orbits it, a pinch or the wheel zooms, and left
// alone it turns slowly on its spot; the stage, day or night and the car's spot can be changed here.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "garage/showroom/SmoothOrbitCam.h"
#include "hub/GameStates.h"

namespace torvask {

class LobbySceneManager;

enum class PhotoMode { TakePhoto, None };

class RotaterPanelManager : public Component {
public:
    SmoothOrbitCam orbitCam;
    /// The screen to go back to.
    MenuState menu = MenuState::Menu;
    bool enableRotate = false;

    void Open(PhotoMode mode);
    void Close();
    void NextStage();
    void PreviousStage();
    /// The stage's name and the buttons that it has a use for.
    void InitStage();

    void Created() override;
    void LateFrame() override;

private:
    void Turntable(float dt, bool held);
    void PlaceCamera();

    ui::Widget* screen = nullptr;
    Handle<Object> lobbyCar;
    /// Where the orbit puts the camera, which the lobby's room holds the rig to.
    Handle<Object> orbitView;
    /// How the car stood before it was turned.
    Quat carTurn{1, 0, 0, 0};
    /// Seconds since a finger last moved the view.
    float idleSeconds = 0;
    /// The lobby whose changes refresh the stage widgets.
    Handle<LobbySceneManager> heard;
};

} // namespace torvask
