// The endless road: lays pieces ahead of the player, takes them away behind, changes theme through a pair of gates,
// and runs the routines that put traffic and pickups on it.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/ObjectPool.h"
#include "race/road/RoadContext.h"
#include "race/road/RoadSettings.h"

namespace torvask {

class CollectableSpawner;
class CurvedHandler;
class TrafficSpawner;

/// Shares its object with the CurvedHandler, the TrafficSpawner and the CollectableSpawner.
class RoadSpawner : public Component {
public:
    /// Fills an object with the piece of that name.
    using PieceBuilder = void (*)(Object& piece, const std::string& name);
    enum class RoadSpawnType { Enter, Reguler, Exit };

    static constexpr std::string_view spawnTag = "Spawn";

    RoadSpawner(RoadSettings roadSettings, const RoadOrders& raceOrders, PieceBuilder pieceBuilder);

    /// Starts the traffic and pickup routines, in place of any that run.
    void Spawn();
    void EndRace();

    /// Oldest first.
    const std::vector<Handle<Object>>& activeRoad() const { return pieces; }

    /// The theme that is wanted; the road follows in the next frame.
    BehaviorRoad roadBehavior = BehaviorRoad::Straight;
    /// The theme that the newest pieces show.
    BehaviorRoad shownTheme() const { return oldRoadBehavior; }

    void Created() override;
    void Start() override;
    void LateFrame() override;

private:
    void CreatePools();
    void Initialize();
    Routine GenerateTypeRoad();
    void HandleRoad(float playerZ);
    void ChangeTheme();
    void SwitchRoadBehavior();
    void SpawnRoad(RoadSpawnType type);
    void DeleteRoad();
    const std::string* RoadObjectType(RoadSpawnType type);
    int RandomPieceIndex();

    Vec3 SpawnPosition(Vec2 lane) const;
    Vec3 PickupPosition() const;
    Routine GenerateTraffic();
    Routine GenerateCredit();
    Routine GenerateBlitz();
    Routine GenerateSupplyDrop();
    Routine GenerateDebris();

    RoadSettings settings;
    RoadOrders orders;
    PieceBuilder buildPiece;
    Handle<ObjectPool> pool;
    Handle<CurvedHandler> curvedHandler;
    Handle<TrafficSpawner> trafficSpawner;
    Handle<CollectableSpawner> collectableSpawner;

    std::vector<Handle<Object>> pieces;
    const std::vector<std::string>* roads = &settings.chunks;
    BehaviorRoad oldRoadBehavior = BehaviorRoad::Straight; // the theme being laid
    float spawnZ = 0;
    int lastPieceIndex = 0;
};

} // namespace torvask
