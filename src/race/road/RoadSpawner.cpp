/*
 * Lays road pieces end to end along Z and runs the timed routines that place traffic and pickups.
 * Initialize lays the first row and schedules Spawn; from then on LateFrame compares the player's
 * position with `spawnZ`, the place of the next piece, to add one in front and drop one behind. A
 * theme changes in two steps: `roadBehavior` holds the wish, and HandleRoad notices that it
 * differs from `oldRoadBehavior` and lays the gates. The routines share `spawnTag`, through which
 * EndRace stops them all at once.
 */
#include "race/road/RoadSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "hub/GameManager.h"
#include "race/road/CollectableSpawner.h"
#include "race/road/CurvedHandler.h"
#include "race/road/SpawnRules.h"
#include "race/road/TrafficSpawner.h"

namespace torvask {
namespace {

constexpr std::array themeNames{"Straight", "Tunnel", "Bridge", "Downtown"};
constexpr float spawnHeight = 1.5f;
constexpr int mostUnpooledPieces = 4;
constexpr int gatesOfAChange = 2;

Seconds RandomWait(Vec2 range)
{
    return Seconds(Random::Range(range.x, range.y));
}

} // namespace

RoadSpawner::RoadSpawner(RoadSettings roadSettings, const RoadOrders& raceOrders, PieceBuilder pieceBuilder)
    : settings(std::move(roadSettings)), orders(raceOrders), buildPiece(pieceBuilder)
{
    // Room for the fullest moment: a theme change trims the row to roadAmmount, two gates are
    // added, and one more piece may be laid before the oldest goes. For 7 pieces that makes 10.
    pieces.reserve(settings.roadAmmount + gatesOfAChange + 1);
}

void RoadSpawner::Created()
{
    curvedHandler = GetObject().Get<CurvedHandler>();
    trafficSpawner = GetObject().Get<TrafficSpawner>();
    collectableSpawner = GetObject().Get<CollectableSpawner>();
    if (settings.usingPoolingSystem)
        CreatePools();
}

void RoadSpawner::CreatePools()
{
    pool = &ObjectPool::Create("Roads");
    const auto add = [this](const std::string& name) {
        // SpawnRoad looks templates up by piece name, so the name is the key here. The factory
        // copies the name and the builder and keeps no pointer to this spawner.
        pool->AddTemplate(
            name, [name, build = buildPiece](Object& piece) { build(piece, name); }, settings.maxPoolVariant);
    };
    std::ranges::for_each(settings.chunks, add);
    for (const RoadTheme& theme : settings.themes) {
        if (theme.pieces.empty())
            continue;
        std::ranges::for_each(theme.pieces, add);
        add(theme.enter);
        add(theme.exit);
    }
}

void RoadSpawner::Start()
{
    Initialize();
}

void RoadSpawner::Initialize()
{
    // Traffic and pickups that never come are not made ready for drawing at the start.
    const SpawnPlan plan = PlanSpawns(orders);
    if (ObjectPool* traffic = ObjectPool::Find(TrafficSpawner::poolName))
        traffic->handsOut = plan.traffic;
    if (ObjectPool* pickups = ObjectPool::Find(CollectableSpawner::poolName))
        pickups->handsOut = plan.credit || plan.blitz || plan.supplyDrop || plan.debris;
    RoadContext::ApplyLuckyCharm();
    // The charm is applied before this, so its bonus is in place by the time GenerateSupplyDrop
    // reads it.
    Routines::After(static_cast<float>(settings.delaySpawn), [this] { Spawn(); }, {.owner = this});

    const bool themed = settings.roadSpawnerType == RoadSpawnerType::Variation;
    if (themed) {
        Routines::Start(GenerateTypeRoad(), {.owner = this});
        // Needed before the first SpawnRoad: until now `roads` points at settings.chunks, which
        // stays empty for a themed road.
        SwitchRoadBehavior();
        SpawnRoad(RoadSpawnType::Enter);
    }
    // The entrance gate counts toward roadAmmount, so a pooled themed road of 7 starts as 1 gate
    // and 6 regular pieces.
    for (int laid = themed ? 1 : 0; laid < settings.roadAmmount; ++laid)
        SpawnRoad(RoadSpawnType::Reguler);
}

Routine RoadSpawner::GenerateTypeRoad()
{
    const auto inPlay = [](const RoadTheme& theme) { return !theme.pieces.empty(); };
    // Straights always count, later themes only if they have pieces. The upper end is not drawn:
    // straights and tunnels give 2, hence 0 or 1. Drawing the current theme again leaves the road
    // as it is.
    const int max = 1 + static_cast<int>(std::count_if(settings.themes.begin() + 1, settings.themes.end(), inPlay));
    while (true) {
        const int drawn = Random::Range(0, max);
        roadBehavior = static_cast<BehaviorRoad>(drawn);
        if (settings.debug)
            Log::Info("<color=yellow>Road Behavior: {}</color>", themeNames.at(drawn));
        co_await Seconds(static_cast<float>(Random::Range(settings.minInterval, settings.maxInterval)));
    }
}

void RoadSpawner::LateFrame()
{
    if (const Object* player = RoadContext::PlayerCar())
        HandleRoad(player->Position().z);
    // Repeated in each frame after the end, because the delayed Spawn does not carry `spawnTag`
    // and may still start routines once the race is over.
    if (GameManager::instance->RState == RaceState::RaceEnd)
        EndRace();
}

void RoadSpawner::HandleRoad(float playerZ)
{
    if (oldRoadBehavior != roadBehavior) {
        // The gates of the previous change can leave the row longer than roadAmmount; the excess
        // goes from the rear before two more are added.
        while (std::ssize(pieces) > settings.roadAmmount)
            DeleteRoad();
        if (settings.roadSpawnerType == RoadSpawnerType::Chunk)
            return;
        ChangeTheme();
    }
    // With 7 pieces of 60 and a safeZone of 60, spawnZ starts at 420 and oldestZ at 0. Once the
    // player is past 120, a piece is laid at 420 and the one at 0 goes; the next swap waits for
    // 180. One call swaps at most one piece.
    const float oldestZ = spawnZ - settings.lenght * static_cast<float>(settings.roadAmmount);
    if (playerZ - settings.lenght > settings.safeZone + oldestZ) {
        SpawnRoad(RoadSpawnType::Reguler);
        DeleteRoad();
    }
}

void RoadSpawner::ChangeTheme()
{
    // The order matters, because RoadObjectType picks gates by `oldRoadBehavior`: the exit must be
    // laid while that is still the old theme, and the entrance after the switch.
    SpawnRoad(RoadSpawnType::Exit);
    SwitchRoadBehavior();
    SpawnRoad(RoadSpawnType::Enter);
}

void RoadSpawner::SwitchRoadBehavior()
{
    oldRoadBehavior = roadBehavior;
    // Points into this object's own settings, so the themes must stay in place while the road
    // runs.
    roads = &settings.themes.at(static_cast<int>(oldRoadBehavior)).pieces;
}

void RoadSpawner::SpawnRoad(RoadSpawnType type)
{
    const std::string* name = RoadObjectType(type);
    if (!name)
        return;
    const Vec3 position(0, 0, spawnZ);
    if (pool) {
        pieces.push_back(&pool->Spawn(pool->TemplateIndex(*name), position));
    } else {
        const bool rationed = settings.roadSpawnerType == RoadSpawnerType::Variation && type == RoadSpawnType::Reguler;
        // Without a pool, a themed road takes no regular piece while it has five or more; gates
        // are exempt. Returning here leaves `spawnZ` alone, so the refused piece makes no gap.
        if (rationed && std::ssize(pieces) > mostUnpooledPieces)
            return;
        Object& piece = GetObject().CreateChild(*name);
        piece.SetPosition(position);
        buildPiece(piece, *name);
        pieces.push_back(&piece);
    }
    spawnZ += settings.lenght;
}

void RoadSpawner::DeleteRoad()
{
    if (pieces.empty())
        return;
    if (pool)
        pool->Despawn(*pieces.front());
    else
        pieces.front()->Destroy();
    pieces.erase(pieces.begin());
}

const std::string* RoadSpawner::RoadObjectType(RoadSpawnType type)
{
    if (roads->empty()) {
        Log::Error("Roads is null");
        return nullptr;
    }
    if (type == RoadSpawnType::Reguler)
        return &(*roads)[RandomPieceIndex()];
    const RoadTheme& theme = settings.themes.at(static_cast<int>(oldRoadBehavior));
    return type == RoadSpawnType::Enter ? &theme.enter : &theme.exit;
}

int RoadSpawner::RandomPieceIndex()
{
    const int count = static_cast<int>(roads->size());
    // A single piece has to repeat; without this exit the loop below would never find a different
    // index.
    if (count < 2)
        return 0;
    int index = lastPieceIndex;
    // Draws until the index differs from the last one. The last index may come from another theme
    // with a longer list, in which case the first draw is accepted.
    while (index == lastPieceIndex)
        index = Random::Range(0, count);
    return lastPieceIndex = index;
}

void RoadSpawner::Spawn()
{
    // Stops the running routines first, so that a second call replaces them and does not double
    // the traffic and pickups.
    EndRace();
    const SpawnPlan plan = PlanSpawns(orders);
    const RoutineOptions options{.owner = this, .tag = spawnTag};
    if (plan.credit)
        Routines::Start(GenerateCredit(), options);
    if (plan.blitz)
        Routines::Start(GenerateBlitz(), options);
    if (plan.supplyDrop)
        Routines::Start(GenerateSupplyDrop(), options);
    if (plan.traffic)
        Routines::Start(GenerateTraffic(), options);
    if (plan.debris)
        Routines::Start(GenerateDebris(), options);
}

void RoadSpawner::EndRace()
{
    Routines::Kill(spawnTag);
}

Vec3 RoadSpawner::SpawnPosition(Vec2 lane) const
{
    // Until there is a car, positions are measured from the origin. With the car at z 100 and
    // distances of 50 to 80, an item lands between z 150 and 180.
    const Object* player = RoadContext::PlayerCar();
    const Vec3 from = player ? player->Position() : Vec3();
    return {Random::Range(lane.x, lane.y), from.y + spawnHeight,
            from.z + Random::Range(settings.minDistance, settings.maxDistance)};
}

Vec3 RoadSpawner::PickupPosition() const
{
    return SpawnPosition(PickupLane(curvedHandler->Direction(), settings.roadWidth));
}

Routine RoadSpawner::GenerateTraffic()
{
    while (true) {
        // The interval is drawn anew for each car, and the half second below is added to it. The
        // position is taken after the wait, so it is ahead of where the player is by then.
        co_await RandomWait(TrafficInterval(orders));
        trafficSpawner->SpawnTraffic(SpawnPosition({-settings.roadWidth, settings.roadWidth}));
        co_await Seconds(0.5f);
    }
}

Routine RoadSpawner::GenerateCredit()
{
    while (true) {
        co_await RandomWait({30, 60});
        collectableSpawner->SpawnCoins(PickupPosition());
    }
}

Routine RoadSpawner::GenerateBlitz()
{
    while (true) {
        co_await RandomWait({30, 60});
        collectableSpawner->SpawnBlitz(PickupPosition());
        co_await Seconds(0.5f);
    }
}

Routine RoadSpawner::GenerateSupplyDrop()
{
    // One attempt per start, not a loop. The bonus is read now and kept through both waits, so a
    // later change to it has no effect on this drop.
    const float bonus = RoadContext::BonusLootChance();
    co_await Until([] { return GameManager::instance->RState == RaceState::RaceBegin; });
    // In debug mode the window ends at debugDelay; at its default of 10 both ends meet and the
    // draw comes 10 seconds after the race begins.
    co_await RandomWait({10, settings.debug ? static_cast<float>(settings.debugDelay) : SupplyDropWindow(orders)});
    if (SupplyDropComes(orders.dropChance, bonus))
        collectableSpawner->SpawnSupplyDrop(PickupPosition(), orders.dropType);
}

Routine RoadSpawner::GenerateDebris()
{
    while (RoadContext::LessonWantsDebris()) {
        // Waits 1 or 2 seconds, as 3 is not drawn. The lesson is asked before the wait, so one
        // more piece can arrive after it has stopped wanting them. The car is looked up again
        // after each wait.
        co_await Seconds(static_cast<float>(Random::Range(1, 3)));
        const Object* player = RoadContext::PlayerCar();
        collectableSpawner->SpawnDebris(
            SpawnPosition(DebrisLane(player ? player->Position().x : 0, settings.roadWidth)));
    }
}

} // namespace torvask
