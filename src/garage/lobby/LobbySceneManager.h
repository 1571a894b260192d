// The home lobby's stages: the garage and places in the city around the player's car, each by night and some by day
// too, with spots that the car is moved between by a double tap in the showroom. The chosen stage is kept.
#pragma once

#include "data/LocalizedString.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace torvask {

class GarageRoom;

/// A stage by day or by night.
struct LobbyData {
    /// The garage room itself, or a model put round the car's carrier.
    bool room = false;
    std::string scene;
    Vec3 at{0};
    float yaw = 0;
    std::string environment;
    /// Brightens or warms the scene's baked light.
    Vec3 tint{1};
};

struct LobbySpot {
    Vec3 at{0};
    float yaw = 0;
};

struct Lobby {
    LocalizedString stageName;
    LobbyData night;
    std::optional<LobbyData> day;
    std::vector<LobbySpot> teleporters;
    /// Without spots: how the car stands at the carrier's origin.
    float carYaw = 0;
    /// Of a stage in the open, relative to the car.
    Vec3 cameraPosition{0};
    Vec3 cameraEuler{0};

    /// One version only: the day/night toggle has nothing to do.
    bool isEmpty() const { return !day; }
    bool TeleportEmpty() const { return teleporters.empty(); }
};

class LobbySceneManager : public Component {
public:
    static constexpr std::string_view storeKey = "LobbyIndex";

    explicit LobbySceneManager(GarageRoom& room) : room(room) {}

    int teleportIndex = 0;
    /// A new home scene starts at night.
    bool isDay = false;
    /// Told whenever the stage or its version changes.
    std::vector<std::function<void()>> onLobbyChange;

    /// The stored stage; one that no longer exists is the first.
    int LobbyId() const;
    const Lobby& Current() const;
    std::size_t StageCount() const;

    void Next();
    void Previous();
    void SetActiveLobby();
    /// Behind a short wipe; nothing on a stage with one version.
    void SwitchDayNight();
    /// Behind a short wipe: the car moves to that spot.
    void SetActiveTeleport(int index);
    void ResetTeleport();
    /// Where each spot's marker is, for taps and for the driver; hidden ones are left out.
    std::vector<std::pair<int, Vec3>> ShownTeleporters() const;

    void Created() override;
    void Frame() override;

private:
    struct Staged {
        Handle<Object> day;
        Handle<Object> night;
        std::vector<Handle<Object>> markers;
    };

    void SetLobbyId(int id);
    void Step(int by);
    void DisableScene(std::size_t stage);
    void CurrentLobby(bool day);
    void ShowTeleporters();
    void PlaceCar();
    void TapTeleporters();

    GarageRoom& room;
    Handle<Object> carrier;
    Handle<Object> stageCamera;
    Vec3 roomSpot{0};
    Quat roomTurn{1, 0, 0, 0};
    std::vector<Staged> staged;
    std::vector<Handle<Object>> roomScenery;
    /// The first tap of a double tap: which spot, and when on game time.
    std::optional<std::pair<int, double>> pendingTap;
};

} // namespace torvask
