// What the player has bought in the device's store.
#pragma once

#include "engine/scene/Component.h"

#include <set>
#include <string>

namespace torvask {

class IAPManager : public Component {
public:
    static constexpr const char* vipProduct = "vip.member";

    /// The ids of the products that are kept for good. Empty while no store is connected.
    std::set<std::string> purchases;

    bool VIP_Pass() const { return purchases.contains(vipProduct); }
};

} // namespace torvask
