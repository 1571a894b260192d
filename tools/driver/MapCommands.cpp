// The requests about the world map's races.
#include "data/EnumNames.h"
#include "data/HarluneConstantVariable.h"
#include "driver/Driver.h"
#include "economy/loot/LootRewardRaceViewer.h"
#include "engine/scene/Scenes.h"
#include "hub/GameManager.h"
#include "shell/tutorial/TutorialManager.h"
#include "worldmap/WorldMapHandler.h"

namespace torvask {
namespace {

WorldMapHandler& Map(const Driver& driver)
{
    driver.RequireRunning();
    if (!GameManager::instance)
        throw Refusal("the home scene has not loaded yet");
    return *GameManager::instance->worldMap;
}

} // namespace

Json Commands::Points(Driver& driver, const Json&)
{
    const WorldMapHandler& map = Map(driver);
    Json points = Json::array();
    for (const RacePoints* point : map.racePointContainer) {
        const DisctrictData& district =
            map.districtContainer[static_cast<std::size_t>(point->districtIndex)].districtData;
        points.push_back({{"id", point->id},
                          {"district", district.disctricId},
                          {"type", NameOf(point->type())},
                          {"difficulty", NameOf(point->data.difficulty)},
                          {"scene", point->data.sceneName}});
    }
    return {{"points", points}};
}

Json Commands::StartRace(Driver& driver, const Json& request)
{
    WorldMapHandler& map = Map(driver);
    const std::string id = request.at("point");
    RacePoints* point = map.FindRacePoint(id);
    if (!point)
        throw Refusal("there is no race point " + id);
    if (Scenes::Active() != HarluneConstantVariable::homeScreen)
        throw Refusal("races start from the home scene");
    if (GameManager::instance->backToStageSelect || !GameManager::instance->allowPanCam ||
        GameManager::instance->lootRaceViewer->isOpen)
        throw Refusal("the map is still showing the last race's outcome");
    map.CheckPresent();
    if (!map.CanRace(*point))
        throw Refusal(id + " is locked");
    GameManager::instance->tutorialManager->EndTutorial();
    map.Select(*point);
    map.Race();
    return {};
}

} // namespace torvask
