/*
 * Turns a gang into its name or logo path and tells which gangs stay out of clashes, partly by
 * enum order, so reordering the enum changes the answers.
 */
#include "worldmap/career/GangNames.h"

#include "data/EnumNames.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace torvask {

std::string_view AttackerName(Gangs gang)
{
    static constexpr std::array<std::string_view, 13> names{
        "PG21St",        "Red Fangs", "Hayabusa",   "Night Stalkers", "",       "Matsunaga Clan", "Sakawa Boys",
        "Diamond Snake", "Blackjack", "Night Raid", "Shadow",         "Raijin", "Elites"};
    const auto index = static_cast<std::size_t>(gang);
    // A value past the end of the table gives an empty name.
    return index < names.size() ? names[index] : "";
}

std::string_view HolderName(Gangs gang)
{
    switch (gang) {
    case Gangs::NightStalkers: return "NightStalkers";
    case Gangs::None: return "other gang";
    default: return AttackerName(gang);
    }
}

bool GangExclude(Gangs gang)
{
    // Goes by order: a gang added to the enum after `NightRaid` is excluded too.
    return gang == Gangs::Player || gang >= Gangs::NightRaid;
}

std::string GangLogo(Gangs gang)
{
    std::string name(NameOf(gang));
    // Taken as unsigned because `tolower` is undefined for most negative values.
    std::ranges::transform(name, name.begin(),
                           [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return "images/worldmap/gangs/" + name + ".png";
}

} // namespace torvask
