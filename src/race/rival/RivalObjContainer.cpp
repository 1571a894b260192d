#include "race/rival/RivalObjContainer.h"

#include "data/Catalogue.h"
#include "engine/content/Content.h"

namespace torvask {
namespace {

void ReadStats(const ContentNode& node, RivalCarData& data)
{
    node.Required("topSpeed", data.topSpeed);
    node.Required("acceleration", data.acceleration);
    node.Required("brakeDuration", data.brakeDuration);
    node.Required("nitroDuration", data.nitroDuration);
    node.Required("nitroAccelPlusTime", data.nitroAccelPlusTime);
}

RivalTemplate ReadRival(const ContentNode& node)
{
    RivalTemplate rival;
    if (const auto boss = node.Find("boss")) {
        rival.carType = RivalCarType::Boss;
        rival.bossData = &Catalogue::Get().BossAt(*boss);
        rival.name = rival.bossData->bossName;
    } else {
        node.Required("name", rival.name);
    }
    rival.carId = Catalogue::Get().CarAt(node["car"]).carId;
    node.Required("kit", rival.kit);
    node.Required("livery", rival.livery);
    if (const auto type = node.Find("type"))
        rival.type = type->AsEnum<RivalType>({"AIPreset", "Progressive", "Asynchronous"});
    if (rival.type != RivalType::Progressive)
        ReadStats(node["stats"], rival.data);
    return rival;
}

} // namespace

RivalObjContainer::RivalObjContainer()
{
    Content::ReadJson("data/race/rivals.json", [this](const ContentNode& root) {
        for (const ContentNode& node : root["rivals"].Items())
            rivalObjCar.push_back(ReadRival(node));
        for (const ContentNode& node : root["bosses"].Items())
            bossesCar.push_back(ReadRival(node));
    });
}

} // namespace torvask
