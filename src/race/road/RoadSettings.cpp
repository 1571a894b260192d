/*
 * Fills the road's settings from content and rejects lists that RoadSpawner could not lay. The
 * overload for RoadSettings picks the kind of road first and then reads either `chunks` or the
 * themes, so just one of the two is filled. Plain numbers and switches follow, the same for both
 * kinds.
 */
#include "race/road/RoadSettings.h"

#include "engine/content/Content.h"

namespace torvask {
namespace {

std::vector<std::string> ReadPieces(const ContentNode& node)
{
    std::vector<std::string> pieces;
    for (const ContentNode& item : node.Items())
        pieces.push_back(item.AsFile());
    if (pieces.empty())
        node.Fail("needs at least one piece");
    return pieces;
}

void ReadThemes(const ContentNode& node, RoadSettings& settings)
{
    node.Required("straights", settings.themes[0]);
    node.Optional("tunnels", settings.themes[1]);
    node.Optional("bridges", settings.themes[2]);
    node.Optional("downtown", settings.themes[3]);
    // RoadSpawner counts the filled themes and draws an index below that count, so a gap would let
    // it draw an empty theme. With straights and bridges alone the count is 2, and index 1 would
    // be the absent tunnels.
    for (std::size_t theme = 1; theme < settings.themes.size(); ++theme)
        if (settings.themes[theme - 1].pieces.empty() && !settings.themes[theme].pieces.empty())
            node.Fail("themes are filled in order: straights, tunnels, bridges, downtown");
}

} // namespace

void Read(const ContentNode& node, BendSettings& settings)
{
    node.Optional("useCurvedVertical", settings.useCurvedVertical);
    node.Optional("minV", settings.minV);
    node.Optional("maxV", settings.maxV);
    node.Optional("lerpSpeed", settings.lerpSpeed);
    node.Optional("strength", settings.strength);
}

void Read(const ContentNode& node, RoadTheme& theme)
{
    theme.pieces = ReadPieces(node["pieces"]);
    theme.enter = node["enter"].AsFile();
    theme.exit = node["exit"].AsFile();
}

void Read(const ContentNode& node, RoadSettings& settings)
{
    settings.roadSpawnerType = node["type"].AsEnum<RoadSpawnerType>({"Chunk", "Variation"});
    if (settings.roadSpawnerType == RoadSpawnerType::Chunk)
        settings.chunks = ReadPieces(node["chunks"]);
    else
        ReadThemes(node, settings);
    // Content must spell this key and `roadAmmount` exactly as the strings here do, so a change of
    // spelling has to be made on both sides.
    node.Optional("lenght", settings.lenght);
    node.Optional("roadAmmount", settings.roadAmmount);
    node.Optional("safeZone", settings.safeZone);
    node.Required("roadWidth", settings.roadWidth);
    node.Required("minDistance", settings.minDistance);
    node.Required("maxDistance", settings.maxDistance);
    node.Optional("minInterval", settings.minInterval);
    node.Optional("maxInterval", settings.maxInterval);
    node.Optional("delaySpawn", settings.delaySpawn);
    node.Optional("usingPoolingSystem", settings.usingPoolingSystem);
    node.Optional("maxPoolVariant", settings.maxPoolVariant);
    node.Optional("debug", settings.debug);
    node.Optional("debugDelay", settings.debugDelay);
#ifdef NDEBUG
    // Must come after `debug` is read, or content could turn it back on. RoadSpawner uses the flag
    // to log themes and to set the wait for a supply drop.
    settings.debug = false;
#endif
}

} // namespace torvask
