// The hub's state enumerations.
#pragma once

#include "data/EnumNames.h"

namespace torvask {

enum class GameState { Pause, Playing };
enum class RaceState { OnHold, RaceBegin, RaceEnd, Lose, Win, Tutorial };
enum class RaceResult { Win, Lose, None };
/// Whether the return to the world map carries a race reward.
enum class RewardRaceState { Reward, None };
/// Whether the race road keeps bending, or straightens.
enum class CurvedHandlerState { Generate, Idle };

/// The screens. What each shows is in content/data/shell/panels.json.
enum class MenuState {
    Policy,
    WaitOnStart,
    Start,
    Menu,
    VehicleSelect,
    GarageCustomization,
    Shop,
    Settings,
    Profile,
    GameOver,
    Playing,
    Pause,
    WaitOnPlaying,
    Reload,
    StageSelect,
    ShowReward,
    Gacha,
    TutorialMechanic,
    Rotater,
    Exit,
    DailyReward,
    LootRewardRace,
    Inventory,
    Ads,
    SupplyDrop,
    TaskAchievement,
    DailyRun,
    DriftRun,
    TutorialPrompt,
    Tutorial,
    Finish,
    RewardMisc,
    RewardAds,
    RewardMiscTaskAchievement,
    SocialAvatar,
    SocialFriendlist,
    AvatarCreation,
    SocialProfile,
    SocialGarage,
    RacePhotoMode,
    NewsletterReedemCode,
    ReedemCode,
    PopUpOffers,
};

NameList MemberNames(MenuState);
NameList MemberNames(RaceState);

} // namespace torvask
