/*
 * Fills environments from content nodes and hands them out by name from one library, beside a
 * single changeable one that is active. Reading an environment takes its fog and sky first, then
 * its light and reflection. Nearly all keys are optional, so a file can leave out what it does not
 * set.
 */
#include "engine/render/Environment.h"

#include "engine/render/Library.h"
#include "engine/render/Material.h"

namespace torvask {
namespace {

const Library<Environment> environments("environments");

void ReadLight(const ContentNode& node, Environment& environment)
{
    node.Optional("skyLight", environment.skyLight);
    node.Optional("groundLight", environment.groundLight);
    node.Optional("keyLight", environment.keyLight);
    node.Optional("keyDirection", environment.keyDirection);
    node.Optional("leftRim", environment.leftRim);
    node.Optional("rightRim", environment.rightRim);
    // The node names a file to load, not a value to copy, hence Find. Without the key the pointer
    // stays as it was, null by default.
    if (const auto file = node.Find("reflection"))
        environment.reflection = ReadWorldTexture(*file);
    node.Optional("reflectionStrength", environment.reflectionStrength);
    node.Optional("reflectionLength", environment.reflectionLength);
}

} // namespace

Environment& Environment::Active()
{
    // Copied from the library on the first call, so assigning to it later leaves the named "night"
    // unchanged.
    static Environment active = Named("night");
    return active;
}

const Environment& Environment::Named(std::string_view name)
{
    return *environments.Find(name);
}

void Read(const ContentNode& node, Skyline& skyline)
{
    // The one key here that is not read as optional, and it comes first because the sampling below
    // is set on the loaded texture.
    skyline.texture = ReadWorldTexture(node["texture"]);
    // The sky reads only the full-size picture, for the skyline always lies at the horizon's distance.
    skyline.texture->sampling.mipmaps = false;
    node.Optional("repeats", skyline.repeats);
    node.Optional("top", skyline.top);
    node.Optional("bottom", skyline.bottom);
    node.Optional("color", skyline.color);
}

void Read(const ContentNode& node, Environment& environment)
{
    node.Optional("fogColor", environment.fogColor);
    node.Optional("fogStart", environment.fogStart);
    node.Optional("fogEnd", environment.fogEnd);
    node.Optional("heightFog", environment.heightFog);
    node.Optional("heightFogTop", environment.heightFogTop);
    node.Optional("heightFogNear", environment.heightFogNear);
    node.Optional("zenith", environment.zenith);
    node.Optional("horizon", environment.horizon);
    node.Optional("glow", environment.glow);
    node.Optional("glowHeight", environment.glowHeight);
    node.Optional("stars", environment.stars);
    node.Optional("skyline", environment.skyline);
    ReadLight(node, environment);
}

} // namespace torvask
