// A prop that the player buys in the item shop and places in the garage.
#pragma once

#include "data/CarParts.h"
#include "data/LocalizedString.h"

#include <vector>

namespace torvask {

struct BuildingSO {
    std::string objectId;
    LocalizedString objectName;
    std::string icon;
    UnlockType unlockType = UnlockType::Credit;
    int creditCost = 0;
    int blitzCost = 0;
    /// Under content/: "models/garage/props/prop_sofa.glb".
    std::string model;
    /// Seconds of the network clock that a placed prop takes to finish.
    float buildTime = 0;

    /// Credit or blitz by its unlock type, through the player's discounts; a prop of any other unlock type is free.
    int Price(const Pricing& pricing) const;
};

/// content/data/garage/props.json: every prop, in the order of the library and of the shop.
struct PropLibrary {
    static const PropLibrary& Get();

    std::vector<BuildingSO> props;

    /// Null for an id that names no prop.
    const BuildingSO* Find(std::string_view objectId) const;
};

} // namespace torvask
