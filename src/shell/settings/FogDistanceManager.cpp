/*
 * Reads a list of surroundings by menu state and makes the matching one active on request.
 */
#include "shell/settings/FogDistanceManager.h"

#include "data/EnumContent.h"
#include "engine/render/Environment.h"

namespace torvask::FogDistanceManager {
namespace {

struct Fog {
    MenuState state = MenuState::Start;
    Environment surroundings;
};

void Read(const ContentNode& node, Fog& fog)
{
    node.Required("state", fog.state);
    // The named environment has to come first, as it replaces the whole value; the optional fields
    // then override its fog one by one.
    fog.surroundings = Environment::Named(node.Get<std::string>("skybox"));
    node.Optional("startDistance", fog.surroundings.fogStart);
    node.Optional("endDistance", fog.surroundings.fogEnd);
    node.Optional("color", fog.surroundings.fogColor);
}

const Tuning<std::vector<Fog>> fogList("data/shell/fog.json");

} // namespace

void ToggleFog(MenuState state)
{
    const auto fog = std::ranges::find(*fogList, state, &Fog::state);
    // Menu is left out even if listed, and a state without an entry keeps the surroundings already
    // active.
    if (state != MenuState::Menu && fog != fogList->end())
        Environment::Active() = fog->surroundings;
}

} // namespace torvask::FogDistanceManager
