// The enumerations that the player record and the content share.
// Saves hold their numbers, so members are only ever appended.
#pragma once

namespace torvask {

// Items and prices
enum class UnlockType { Credit, Blitz, Key, Blueprint, None };
enum class Rarity { Epic, Rare, Common };
enum class Bag { Parts, Blueprint, Key };
enum class PartTypes { Performance, Visual, Misc };
enum class LootBoxType { Common, Rare, Epic, None };
/// What a prize on the road, a news item or a redeem code gives: a loot box is opened at once.
enum class RewardType { Credit, Blitz, SupplyDrop, CustomBox };
enum class Chance { Low, Medium, High, None };
enum class SupplyDropType { Common, Rare, Epic, None };
enum class SupplyDropState { Empty, Occupied, Wait, Unlocked };
enum class SupplyDropSlotState { Unlocked, Locked };
enum class UnlockLiveryType { Base, Buy, BeatBoss, OffersPack, None };
enum class VisualKitTier { Stock, Street, TimeAttack, Kaido, LeMans, Diablo };

// Races and the map
enum class RaceType { Duel, Outrun, Touge, FreeStyle, Endless, Tutorial, BossRace, HotPursuit, Downhill, None };
enum class RaceBossType { Touge, Duel };
enum class RacePointType { DailyRun, DriftRun, Underground };
enum class Difficulty { Easy, Medium, Hard };
enum class DistrictState { BossRace, WinBossRace, Idle, Clash, ClaimBackZone, UnlockBossRace, AlertBossZone };
enum class Gangs {
    PG21St,
    RedFangs,
    Hayabusa,
    NightStalkers,
    Player,
    MatsunagaClan,
    SakawaBoys,
    DiamondSnake,
    BlackJack,
    NightRaid,
    Shadow,
    Raijin,
    Elites,
    None
};

// The player
enum class AvatarType { Head, Body, Leg, Accessories };
enum class AvatarGender { Male, Female };
enum class AvatarLayer { MostBehind, Behind, Normal, Front, MostFront };
enum class AchievementState { Uncompleted, Completed, Claimed };
enum class TutorialType {
    None,
    Mechanic,
    MainMenu,
    Shop,
    Garage,
    Profile,
    Worldmap,
    BasicHUD,
    Freestyle,
    Outrun,
    Duel,
    Touge,
    HotPursuit,
    Traffic
};

// Settings
enum class Unit { Metric, Imperial };
enum class ControllerType { Touch, Tilt, Tap, Gestures };
enum class GraphicTier { Low, Medium, High, Ultra };
enum class CameraType { Static, Dynamic };
enum class AvailableLanguages { English, Indonesian, Portuguese, Spanish, Chinese_simplified, Japanese, Russian };

} // namespace torvask
