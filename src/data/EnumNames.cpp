/*
 * Keeps one constant table of spellings per enumeration, and position is the only link between a
 * name and its member. NameOf uses the member's number as an index into the table, while
 * MemberNamed scans the table and casts the index of the match back to the enumeration. Each table
 * must therefore follow the order in Enums.h, and a member appended there needs its name appended
 * here. The functions keep no state and ignore the value of their argument.
 */
#include "data/EnumNames.h"

namespace torvask {

NameList MemberNames(UnlockType)
{
    // Static because NameList is only a view: an ordinary local array would be gone before the
    // caller could read the names. The same holds for the tables below.
    static constexpr std::string_view names[] = {"Credit", "Blitz", "Key", "Blueprint", "None"};
    return names;
}

NameList MemberNames(Rarity)
{
    // Epic is 0 here but 2 in LootBoxType and SupplyDropType, so convert between them by name and
    // not by number.
    static constexpr std::string_view names[] = {"Epic", "Rare", "Common"};
    return names;
}

NameList MemberNames(Bag)
{
    // Blueprint is 1 here and 3 in UnlockType, though Key is 2 in both.
    static constexpr std::string_view names[] = {"Parts", "Blueprint", "Key"};
    return names;
}

NameList MemberNames(PartTypes)
{
    static constexpr std::string_view names[] = {"Performance", "Visual", "Misc"};
    return names;
}

NameList MemberNames(LootBoxType)
{
    static constexpr std::string_view names[] = {"Common", "Rare", "Epic", "None"};
    return names;
}

NameList MemberNames(RewardType)
{
    static constexpr std::string_view names[] = {"Credit", "Blitz", "SupplyDrop", "CustomBox"};
    return names;
}

NameList MemberNames(Chance)
{
    static constexpr std::string_view names[] = {"Low", "Medium", "High", "None"};
    return names;
}

NameList MemberNames(SupplyDropType)
{
    static constexpr std::string_view names[] = {"Common", "Rare", "Epic", "None"};
    return names;
}

NameList MemberNames(SupplyDropState)
{
    static constexpr std::string_view names[] = {"Empty", "Occupied", "Wait", "Unlocked"};
    return names;
}

NameList MemberNames(SupplyDropSlotState)
{
    static constexpr std::string_view names[] = {"Unlocked", "Locked"};
    return names;
}

NameList MemberNames(UnlockLiveryType)
{
    static constexpr std::string_view names[] = {"Base", "Buy", "BeatBoss", "OffersPack", "None"};
    return names;
}

NameList MemberNames(VisualKitTier)
{
    static constexpr std::string_view names[] = {"Stock", "Street", "TimeAttack", "Kaido", "LeMans", "Diablo"};
    return names;
}

NameList MemberNames(RaceType)
{
    // None is 9. A member added later goes after it, as 10, because moving None would change the
    // meaning of saved numbers.
    static constexpr std::string_view names[] = {"Duel",     "Outrun",   "Touge",      "FreeStyle", "Endless",
                                                 "Tutorial", "BossRace", "HotPursuit", "Downhill",  "None"};
    return names;
}

NameList MemberNames(RaceBossType)
{
    // Touge is 0 and Duel is 1 here, while RaceType has Duel as 0 and Touge as 2.
    static constexpr std::string_view names[] = {"Touge", "Duel"};
    return names;
}

NameList MemberNames(RacePointType)
{
    static constexpr std::string_view names[] = {"DailyRun", "DriftRun", "Underground"};
    return names;
}

NameList MemberNames(Difficulty)
{
    static constexpr std::string_view names[] = {"Easy", "Medium", "Hard"};
    return names;
}

NameList MemberNames(DistrictState)
{
    static constexpr std::string_view names[] = {"BossRace",      "WinBossRace",    "Idle",         "Clash",
                                                 "ClaimBackZone", "UnlockBossRace", "AlertBossZone"};
    return names;
}

NameList MemberNames(Gangs)
{
    // A name left out shifts all those after it. Without "Player", number 4 would read as
    // "MatsunagaClan", and None, number 13, would get an empty name from NameOf.
    static constexpr std::string_view names[] = {
        "PG21St",       "RedFangs",  "Hayabusa",  "NightStalkers", "Player", "MatsunagaClan", "SakawaBoys",
        "DiamondSnake", "BlackJack", "NightRaid", "Shadow",        "Raijin", "Elites",        "None"};
    return names;
}

NameList MemberNames(AvatarType)
{
    static constexpr std::string_view names[] = {"Head", "Body", "Leg", "Accessories"};
    return names;
}

NameList MemberNames(AvatarGender)
{
    // GlobalUserData::streetCredTitle looks up the record's gender text in this table, so a
    // changed spelling would leave players without a title.
    static constexpr std::string_view names[] = {"Male", "Female"};
    return names;
}

NameList MemberNames(AvatarLayer)
{
    static constexpr std::string_view names[] = {"MostBehind", "Behind", "Normal", "Front", "MostFront"};
    return names;
}

NameList MemberNames(AchievementState)
{
    static constexpr std::string_view names[] = {"Uncompleted", "Completed", "Claimed"};
    return names;
}

NameList MemberNames(TutorialType)
{
    // None comes first here, so it is the value-initialised member. Matching is exact, capitals
    // included: this table has "Freestyle" where RaceType has "FreeStyle".
    static constexpr std::string_view names[] = {"None",    "Mechanic", "MainMenu",   "Shop",      "Garage",
                                                 "Profile", "Worldmap", "BasicHUD",   "Freestyle", "Outrun",
                                                 "Duel",    "Touge",    "HotPursuit", "Traffic"};
    return names;
}

NameList MemberNames(Unit)
{
    static constexpr std::string_view names[] = {"Metric", "Imperial"};
    return names;
}

NameList MemberNames(ControllerType)
{
    static constexpr std::string_view names[] = {"Touch", "Tilt", "Tap", "Gestures"};
    return names;
}

NameList MemberNames(GraphicTier)
{
    static constexpr std::string_view names[] = {"Low", "Medium", "High", "Ultra"};
    return names;
}

NameList MemberNames(CameraType)
{
    static constexpr std::string_view names[] = {"Static", "Dynamic"};
    return names;
}

NameList MemberNames(AvailableLanguages)
{
    // GlobalUserData::language matches the current language's name against these spellings and
    // falls back to English when none fits.
    static constexpr std::string_view names[] = {
        "English", "Indonesian", "Portuguese", "Spanish", "Chinese_simplified", "Japanese", "Russian"};
    return names;
}

} // namespace torvask
