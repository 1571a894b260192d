// The hub's references to the manager of every feature. src/app fills them in.
#pragma once

#include "engine/core/Handle.h"

namespace torvask {

// Gathers the handles through which the features reach one another's managers by way of the hub.
// The classes are only declared here, so including this header does not pull in every feature;
// code that follows a handle includes that manager's own header, as SaveWatcher does for the
// panels and the notifications. The struct has no logic of its own. Its groups differ in when they
// are filled: the home scene's handles are empty during a race, and the race scene's outside one,
// so code that runs in both must test them first.
class AchievementManager;
class AchievementUnlockHandler;
class AdsManager;
class AdsRewardManager;
class BackendManager;
class BGMManager;
class CameraHandler;
class CameraManager;
class CameraShakeHandler;
class CatalogShop;
class ComboDriftManager;
class CountdownResume;
class CurrencyManager;
class DailyRewardManager;
class DailyRunManager;
class PlayFabManager;
class ProfileMenuManager;
class DailyTaskManager;
class DailyTaskMileageHandler;
class DriftCamera;
class DriftFXManager;
class DriftRunManager;
class LeaderboardManager;
class LeaderboardMenuManager;
class FeedbackManager;
class FinishRaceHandler;
class GameOverHandler;
class GameOverUIManager;
class GarageCustomizer;
class InventoryManager;
class LobbySceneManager;
class RotaterPanelManager;
// Carries the flags that say whether the saved record was unreadable or repaired, which
// SaveWatcher reads as it is created.
class GlobalUserData;
class HighscoreManager;
class HudManager;
class IAPManager;
class LocalDiskPlayer;
class PlaylistManager;
class IAPOfferManager;
class IAPShopManager;
class InAppReview;
class ItemShopManager;
class LevelUpReward;
class LootRewardRace;
class LootRewardRaceViewer;
class LootboxesGacha;
class LootboxesGachaViewer;
class LootboxesVisualizer;
class GachaShopPrompt;
class NewsletterReedemHandler;
class NewsletterUIManager;
class ReedemCodeController;
class Lootboxes;
class MainMenuHandler;
class MiscRewardContainer;
class NotificationManager;
// The engine's scene object and not a manager; rivalCar below needs the name.
class Object;
class PanelManager;
class ParkingLotManager;
class PauseMenuManager;
class PerformanceManager;
class PlayerCarContainer;
class PlayerHandler;
class PlayerStatus;
class PrivacyPolicyManager;
class PushNotificationManager;
class RaceDirectionManager;
class RaceManager;
class RaceMapData;
class RacePointClashManager;
class RewardManager;
class RivalAI;
class RivalObjContainer;
class RunnerManager;
class SFXManager;
class ScreenFade;
class SettingsManager;
class ShopMenuManager;
class SkillGameplayManager;
class SocialGarageManager;
class SocialMenuManager;
class StageUIManager;
class StartRaceManager;
class SupplyDropManager;
class TimestampManager;
class TutorialManager;
class TutorialMechanic;
class UICamEffectManager;
class UserGarage;
class VehicleContainer;
class VehicleMenuSpawner;
class VehicleSelect;
class VehicleUnlockReward;
class VisualManager;
class WorldMapHandler;
class ZoneEffectManager;

// A new manager needs a declaration above and a handle here. Put the handle in the group of the
// scene that supplies it, because the group's comment is what tells a reader when it may be empty.
struct HubManagers {
    // The shell and the interface.
    Handle<GlobalUserData> userData;
    Handle<TimestampManager> time;
    Handle<CurrencyManager> currency;
    Handle<BGMManager> BGM;
    Handle<LocalDiskPlayer> localDiskPlayer;
    Handle<PlaylistManager> playlistManager;
    Handle<SFXManager> SFX;
    // SaveWatcher passes its waiting message to this manager's AlertWarning.
    Handle<NotificationManager> notification;
    Handle<TutorialManager> tutorialManager;
    Handle<PrivacyPolicyManager> privacyPolicyManager;
    Handle<PauseMenuManager> pauseMenuManager;
    Handle<MainMenuHandler> mainMenu;
    // While it has news to show, SaveWatcher reads the screen block and the notification panel
    // through this handle without testing it, so it has to be filled before such a frame runs.
    Handle<PanelManager> panel;
    Handle<FeedbackManager> feedback;
    // The field has the same name as its class, so the type is written with its namespace.
    // Unqualified, the name would mean the class at the start of the declaration and the field
    // after it, which C++ does not allow within one class.
    Handle<torvask::UICamEffectManager> UICamEffectManager;
    Handle<SettingsManager> settingsManager;
    Handle<InAppReview> inAppReview;
    Handle<PushNotificationManager> pushNotificationManager;
    Handle<ScreenFade> fader;
    // SelectedCar on this container returns a pointer into its vector, or null for an unknown id.
    // Adding a car can move the elements, so look the car up again instead of keeping the pointer.
    Handle<PlayerCarContainer> playerCarContainer;

    // Races.
    Handle<RaceManager> raceManager;
    // Not one of the race scene's handles, unlike rivalHandler and rivalCar further down, which
    // are empty outside a race.
    Handle<RivalObjContainer> rival;
    Handle<StartRaceManager> startRaceManager;
    Handle<FinishRaceHandler> finishHandler;
    Handle<GameOverHandler> gameOverHandler;
    // MenuState has an enumerator of this name too. It is a scoped enumeration, so the two do not
    // clash; the same goes for LootRewardRace and VehicleSelect.
    Handle<TutorialMechanic> tutorialMechanic;
    Handle<CountdownResume> countdownResume;
    Handle<SkillGameplayManager> skill;
    Handle<HudManager> hudManager;
    Handle<ComboDriftManager> comboManager;
    Handle<RaceDirectionManager> raceDirectionManager;
    Handle<GameOverUIManager> gameOverUI;
    Handle<HighscoreManager> highscoreManager;
    Handle<DriftFXManager> driftFX;

    // The world map and the career.
    Handle<PlayerStatus> playerStatus;
    Handle<WorldMapHandler> worldMap;
    Handle<LevelUpReward> levelUpReward;
    Handle<LootRewardRace> lootRace;
    Handle<DriftRunManager> driftRun;
    Handle<LeaderboardManager> leaderboardManager;
    Handle<LeaderboardMenuManager> leaderboardMenu;
    Handle<RacePointClashManager> racePointClash;
    Handle<ZoneEffectManager> zoneFX;
    Handle<DailyTaskManager> taskManager;
    Handle<AchievementUnlockHandler> achievementUnlocker;
    Handle<AchievementManager> achievementManager;
    Handle<DailyTaskMileageHandler> blockerHandler; // the task menu's shell
    Handle<DailyRewardManager> dailyRewardManager;
    Handle<DailyRunManager> dailyRun;
    Handle<ProfileMenuManager> profileManager;
    Handle<PlayFabManager> playFabManager;
    Handle<StageUIManager> stageUI;

    // The garage and its shops.
    Handle<VehicleSelect> vehicleSelect;
    Handle<VehicleMenuSpawner> vehicleSpawner;
    Handle<UserGarage> garage;
    Handle<CatalogShop> catalog;
    Handle<VisualManager> visualManager;
    Handle<PerformanceManager> performanceManager;
    Handle<ShopMenuManager> shopMenu;
    Handle<ItemShopManager> itemShopManager;
    Handle<GarageCustomizer> garageCustomizer;
    Handle<InventoryManager> inventory;
    Handle<RotaterPanelManager> rotaterMain;
    /// The home scene's lobby stages.
    Handle<LobbySceneManager> lobbyScene;

    // Rewards and the store.
    Handle<RewardManager> rewardManager;
    Handle<MiscRewardContainer> miscReward;
    Handle<Lootboxes> lootboxes;
    Handle<LootRewardRaceViewer> lootRaceViewer;
    Handle<LootboxesVisualizer> lootboxVisualizer;
    Handle<LootboxesGacha> gacha;
    Handle<LootboxesGachaViewer> gachaViewer;
    Handle<GachaShopPrompt> gachaPrompt;
    Handle<NewsletterReedemHandler> newsletterReedemHandler;
    Handle<NewsletterUIManager> newsLetter;
    Handle<ReedemCodeController> reedemCode;
    // Qualified for the same reason as UICamEffectManager: from here on, the plain name means the
    // field inside this struct.
    Handle<torvask::IAPManager> IAPManager;
    Handle<IAPShopManager> iapShopManager;
    Handle<IAPOfferManager> popUpOffersManager;
    Handle<AdsManager> adsManager;
    Handle<AdsRewardManager> adsRewardManager;
    Handle<SupplyDropManager> supplyDropManager;

    // Accounts and avatars.
    Handle<SocialMenuManager> socialMenuManager;
    /// Friends' cars and garages: the parking lot's controls and the visit.
    Handle<SocialGarageManager> socialGarage;
    Handle<BackendManager> backend;

    // Handed over by the home scene each time it loads, and empty during a race.
    Handle<RunnerManager> runner;
    // Like the rest of this group, it is handed over anew with each load of the home scene, so
    // read it from the hub when it is needed instead of keeping a copy across a race.
    Handle<CameraManager> cameraManager;
    Handle<CameraHandler> camHandler;
    Handle<VehicleContainer> vehicleContainer;
    Handle<VehicleUnlockReward> vehicleReward;
    Handle<ParkingLotManager> parkingLot;

    // Handed over by the race scene, and empty outside one.
    Handle<PlayerHandler> playerHandler;
    // Menu code that can also run outside a race must test this and the handles after it before
    // use.
    Handle<RivalAI> rivalHandler;
    // Typed as a plain Object, so whoever needs the rival's driving goes through rivalHandler
    // instead.
    Handle<Object> rivalCar;
    Handle<DriftCamera> driftCam;
    Handle<CameraShakeHandler> camShake;
    Handle<RaceMapData> mapData;
};

} // namespace torvask
