/*
 * Adds everything that pays, sells or gives to the hub: purchases, adverts, tasks, experience,
 * loot, offers, the music unlocked by an advert, and the newsletter. Other code reaches these
 * through three tables of callbacks, for perks, experience and prizes, and the player through the
 * entries of the menu dock. The callbacks read the hub's fields when they are called, so one may
 * name a manager that is added further down. The player's record and the platform are used at once
 * and must exist first. At the end a hook ties unfinished rewards to the saving of the record.
 */
#include "app/RewardAssembly.h"

#include "cinematics/showreel/Showreel.h"
#include "data/GlobalUserData.h"
#include "economy/ads/AdsManager.h"
#include "economy/ads/AdsRewardManager.h"
#include "economy/ads/AdvertReel.h"
#include "economy/level/LevelUpReward.h"
#include "economy/level/PlayerStatus.h"
#include "economy/loot/GachaShopPrompt.h"
#include "economy/loot/LootRewardRace.h"
#include "economy/loot/LootRewardRaceViewer.h"
#include "economy/loot/Lootboxes.h"
#include "economy/loot/LootboxesGacha.h"
#include "economy/loot/LootboxesGachaViewer.h"
#include "economy/loot/LootboxesVisualizer.h"
#include "economy/news/NewsletterReedemHandler.h"
#include "economy/news/NewsletterUIManager.h"
#include "economy/news/ReedemCodeController.h"
#include "economy/rewards/MiscRewardContainer.h"
#include "economy/rewards/RewardManager.h"
#include "economy/store/IAPManager.h"
#include "economy/store/IAPOfferManager.h"
#include "economy/store/IAPShopManager.h"
#include "economy/store/StoreSheet.h"
#include "economy/supply/SupplyDropManager.h"
#include "engine/scene/Object.h"
#include "hub/GameManager.h"
#include "hub/MenuDock.h"
#include "platform/Platform.h"
#include "race/flow/RaceManager.h"
#include "shell/audio/FolderPicker.h"
#include "shell/audio/LocalDiskPlayer.h"
#include "shell/audio/PlaylistManager.h"
#include "worldmap/achievements/AchievementUnlockHandler.h"
#include "worldmap/achievements/PlayerStatistics.h"
#include "worldmap/tasks/DailyTaskManager.h"

namespace torvask {

void AddRewards(GameManager& hub)
{
    Object& object = hub.GetObject();
    GlobalUserData& userData = *hub.userData;
    hub.IAPManager = object.Add<IAPManager>(Platform::Get().purchases, Platform::Get().store);
    // The reel is not kept on the hub; it only receives its way of staging a film. Each call asks
    // for the next showreel, so the choice is made when an advert is staged, not here.
    object.Add<AdvertReel>().stageFilm = [](Object& holder, const TexturePtr& picture) {
        StageShowreel(holder, NextAdvertShowreel().id, picture, true);
    };
    hub.adsManager = object.Add<AdsManager>();
    // The payment is taken by value and moved on to the adverts' manager, which spares a copy of
    // whatever it captured.
    hub.perks = {
        .vipPass = [&hub] { return hub.IAPManager->VIP_Pass(); },
        .showAdvert = [&hub](RewardAdsType type) { hub.adsManager->ShowRewardedAds(type); },
        .onAdvertWatched = [&hub](RewardAdsType type,
                                  std::function<void()> pay) { hub.adsManager->OnReward(type, std::move(pay)); }};
    // An advert offers no way back, just as the race's own screens do not.
    hub.screens.Add(Screen{.state = MenuState::Ads, .wayBack = false});
    hub.taskManager = object.Add<DailyTaskManager>(Platform::Get().store, userData.links.reports);
    // The statistics first: the achievements read them when they hear the same event.
    object.Add<PlayerStatistics>(userData.data);
    hub.achievementUnlocker = object.Add<AchievementUnlockHandler>(userData);
    hub.supplyDropManager = object.Add<SupplyDropManager>(userData.data);

    hub.miscReward = object.Add<MiscRewardContainer>();
    hub.rewardManager = object.Add<RewardManager>();
    hub.playerStatus = object.Add<PlayerStatus>();
    // Booking experience and showing it are separate calls, so a gain can be put in the record at
    // one moment and shown to the player at a later one.
    hub.experience = {.book = [&hub](int exp) { return hub.playerStatus->BookExp(exp); },
                      .show = [&hub](const ExpGain& gain) { hub.playerStatus->ShowGain(gain); },
                      .refresh = [&hub] { hub.playerStatus->Init(); },
                      .standing =
                          [&hub] {
                              // The standing is put together afresh at each call. A caller that
                              // keeps one across a gain holds the old level and experience and has
                              // to ask again.
                              const PlayerStatus& status = *hub.playerStatus;
                              return ExpStanding{.level = status.currentLvl(),
                                                 .exp = status.currentExp,
                                                 .levelTakes = status.expLevel(),
                                                 .topLevel = status.reachMaxLevel()};
                          }};
    hub.levelUpReward = object.Add<LevelUpReward>();
    hub.lootboxes = object.Add<Lootboxes>();
    hub.lootRace = object.Add<LootRewardRace>();
    hub.lootRaceViewer = object.Add<LootRewardRaceViewer>();
    hub.lootboxVisualizer = object.Add<LootboxesVisualizer>();
    hub.gacha = object.Add<LootboxesGacha>();
    hub.gachaViewer = object.Add<LootboxesGachaViewer>();
    hub.gachaPrompt = object.Add<GachaShopPrompt>();
    // A box can be opened at once, with openBox, or put away with storeBox and shown later with
    // showStoredBox. The first takes a loot box type, the other two a supply drop type. The result
    // of storeBox comes straight from the supply drops' manager, so the caller learns there how
    // the storing went.
    hub.prizes = {
        .show = [&hub](int credit, int blitz,
                       std::string caption) { hub.rewardManager->ShowPrize(credit, blitz, std::move(caption)); },
        .showBlitzWithAdvert =
            [&hub](int blitz, std::string caption) {
                // The caption goes in before the view starts, so that the view does not open with
                // the label of an earlier prize.
                hub.miscReward->SetPrizeLabel(caption);
                hub.gachaViewer->CommenceViewRewardBlitz(blitz, true);
            },
        .openBox = [&hub](LootBoxType type,
                          const char* source) { hub.lootboxVisualizer->InitViewGachaBoxes(type, source); },
        .storeBox = [&hub](SupplyDropType type) { return hub.supplyDropManager->AddSupplyDrop(type); },
        .showStoredBox = [&hub](SupplyDropType type,
                                const char* source) { hub.lootboxVisualizer->ShowStoredChest(type, source); },
        .openRaceLoot = [&hub](LootBoxType type) { hub.lootRace->GenerateReward(type); },
        .raceLootOpen = [&hub] { return hub.lootRaceViewer->isOpen; },
        .hidePanel = [&hub] { hub.rewardManager->HideMiscPanel(); }};

    MenuDock::Add({.layout = "economy/dock_store", .order = 0, .open = [&hub] {
                       hub.iapShopManager->OpenGachaShopButton(ShopType::Boxes);
                   }});
    // The manager behind this entry is added only further down. That works because the field is
    // read when the entry is opened; capturing the manager itself here would take an empty field.
    MenuDock::Add({.layout = "economy/dock_adverts", .order = 10, .open = [&hub] { hub.adsRewardManager->Init(); }});
    // This entry also has a badge, which asks the manager whether there is something to notify,
    // and a refresh, which has it check the state of the drops.
    MenuDock::Add({.layout = "rewards/dock_supplies",
                   .order = 20,
                   .open = [&hub] { hub.supplyDropManager->Init(); },
                   .badge = [&hub] { return hub.supplyDropManager->notifOn(); },
                   .refresh = [&hub] { hub.supplyDropManager->CheckStatusSupplyDrop(); }});
    hub.adsRewardManager = object.Add<AdsRewardManager>(Platform::Get().store);
    object.Add<StoreSheet>();
    hub.popUpOffersManager = object.Add<IAPOfferManager>(Platform::Get().store);
    hub.iapShopManager = object.Add<IAPShopManager>();
    MenuDock::Add({.layout = "economy/dock_store", .order = 10, .open = [&hub] {
                       hub.iapShopManager->OpenGachaShopButton(ShopType::Boxes);
                   }});
    object.Add<FolderPicker>();
    // The player gets a music folder inside the platform's cache folder, apart from the player's
    // record that is passed beside it.
    hub.localDiskPlayer = object.Add<LocalDiskPlayer>(userData.data, Platform::Get().dataFolder.Cache() + "/music");
    // This handler is registered once, while the game is put together, and the adverts' manager
    // must exist by now. The disk player is looked up only when the reward is paid.
    hub.adsManager->OnReward(RewardAdsType::LocalDiskPlaylist,
                             [&hub] { hub.localDiskPlayer->SequenceOpenFileWindow(); });
    hub.playlistManager = object.Add<PlaylistManager>();
    hub.newsletterReedemHandler = object.Add<NewsletterReedemHandler>();
    hub.newsLetter = object.Add<NewsletterUIManager>();
    hub.reedemCode = object.Add<ReedemCodeController>();
    // Two managers share this entry: the redeem handler opens the panel, while the badge comes
    // from the newsletter's own manager, which knows whether there is something to notify.
    MenuDock::Add({.layout = "rewards/dock_news",
                   .order = 30,
                   .open = [&hub] { hub.newsletterReedemHandler->Show(); },
                   .badge = [&hub] { return hub.newsLetter->notifOn(); }});

    // The game may never get to show what it has just saved. So no save holds half of a win, or a raised level or a
    // rewarded race without its prize.
    userData.links.beforeSave = [&hub] {
        // None of these managers is tested for, so all five must be on the hub by the first save.
        // The race manager is the one that is not added here; it comes from AddRaceManagers. The
        // hook may also run when nothing is waiting, for example on a save made from a menu, so
        // each of these calls has to cope with having nothing to settle. A new kind of reward that
        // is saved in steps belongs in this list as well.
        hub.rewardManager->Settle();
        hub.raceManager->BookWin();
        hub.levelUpReward->Settle();
        hub.lootRaceViewer->Settle();
        hub.gachaViewer->Settle();
    };
}

} // namespace torvask
