// An avatar (a gender and four item names) and the catalogue items it is drawn from.
#pragma once

#include "data/Enums.h"

#include <string>
#include <vector>

namespace torvask {

struct AvatarData {
    AvatarGender avatarGender = AvatarGender::Male;
    std::string avatarHead;
    std::string avatarBody;
    std::string avatarLeg;
    std::string avatarAccessories;

    bool operator==(const AvatarData&) const = default;
};

struct AvatarPart {
    std::string PartTexture; // image path
    AvatarLayer PartLayered = AvatarLayer::Normal;
};

struct AvatarProfileItem {
    std::string ItemIcon; // image path
    std::string itemName;
    bool itemOpen = true;
    AvatarType itemType = AvatarType::Head;
    AvatarGender itemGender = AvatarGender::Male;
    std::vector<AvatarPart> itemPart;
};

} // namespace torvask
