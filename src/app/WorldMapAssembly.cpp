/*
 * Puts the map's managers on a child of the hub, and gives the rest of the game a table of
 * callbacks, so that races and menus can query and change the map without holding its handler.
 * Most of the callbacks forward to the handler; a few add a rule of their own, such as which races
 * may store stars. The map's camera belongs to the home scene instead, and is handed to the hub
 * again at each load.
 */
#include "app/WorldMapAssembly.h"

#include "data/Catalogue.h"
#include "data/GlobalUserData.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "hub/GameManager.h"
#include "online/leaderboard/LeaderboardManager.h"
#include "race/scoring/SkillGameplayManager.h"
#include "shell/home/RunnerManager.h"
#include "worldmap/IniterHome.h"
#include "worldmap/WorldMapHandler.h"
#include "worldmap/screens/DriftRunManager.h"
#include "worldmap/screens/RacePointClashManager.h"
#include "worldmap/screens/StageUIManager.h"
#include "worldmap/screens/ZoneEffectManager.h"
#include "worldmap/view/CameraHandler.h"
#include "worldmap/view/WorldMapView.h"

namespace torvask {

void AddWorldMap(GameManager& hub)
{
    // The callbacks below hold the map by reference, which suits an object that hangs under the
    // hub storing them.
    Object& object = hub.GetObject().CreateChild("WorldMap");
    WorldMapHandler& map = object.Add<WorldMapHandler>(hub.userData->data, Catalogue::Get());
    map.view = object.Add<WorldMapView>(map);
    map.repMultiplier = [&hub] { return hub.skill->repMultiplier; };
    map.reputationChanged = [&hub] { hub.userData->SetAccountDataManager(); };

    hub.worldMap = map;
    hub.map = {
        .open = [&map] { map.Init(); },
        .leave = [&map] { map.ExitWorldmap(); },
        .clashing = [&map] { return map.districtState() == DistrictState::Clash; },
        .loseClash =
            [&map] {
                // The capture is made while the district is still in Clash; clashing turns false
                // only with the next line.
                map.CaptureRaceByEnemy();
                map.SetDistrictState(DistrictState::Idle);
            },
        .surrenderClash = [&map] { map.SurrenderClash(); },
        .terms = [&map] { return map.payoutTerms(); },
        .roadOrders = [&map] { return map.roadOrders(); },
        .difficulty = [&map] { return map.difficulty; },
        .pointType = [&map] { return map.racePointType; },
        .bossType = [&map] { return map.race->raceDataObj.raceBossType; },
        .district = [&map] { return map.district; },
        .boss = [&map] { return map.districtData().districtBoss; },
        .raceId = [&map]() -> const std::string& { return map.currentRaceId(); },
        .runDistrict = [&map]() -> const std::string& {
            // Goes by the race's own district index, not by map.district. The written return type
            // matters, as a deduced one would copy the string.
            return map.districtContainer[static_cast<std::size_t>(map.race->districtIndex)].districtData.disctricId;
        },
        .openedTerms = [&map]() -> const RacePointData* {
            return map.selectedRace ? &map.selectedRace->data : nullptr;
        },
        .rateOpened =
            [&hub, &map](int stars) {
                const RacePoints* point = map.selectedRace;
                // Stars for a boss or other special point, or with no point selected, are dropped
                // without a word.
                if (point && point->IsOrdinary())
                    hub.userData->SetRaceRating(point->id, stars);
            },
        .bookWin = [&map](RaceType race) { map.BookWin(race); },
        .endClash = [&map](bool won) { map.EndClash(won); }};
    hub.stageUI = object.Add<StageUIManager>();
    hub.zoneFX = object.Add<ZoneEffectManager>();
    hub.racePointClash = object.Add<RacePointClashManager>();
    hub.driftRun = object.Add<DriftRunManager>();
    // The boards' tabs lie over the drift-run panel, so they are made after it.
    hub.leaderboardManager = object.Add<LeaderboardManager>();
    // The menu works on the manager made just above, so the two are linked here.
    hub.leaderboardMenu = object.Add<LeaderboardMenuManager>();
    hub.leaderboardMenu->leaderboardManager = hub.leaderboardManager;
    hub.screens.OnBackOut([&map] { map.ShowWorlMap(false); });
}

void BuildHomeWorldMap(Object& stagesCamera, RunnerManager* runner)
{
    // The camera is made first, as the handler takes it in its constructor. The hub must exist
    // already.
    Hub().camHandler = stagesCamera.Add<CameraHandler>(stagesCamera.Add<Camera>());
    Object::Create("IniterHome").Add<IniterHome>().runner = runner;
}

} // namespace torvask
