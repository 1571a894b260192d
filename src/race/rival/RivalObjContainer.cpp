/*
 * Loads the rivals and bosses from rivals.json when the container is constructed. The three
 * difficulty presets are read first, because ReadRival copies them into each template, and both
 * lists keep the order of the file.
 */
#include "race/rival/RivalObjContainer.h"

#include "data/Catalogue.h"
#include "engine/content/Content.h"

namespace torvask {
namespace {

RivalCarData ReadStats(const ContentNode& node)
{
    RivalCarData data;
    node.Required("topSpeed", data.topSpeed);
    node.Required("acceleration", data.acceleration);
    node.Required("brakeDuration", data.brakeDuration);
    node.Required("nitroDuration", data.nitroDuration);
    node.Required("nitroAccelPlusTime", data.nitroAccelPlusTime);
    return data;
}

RivalTemplate ReadRival(const ContentNode& node, const RivalPresets& presets)
{
    RivalTemplate rival;
    // The template points at the catalogue's entry and does not own it.
    if (const auto boss = node.Find("boss"))
        rival.bossData = &Catalogue::Get().BossAt(*boss);
    rival.carId = Catalogue::Get().CarAt(node["car"]).carId;
    node.Required("kit", rival.kit);
    node.Required("livery", rival.livery);
    // The names stand in the order of RivalType's enumerators, so change both together.
    rival.type = node["type"].AsEnum<RivalType>({"AIPreset", "Progressive", "Asynchronous"});
    rival.data = presets;
    // Its own statistics go into all three slots, so a lookup by difficulty finds the same numbers
    // whichever level the race has.
    if (rival.type == RivalType::Asynchronous)
        rival.data.fill(ReadStats(node["stats"]));
    return rival;
}

} // namespace

RivalObjContainer::RivalObjContainer()
{
    Content::ReadJson("data/race/rivals.json", [this](const ContentNode& root) {
        const ContentNode levels = root["presets"];
        const RivalPresets presets{ReadStats(levels["Easy"]), ReadStats(levels["Medium"]), ReadStats(levels["Hard"])};
        for (const ContentNode& node : root["rivals"].Items())
            rivalObjCar.push_back(ReadRival(node, presets));
        for (const ContentNode& node : root["bosses"].Items())
            bossesCar.push_back(ReadRival(node, presets));
    });
}

} // namespace torvask
