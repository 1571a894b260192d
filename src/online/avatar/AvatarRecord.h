// Plain functions over an avatar's record: its part of a type, its form in an online profile, and random ones.
#pragma once

#include "data/AvatarData.h"

#include <optional>
#include <string_view>

namespace torvask {

/// The name of the item worn as that type; `Avatar` is an AvatarData, const or not.
template <class Avatar>
auto& PartOf(Avatar& avatar, AvatarType type)
{
    switch (type) {
    case AvatarType::Head: return avatar.avatarHead;
    case AvatarType::Body: return avatar.avatarBody;
    case AvatarType::Leg: return avatar.avatarLeg;
    case AvatarType::Accessories: break;
    }
    return avatar.avatarAccessories;
}

/// A part that was never chosen is written as null.
std::string AvatarToJson(const AvatarData& avatar);
/// Empty for a profile that has no avatar, or none that can be read.
std::optional<AvatarData> AvatarFromJson(std::string_view text);

/// Of either gender, with no part chosen.
AvatarData RandomBareAvatar();

namespace RandomGenerateName {

/// Up to 14 letters and digits, perhaps in groups. It can be empty.
std::string GenerateName();

} // namespace RandomGenerateName

} // namespace torvask
