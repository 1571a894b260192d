// The member names of the shared enumerations, as content files spell them and screens show them.
#pragma once

#include "data/Enums.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace torvask {

using NameList = std::span<const std::string_view>;

// The names of all the members, in order; the argument only picks the enumeration.
NameList MemberNames(UnlockType);
NameList MemberNames(Rarity);
NameList MemberNames(Bag);
NameList MemberNames(PartTypes);
NameList MemberNames(LootBoxType);
NameList MemberNames(RewardType);
NameList MemberNames(Chance);
NameList MemberNames(SupplyDropType);
NameList MemberNames(SupplyDropState);
NameList MemberNames(SupplyDropSlotState);
NameList MemberNames(UnlockLiveryType);
NameList MemberNames(VisualKitTier);
NameList MemberNames(RaceType);
NameList MemberNames(RaceBossType);
NameList MemberNames(RacePointType);
NameList MemberNames(Difficulty);
NameList MemberNames(DistrictState);
NameList MemberNames(Gangs);
NameList MemberNames(AvatarType);
NameList MemberNames(AvatarGender);
NameList MemberNames(AvatarLayer);
NameList MemberNames(AchievementState);
NameList MemberNames(TutorialType);
NameList MemberNames(Unit);
NameList MemberNames(ControllerType);
NameList MemberNames(GraphicTier);
NameList MemberNames(CameraType);
NameList MemberNames(AvailableLanguages);

// Empty for a number that is no member.
template <class Enum>
std::string_view NameOf(Enum value)
{
    const NameList names = MemberNames(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view{};
}

template <class Enum>
std::optional<Enum> MemberNamed(std::string_view name)
{
    const NameList names = MemberNames(Enum{});
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == name) {
            return static_cast<Enum>(index);
        }
    }
    return std::nullopt;
}

} // namespace torvask
