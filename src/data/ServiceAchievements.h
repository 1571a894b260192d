// The outside game service's achievements, which each achievement of the game stands for, and their names: as
// content names them, as the service shows them, and the service's ids.
#pragma once

#include <string>
#include <string_view>

namespace torvask {

/// The game service's achievements, which each achievement of the game stands for.
enum class AchievementName {
    Achievement_Car_Lover,
    Achievement_Unlimited_Power,
    Achievement_I_Feel_the_Need,
    Achievement_Spoiler_Alert,
    Achievement_Madman,
    Achievement_Drift_Ninja,
    Achievement_Maxed_Out,
    Achievement_Stay_On_Target,
    Achievement_Eat_My_Dust,
    Achievement_Pimp_My_Car,
    Achievement_Hail_To_The_King,
    Achievement_Dunkey_King,
    Achievement_First_Time_Buyer,
    Achievement_Youre_the_Boss,
    Achievement_Whats_Safety,
    Achievement_All_Your_Race_Are_Belong_To_Us_2_0,
    Achievement_Fast_and_Clean,
    Achievement_Motorhead,
    Achievement_Champ,
    Achievement_Daredevil,
};

namespace GameServicesConstant {

/// "Car Lover" for 0 ... "Daredevil" for 19; empty for any other.
std::string_view selected(int index);
/// The member's name, as content names it.
std::string_view MemberName(AchievementName name);
/// The service's id of the achievement: "achievement_car_lover".
std::string AchievementId(AchievementName name);

} // namespace GameServicesConstant

} // namespace torvask
