/*
 * Reads the prop library from its JSON data, looks props up by id and prices them by unlock type.
 */
#include "garage/props/BuildingSO.h"

#include "data/EnumContent.h"
#include "engine/content/Content.h"

#include <algorithm>

namespace torvask {

void Read(const ContentNode& node, BuildingSO& prop)
{
    node.Required("objectId", prop.objectId);
    node.Required("objectName", prop.objectName);
    prop.icon = node["icon"].AsFile();
    prop.model = node["model"].AsFile();
    node.Required("unlockType", prop.unlockType);
    node.Optional("creditCost", prop.creditCost);
    node.Optional("blitzCost", prop.blitzCost);
    node.Required("buildTime", prop.buildTime);
}

void Read(const ContentNode& node, PropLibrary& library)
{
    node.Required("props", library.props);
}

namespace {
const Tuning<PropLibrary> library("data/garage/props.json");
}

const PropLibrary& PropLibrary::Get()
{
    return *library;
}

const BuildingSO* PropLibrary::Find(std::string_view objectId) const
{
    // A linear search that returns the first match; the pointer refers into this library's own
    // vector.
    const auto found = std::ranges::find(props, objectId, &BuildingSO::objectId);
    return found == props.end() ? nullptr : &*found;
}

int BuildingSO::Price(const Pricing& pricing) const
{
    // A Blitz prop with creditCost 500 and blitzCost 20 passes 20 to the pricing; types other than
    // Credit and Blitz pass 0.
    return pricing.Of(unlockType == UnlockType::Credit ? creditCost : unlockType == UnlockType::Blitz ? blitzCost : 0);
}

} // namespace torvask
