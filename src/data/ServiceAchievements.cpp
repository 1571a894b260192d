/*
 * Looks up achievement names in one constant table and derives the service's ids from them. A
 * row's position is its key: `selected` takes it as a plain index and `MemberName` as the
 * enumerator's value, while `AchievementId` builds on `MemberName`.
 */
#include "data/ServiceAchievements.h"

#include <array>
#include <cctype>

namespace torvask {
namespace {

struct Names {
    std::string_view member;
    std::string_view shown;
};

// The rows must stand in the order of `AchievementName`. A row out of place still compiles but
// gives an achievement another's name and id, and a missing row leaves an empty one at the end.
constexpr std::array<Names, 20> names = {{
    {"Achievement_Car_Lover", "Car Lover"},
    {"Achievement_Unlimited_Power", "Unlimited Power"},
    {"Achievement_I_Feel_the_Need", "I Feel the Need"},
    {"Achievement_Spoiler_Alert", "Spoiler Alert"},
    {"Achievement_Madman", "Madman"},
    {"Achievement_Drift_Ninja", "Drift Ninja"},
    {"Achievement_Maxed_Out", "Maxed Out"},
    {"Achievement_Stay_On_Target", "Stay On Target"},
    {"Achievement_Eat_My_Dust", "Eat My Dust"},
    {"Achievement_Pimp_My_Car", "Pimp My Car"},
    {"Achievement_Hail_To_The_King", "Hail To The King"},
    {"Achievement_Dunkey_King", "Dunkey King"},
    {"Achievement_First_Time_Buyer", "First Time Buyer"},
    {"Achievement_Youre_the_Boss", "You're the Boss"},
    {"Achievement_Whats_Safety", "What's Safety?"},
    {"Achievement_All_Your_Race_Are_Belong_To_Us_2_0", "All Your Race Are Belong To Us 2.0"},
    {"Achievement_Fast_and_Clean", "Fast and Clean"},
    {"Achievement_Motorhead", "Motorhead"},
    {"Achievement_Champ", "Champ"},
    {"Achievement_Daredevil", "Daredevil"},
}};

} // namespace

namespace GameServicesConstant {

std::string_view selected(int index)
{
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)].shown : "";
}

std::string_view MemberName(AchievementName name)
{
    // A value outside the table throws here, whereas `selected` answers with empty text.
    return names.at(static_cast<std::size_t>(name)).member;
}

// The build's ids follow the members' names in lower case, without the point of "2.0".
std::string AchievementId(AchievementName name)
{
    std::string id;
    for (const char letter : MemberName(name))
        id += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // Only the last "_2_0" is replaced, so an id ending in "us_2_0" ends in "us_20"; the 4 is the
    // length of the replaced part.
    if (const std::size_t version = id.rfind("_2_0"); version != std::string::npos)
        id.replace(version, 4, "_20");
    return id;
}

} // namespace GameServicesConstant

} // namespace torvask
