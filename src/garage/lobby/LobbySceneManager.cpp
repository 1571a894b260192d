/*
 * Loads the lobby's stages from tuning data, spawns all their scenes and markers once, hidden, and
 * then shows one stage at a time by switching objects on and off. The stored stage index selects
 * the entry in both the settings and `staged`, which run in parallel. A change of stage hides the
 * old one, shows the new one through the room's look and camera viewpoint, then corrects the
 * teleport index and moves the carrier. Day and night switches and moves between spots do their
 * visible work inside a fade callback. Each frame, presses near a shown marker are paired into
 * double taps.
 */
#include "garage/lobby/LobbySceneManager.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Model.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"
#include "garage/GarageContext.h"
#include "garage/lobby/GarageRoom.h"
#include "garage/props/GarageGrid.h"
#include "platform/Platform.h"
#include "ui/audio/SoundSFX.h"
#include "ui/widgets/PlacementHelpers.h"

#include <fmt/core.h>

namespace torvask {

void Read(const ContentNode& node, LobbyData& version)
{
    node.Optional("room", version.room);
    if (node.Find("scene"))
        version.scene = node["scene"].AsFile();
    node.Optional("at", version.at);
    node.Optional("yaw", version.yaw);
    node.Optional("environment", version.environment);
    node.Optional("tint", version.tint);
    // Fails when both are given (true == true) and when neither is (false == false), so exactly
    // one source remains.
    if (version.room == !version.scene.empty())
        node.Fail("a stage is either the room or a scene");
    if (!version.room)
        Environment::Named(version.environment); // fails here on a name that is not there
}

void Read(const ContentNode& node, LobbySpot& spot)
{
    node.Required("at", spot.at);
    node.Required("yaw", spot.yaw);
}

void Read(const ContentNode& node, Lobby& stage)
{
    node.Required("stageName", stage.stageName);
    node.Required("night", stage.night);
    node.Optional("day", stage.day);
    node.Optional("teleporters", stage.teleporters);
    node.Optional("carYaw", stage.carYaw);
    // Position and euler come as a pair. Only a stage whose night version is the room may leave
    // the camera out, since CurrentLobby uses these values for a version in the open.
    if (const auto camera = node.Find("camera")) {
        camera->Required("position", stage.cameraPosition);
        camera->Required("euler", stage.cameraEuler);
    } else if (!stage.night.room) {
        node.Fail("a stage in the open needs a camera");
    }
}

namespace {

struct LobbySettings {
    std::vector<Lobby> stages;
    std::string marker;
    Vec3 markerScale{1};
    Vec3 markerTint{1};
    // How far from a marker, across the floor, a press may land and still count.
    float reach = 1;
    // The longest gap between the two taps of a double tap, measured with Time::Now.
    float waitTime = 0.35f;
};

void Read(const ContentNode& node, LobbySettings& settings)
{
    node.Required("stages", settings.stages);
    // LobbyId falls back to stage 0 and Step divides by the stage count, so both rely on there
    // being at least one stage.
    if (settings.stages.empty())
        node.Fail("the lobby needs a stage");
    const ContentNode teleporter = node["teleporter"];
    settings.marker = teleporter["model"].AsFile();
    teleporter.Required("scale", settings.markerScale);
    teleporter.Required("tint", settings.markerTint);
    teleporter.Required("reach", settings.reach);
    node.Required("waitTime", settings.waitTime);
}

const Tuning<LobbySettings> settings("data/garage/lobby.json");

void Tint(Object& object, Vec3 by)
{
    const Color tint(by.x, by.y, by.z, 1);
    // White leaves the renderers as they were spawned, instead of writing a tint to each.
    if (tint != Color(1))
        object.ForEachInTree<MeshRenderer>([tint](MeshRenderer& renderer) { renderer.tint = tint; });
}

// Returns an empty handle for a version that uses the room, so callers test the handle before
// touching it. A spawned scene stays inactive until CurrentLobby picks it.
Handle<Object> Build(const LobbyData& version, Object& parent)
{
    if (version.scene.empty())
        return {};
    Object& scene = SpawnModel(version.scene, &parent);
    scene.SetLocalPosition(version.at);
    scene.SetLocalRotation(Euler(0, version.yaw, 0));
    Tint(scene, version.tint);
    scene.SetActive(false);
    return scene;
}

} // namespace

void LobbySceneManager::Created()
{
    Object& container = room.GetObject();
    carrier = room.pivot;
    // Kept before anything moves the carrier, because PlaceCar puts the car back here on the
    // room's stage.
    roomSpot = carrier->LocalPosition();
    roomTurn = carrier->LocalRotation();
    // Gathered before the stage models and markers join the same container, so the list holds none
    // of them and hiding the room cannot hide a stage.
    roomScenery = room.Scenery();
    // As a child of the carrier it follows the car from spot to spot, which keeps each stage's
    // camera position relative to the car.
    stageCamera = carrier->CreateChild("StageCamera");
    for (const Lobby& stage : settings->stages) {
        Staged& built = staged.emplace_back();
        built.night = Build(stage.night, container);
        if (stage.day)
            built.day = Build(*stage.day, container);
        for (const LobbySpot& spot : stage.teleporters) {
            Object& marker = SpawnModel(settings->marker, &container);
            marker.SetLocalPosition(spot.at);
            marker.SetLocalScale(settings->markerScale);
            Tint(marker, settings->markerTint);
            marker.SetActive(false);
            built.markers.emplace_back(marker);
        }
    }
    for (std::size_t stage = 0; stage < staged.size(); ++stage)
        DisableScene(stage);
    // A stored stage that no longer exists is the first; it is written back as such.
    if (Platform::Get().store.Has(storeKey) && LobbyId() != Platform::Get().store.GetInt(storeKey, 0)) {
        Log::Warning("The stored lobby stage {} does not exist; the lobby shows the first",
                     Platform::Get().store.GetInt(storeKey, 0));
        // With three stages and 7 stored, LobbyId gives 0, which differs from 7, so 0 is stored.
        // Without a stored value nothing is written.
        SetLobbyId(0);
    }
    SetActiveLobby();
    ResetTeleport();
    ui::Ui::AddSightings(*this, [this](std::vector<ui::Sighting>& list) {
        const Camera* camera = Camera::Main();
        if (!camera || Hub().MState != MenuState::Rotater)
            return;
        // Lists each marker that is shown and projects to the screen, as a square of 48 centred on
        // its point: (100, 200) gives a corner at (76, 176). Names count from 1, while indices
        // count from 0.
        for (const auto& [index, at] : ShownTeleporters())
            if (const std::optional<Vec2> point = camera->WorldToScreen(at))
                list.push_back({fmt::format("Teleporter {}", index + 1), {}, {*point - Vec2(24), Vec2(48)}, true});
    });
}

int LobbySceneManager::LobbyId() const
{
    // The range is checked on every read, so callers may index the stages and `staged` with the
    // result directly.
    const int stored = Platform::Get().store.GetInt(storeKey, 0);
    return stored >= 0 && stored < static_cast<int>(StageCount()) ? stored : 0;
}

void LobbySceneManager::SetLobbyId(int id)
{
    Platform::Get().store.SetInt(storeKey, id);
}

std::size_t LobbySceneManager::StageCount() const
{
    return settings->stages.size();
}

const Lobby& LobbySceneManager::Current() const
{
    return settings->stages.at(static_cast<std::size_t>(LobbyId()));
}

void LobbySceneManager::DisableScene(std::size_t stage)
{
    Staged& built = staged.at(stage);
    for (const Handle<Object>& scene : {built.day, built.night})
        if (scene)
            scene->SetActive(false);
    for (const Handle<Object>& marker : built.markers)
        marker->SetActive(false);
    // The room's scenery belongs to no entry of `staged`, so it is hidden separately, part by
    // part.
    if (settings->stages.at(stage).night.room)
        for (const Handle<Object>& part : roomScenery)
            if (part)
                part->SetActive(false);
}

void LobbySceneManager::CurrentLobby(bool day)
{
    const Lobby& stage = Current();
    Staged& built = staged.at(static_cast<std::size_t>(LobbyId()));
    // Asking for day on a stage without a day version shows night; `isDay` itself is left alone.
    const bool showDay = day && stage.day;
    if (built.day)
        built.day->SetActive(showDay);
    if (built.night)
        built.night->SetActive(!showDay);
    const LobbyData& version = showDay ? *stage.day : stage.night;
    // The scenery follows the version shown rather than the stage, so day and night may differ in
    // whether they use the room.
    for (const Handle<Object>& part : roomScenery)
        if (part)
            part->SetActive(version.room);
    if (version.room) {
        room.look = {Environment::Named("garage"), false, 60};
        // An empty viewpoint drops the one that an open stage may have set earlier.
        room.stageViewpoint = {};
    } else {
        room.look = {Environment::Named(version.environment), true, 400};
        stageCamera->SetLocalPosition(stage.cameraPosition);
        stageCamera->SetLocalRotation(Euler(stage.cameraEuler));
        room.stageViewpoint = stageCamera;
    }
}

// Listeners run last, once the scenes, look and markers are in place. The car is not moved here;
// callers follow with ResetTeleport.
void LobbySceneManager::SetActiveLobby()
{
    CurrentLobby(isDay);
    ShowTeleporters();
    for (const auto& listener : onLobbyChange)
        listener();
}

void LobbySceneManager::Step(int by)
{
    const int count = static_cast<int>(StageCount());
    const int was = LobbyId();
    // Adding the count before the second remainder wraps negative steps: from stage 0 of 3, -1 % 3
    // is -1, then 2.
    SetLobbyId(((was + by) % count + count) % count);
    // Every stage is entered at night.
    isDay = false;
    // Hiding comes before showing, because with a single stage the old and new are the same and
    // the reverse order would leave it hidden.
    DisableScene(static_cast<std::size_t>(was));
    SetActiveLobby();
    ResetTeleport();
    SoundSFX::PlayTransitionSFX();
}

void LobbySceneManager::Next()
{
    Step(1);
}

void LobbySceneManager::Previous()
{
    Step(-1);
}

void LobbySceneManager::SwitchDayNight()
{
    if (Current().isEmpty())
        return;
    Hub().FadeSequence(
        [this] {
            // The flag flips inside the callback, together with the scene. Markers and car stay
            // put, since both versions share the stage's spots.
            isDay = !isDay;
            CurrentLobby(isDay);
            for (const auto& listener : onLobbyChange)
                listener();
        },
        0.3f);
}

// The marker where the car stands is hidden: with three spots and index 1, markers 0 and 2 show.
void LobbySceneManager::ShowTeleporters()
{
    const Staged& built = staged.at(static_cast<std::size_t>(LobbyId()));
    for (std::size_t spot = 0; spot < built.markers.size(); ++spot)
        built.markers[spot]->SetActive(static_cast<int>(spot) != teleportIndex);
}

// The room restores the pivot's original pose, an open stage without spots uses the carrier's
// origin, and otherwise the current spot decides. The last case needs an index within the stage's
// spots, as `at` throws beyond them; ResetTeleport corrects it after a stage change.
void LobbySceneManager::PlaceCar()
{
    const Lobby& stage = Current();
    if (stage.night.room) {
        carrier->SetLocalPosition(roomSpot);
        carrier->SetLocalRotation(roomTurn);
    } else if (stage.TeleportEmpty()) {
        carrier->SetLocalPosition(Vec3(0));
        carrier->SetLocalRotation(Euler(0, stage.carYaw, 0));
    } else {
        const LobbySpot& spot = stage.teleporters.at(static_cast<std::size_t>(teleportIndex));
        carrier->SetLocalPosition(spot.at);
        carrier->SetLocalRotation(Euler(0, spot.yaw, 0));
    }
}

void LobbySceneManager::ResetTeleport()
{
    // The spot carries over to a stage that has it; one with fewer spots starts at its first.
    const int spots = static_cast<int>(Current().teleporters.size());
    // A stage without spots also resets the index, as any index from 0 up is past its end.
    if (teleportIndex >= spots)
        teleportIndex = 0;
    ShowTeleporters();
    PlaceCar();
}

void LobbySceneManager::SetActiveTeleport(int index)
{
    if (index < 0 || index >= static_cast<int>(Current().teleporters.size()))
        return;
    // The index changes at once, but the markers and the car follow in the callback.
    teleportIndex = index;
    Hub().FadeSequence(
        [this] {
            ShowTeleporters();
            PlaceCar();
        },
        0.3f);
}

std::vector<std::pair<int, Vec3>> LobbySceneManager::ShownTeleporters() const
{
    std::vector<std::pair<int, Vec3>> shown;
    const Staged& built = staged.at(static_cast<std::size_t>(LobbyId()));
    // Pairs keep the spot's own index, not its place in the result: with the car at spot 0 of
    // three, the list holds 1 and 2.
    for (std::size_t spot = 0; spot < built.markers.size(); ++spot)
        if (built.markers[spot]->ActiveSelf())
            shown.emplace_back(static_cast<int>(spot), built.markers[spot]->Position());
    return shown;
}

void LobbySceneManager::Frame()
{
    TapTeleporters();
}

void LobbySceneManager::TapTeleporters()
{
    if (Hub().MState != MenuState::Rotater || Hub().transition)
        return;
    const Camera* camera = Camera::Main();
    for (const TouchPoint& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began || !camera || PlacementHelpers::PointerIsOverInterface())
            continue;
        // The nearest shown spot to where the press meets the ground.
        const Ray ray = camera->ScreenPointToRay(touch.position);
        // The floor is taken at the height of the carrier's parent, so moving the carrier to a
        // raised spot does not shift it.
        const std::optional<Vec3> ground = FloorHit(ray, carrier->Parent()->Position().y);
        if (!ground)
            continue;
        std::optional<int> tapped;
        // Starting at `reach` makes one comparison serve both as the limit and as the search for
        // the nearest. Height is ignored, and a distance equal to `reach` does not count.
        float best = settings->reach;
        for (const auto& [index, at] : ShownTeleporters())
            if (const float distance = glm::length(Vec2(at.x - ground->x, at.z - ground->z)); distance < best) {
                best = distance;
                tapped = index;
            }
        // A press that hits no marker leaves a pending first tap as it is.
        if (!tapped)
            continue;
        const double now = Time::Now();
        // With a wait of 0.35, taps on spot 2 at 10.0 and 10.3 move the car. A second tap at 10.5,
        // or on another spot, becomes a new first tap instead.
        if (pendingTap && pendingTap->first == *tapped && now - pendingTap->second <= settings->waitTime) {
            // Cleared so that a third quick tap starts a new pair.
            pendingTap.reset();
            SetActiveTeleport(*tapped);
        } else {
            pendingTap = std::pair(*tapped, now);
        }
    }
}

} // namespace torvask
