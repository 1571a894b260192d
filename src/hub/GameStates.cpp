/*
 * Supplies the text names of the menu and race states. Each overload returns a fixed table in the
 * order of its enumerators, so the tables and the enumerations in the header must change together.
 */
#include "hub/GameStates.h"

#include <iterator>

namespace torvask {

// The argument's value is unused; its type picks the table. MenuState::Shop is 6, for example, and
// names[6] is "Shop". The assertion below compares only the count with the last enumerator, so two
// swapped names would still compile.
NameList MemberNames(MenuState)
{
    // clang-format off
    static constexpr std::string_view names[] = {
        "Policy", "WaitOnStart", "Start", "Menu", "VehicleSelect", "GarageCustomization", "Shop", "Settings",
        "Profile", "GameOver", "Playing", "Pause", "WaitOnPlaying", "Reload", "StageSelect", "ShowReward", "Gacha",
        "TutorialMechanic", "Rotater", "Exit", "DailyReward", "LootRewardRace", "Inventory", "Ads", "SupplyDrop",
        "TaskAchievement", "DailyRun", "DriftRun", "TutorialPrompt", "Tutorial", "Finish", "RewardMisc", "RewardAds",
        "RewardMiscTaskAchievement", "SocialAvatar", "SocialFriendlist", "AvatarCreation", "SocialProfile",
        "SocialGarage", "RacePhotoMode", "NewsletterReedemCode", "ReedemCode", "PopUpOffers",
    };
    // clang-format on
    static_assert(std::size(names) == static_cast<std::size_t>(MenuState::PopUpOffers) + 1);
    // The array is static, so a list that merely views it stays valid after the return.
    return names;
}

NameList MemberNames(RaceState)
{
    // No assertion guards this table: a new RaceState needs its name added at the same place. Win
    // is 4, and names[4] is "Win".
    static constexpr std::string_view names[] = {"OnHold", "RaceBegin", "RaceEnd", "Lose", "Win", "Tutorial"};
    return names;
}

} // namespace torvask
