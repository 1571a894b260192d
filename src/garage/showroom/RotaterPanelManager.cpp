/*
 * Lets the player look round the car in the lobby. `Open` notes the screen it came from and how
 * the car stands, prepares the orbit and makes it the room's view; `LateFrame` then feeds touches
 * to the orbit, turns an idle car and copies the result to the camera rig; `Close` puts the car
 * and the view back. Stage changes arrive through the lobby's callback in `InitStage`, which also
 * renews the remembered turn of the car.
 */
#include "garage/showroom/RotaterPanelManager.h"

#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"
#include "engine/ui/Widgets.h"
#include "garage/GarageContext.h"
#include "garage/display/VehicleContainer.h"
#include "garage/lobby/GarageRoom.h"
#include "garage/lobby/LobbySceneManager.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/panels/CameraManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/panels/UICamEffectManager.h"
#include "ui/widgets/PlacementHelpers.h"

namespace torvask {

namespace {

struct ShowroomSettings {
    OrbitSettings orbit;
    /// Metres above the car's spot that the camera looks at.
    float targetHeight = 0.6f;
    /// The turntable: degrees a second, after so many seconds without a finger.
    float spinSpeed = 10;
    float spinDelay = 2;
};

// Reads every field of `OrbitSettings` from under "orbit", and the showroom's own three from
// beside it. A field added to either struct keeps its default until it is read here.
void Read(const ContentNode& node, ShowroomSettings& settings)
{
    OrbitSettings& orbit = settings.orbit;
    const ContentNode camera = node["orbit"];
    camera.Required("xSpeed", orbit.xSpeed);
    camera.Required("ySpeed", orbit.ySpeed);
    camera.Required("distanceMin", orbit.distanceMin);
    camera.Required("distanceMax", orbit.distanceMax);
    camera.Required("yMinLimit", orbit.yMinLimit);
    camera.Required("yMaxLimit", orbit.yMaxLimit);
    camera.Required("smoothTime", orbit.smoothTime);
    camera.Required("zoomSpeed", orbit.zoomSpeed);
    camera.Required("yOffset", orbit.yOffset);
    camera.Required("defaultRotation", orbit.defaultRotation);
    node.Required("targetHeight", settings.targetHeight);
    node.Required("spinSpeed", settings.spinSpeed);
    node.Required("spinDelay", settings.spinDelay);
}

const Tuning<ShowroomSettings> settings("data/garage/showroom.json");

// Looked up at each use and not kept, because the lobby changes with the home scene. It can be
// null, which the callers check.
LobbySceneManager* TheLobby()
{
    return Hub().lobbyScene.Get();
}

} // namespace

void RotaterPanelManager::Created()
{
    screen = &ui::Load("garage/showroom", *Hub().panel->twRotater);
    screen->OnClick("CloseShowroom", [this] { Close(); });
    screen->OnClick("NextStage", [this] { NextStage(); });
    screen->OnClick("PreviousStage", [this] { PreviousStage(); });
    screen->Get<ui::Toggle>("ToggleDayNight").onChange = [](bool) {
        if (LobbySceneManager* lobby = TheLobby())
            lobby->SwitchDayNight();
        SoundSFX::PlayNavSFX();
    };
    // The key is kept even when `Close` declines during a transition.
    Hub().screens.Add(Screen{.state = MenuState::Rotater, .back = [this] {
                                 Close();
                                 return BackKey::Kept;
                             }});
    // Copied once, unlike the target height and the turntable's values, which are read from
    // `settings` at each use.
    orbitCam.settings = settings->orbit;
}

void RotaterPanelManager::Open(PhotoMode mode)
{
    LobbySceneManager* lobby = TheLobby();
    if (Hub().transition || !lobby)
        return;
    // Taken before the transition to `Rotater`; read after the state has changed, it would make
    // `Close` lead back to the showroom itself.
    menu = Hub().MState;
    screen->Get("PhotoIcon").alpha = mode == PhotoMode::TakePhoto ? 1 : 0;
    Hub().UICamEffectManager->DoGlitch();
    Hub().Transition(MenuState::Rotater);
    // Each home scene has a lobby of its own.
    if (heard.Get() != lobby) {
        // Added once for each lobby, not once for each visit: otherwise every reopening would add
        // another callback, and one change of stage would run `InitStage` several times.
        lobby->onLobbyChange.push_back([this] { InitStage(); });
        heard = lobby;
    }
    lobbyCar = Hub().vehicleContainer->pivotCarLobby;
    carTurn = lobbyCar->LocalRotation();
    Object& lobbyRoom = *Hub().vehicleContainer->containerMenu;
    if (!orbitView)
        orbitView = lobbyRoom.CreateChild("ShowroomView");
    // Before the yaw is set below, since it puts both angles back to their defaults. The pitch
    // keeps that default.
    orbitCam.Reset();
    // The orbit starts where the lobby's camera stood, so that the cut is a glide.
    if (const Object* rig = Hub().cameraManager->menuCamera.Get()) {
        // The yaw comes from where the rig looks along the floor: a look of (0, 0, 1) gives 0
        // degrees, (1, 0, 0) gives 90.
        const Vec3 look = rig->Rotation() * Vec3(0, 0, 1);
        orbitCam.rotationYAxis = glm::degrees(std::atan2(look.x, look.z));
    }
    idleSeconds = 0;
    enableRotate = true;
    // Before the room gets the override, or it would be given a view that still stands where the
    // last visit left it.
    PlaceCamera();
    lobbyRoom.Get<GarageRoom>()->viewOverride = orbitView;
    InitStage();
}

void RotaterPanelManager::Close()
{
    if (Hub().transition || Hub().MState != MenuState::Rotater)
        return;
    SoundSFX::PlayCancelSFXButton();
    Hub().UICamEffectManager->DoGlitch();
    Hub().Transition(menu);
    // Undoes the turntable, back to the turn noted on opening or at the last change of stage.
    if (lobbyCar)
        lobbyCar->SetLocalRotation(carTurn);
    if (GarageRoom* room = Hub().vehicleContainer->containerMenu->Get<GarageRoom>())
        room->viewOverride = {};
    enableRotate = false;
}

void RotaterPanelManager::NextStage()
{
    if (LobbySceneManager* lobby = TheLobby(); lobby && !Hub().transition)
        lobby->Next();
}

void RotaterPanelManager::PreviousStage()
{
    if (LobbySceneManager* lobby = TheLobby(); lobby && !Hub().transition)
        lobby->Previous();
}

void RotaterPanelManager::InitStage()
{
    const LobbySceneManager* lobby = TheLobby();
    if (!lobby)
        return;
    const Lobby& stage = lobby->Current();
    screen->Get<ui::Label>("StageLabel").SetText(InPlayerLanguage(stage.stageName));
    // The callback stays registered after the showroom closes. A stage changed from elsewhere
    // still refreshes the widgets, but without the glitch.
    if (Hub().MState == MenuState::Rotater)
        Hub().UICamEffectManager->DoGlitch();
    auto& toggle = screen->Get<ui::Toggle>("ToggleDayNight");
    toggle.SetActive(!stage.isEmpty());
    toggle.SetOn(lobby->isDay);
    screen->Get("StageSelect").SetActive(lobby->StageCount() > 1);
    screen->Get("InstructionLabel").SetActive(!stage.TeleportEmpty());
    // A change of stage moves the car: the turntable starts again from how it now stands.
    if (lobbyCar)
        carTurn = lobbyCar->LocalRotation();
}

void RotaterPanelManager::LateFrame()
{
    const bool open = Hub().MState == MenuState::Rotater && enableRotate;
    // Written each frame and ahead of the early return, so that the wheel stops making pinches
    // once the showroom has closed.
    Input::Desktop().wheelPinches = open;
    Object* rig = Hub().cameraManager ? Hub().cameraManager->menuCamera.Get() : nullptr;
    if (!open || !rig || !lobbyCar || !orbitView)
        return;
    std::vector<TouchPoint> touches;
    // Over the interface the list stays empty but the orbit still steps: its glide runs out, and
    // it forgets the old touches, so a finger that comes back does not make the view jump. The car
    // also counts as left alone meanwhile.
    if (!PlacementHelpers::PointerIsOverInterface())
        for (const TouchPoint& touch : Input::Touches())
            touches.push_back(touch);
    const float dt = Time::RealDelta();
    orbitCam.Step(touches, dt);
    Turntable(dt, !touches.empty());
    // After the step and the turntable, so that the rig gets this frame's angles and not the last
    // one's.
    PlaceCamera();
    rig->SetPosition(orbitView->Position());
    rig->SetRotation(orbitView->Rotation());
}

void RotaterPanelManager::PlaceCamera()
{
    // Worked out from the car's present position, so the view follows when a stage moves it.
    const Vec3 target = lobbyCar->Position() + Vec3(0, settings->targetHeight, 0);
    orbitView->SetPosition(orbitCam.Position(target));
    orbitView->SetRotation(orbitCam.Rotation());
}

void RotaterPanelManager::Turntable(float dt, bool held)
{
    // Left alone, the car turns slowly where it stands.
    idleSeconds = held ? 0 : idleSeconds + dt;
    // With the default values nothing turns for the first 2 seconds; then a frame of 0.02 seconds
    // adds 0.2 degrees, a full turn in 36 seconds. Any touch that reaches the orbit starts the
    // wait again.
    if (idleSeconds < settings->spinDelay)
        return;
    // Multiplied on the right, the step turns the car about its own upright axis, even on a tilted
    // spot. Normalizing keeps the rounding errors of many small steps from adding up.
    lobbyCar->SetLocalRotation(glm::normalize(lobbyCar->LocalRotation() * Euler(0, settings->spinSpeed * dt, 0)));
}

} // namespace torvask
