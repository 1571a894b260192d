// The row of slots in which supply drops wait to be opened.
#pragma once

#include "data/Enums.h"
#include "engine/scene/Component.h"

namespace torvask {

struct User;

class SupplyDropManager : public Component {
public:
    explicit SupplyDropManager(User& record) : user(record) {}

    /// Puts the drop in the first empty slot. False when it is discarded: there is none, or that slot is locked.
    bool AddSupplyDrop(SupplyDropType type);

private:
    User& user;
};

} // namespace torvask
