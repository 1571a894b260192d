# The game's features, each a library of its own. A feature sees its own folder, `data`, `engine` and `platform`, and
# of the other features only the headers listed under it (with what those headers include in turn). Features meet
# through the hub (shell/hub: the registry of screens, the events and the managers' handles) and `data`: a header
# added to a list below is a new way between two folders, and wants a reason.
function(torvask_feature name)
  cmake_parse_arguments(arg "" "" "SEES" ${ARGN})
  torvask_library(${name} src/${name})
  torvask_may_include(${name} ${name} data engine platform ${arg_SEES})
endfunction()


torvask_feature(shell SEES
  garage/Checkout.h
  garage/dealership/VehiclePerformanceVisual.h
  garage/dealership/VehicleSelect.h
  garage/display/VehicleContainer.h
  garage/upgrades/UpgradeRules.h
  garage/visual/VisualItems.h
  garage/visual/VisualManager.h
  online/avatar/AvatarPreview.h
  online/avatar/AvatarRecord.h
  online/backend/BackendManager.h
  online/social/SocialMenuManager.h
  race/RaceContext.h
  race/audio/CarSFXHandler.h
  race/audio/CarSFXManager.h
  race/audio/EngineSoundAccellerator.h
  race/camera/CameraController.h
  race/countdown/CountdownResume.h
  race/driving/Cars.h
  race/driving/DrivingRules.h
  race/driving/PlayerHandler.h
  race/driving/SteeringRules.h
  race/flow/Positioning.h
  race/flow/RaceManager.h
  race/flow/RaceRules.h
  race/hud/ComboDriftManager.h
  race/hud/DriftScoringUI.h
  race/hud/HudManager.h
  race/lesson/TutorialMechanic.h
  race/photo/RacePhotoMode.h
  race/rival/RivalAI.h
  race/rival/RivalObjContainer.h
  race/rival/RivalRules.h
  race/scoring/ComboType.h
  race/scoring/DriftLadder.h
  worldmap/WorldMapHandler.h
  worldmap/career/CareerProgress.h
  worldmap/career/DistrictContainer.h
  worldmap/career/MapSelection.h
  worldmap/career/RacePoints.h
  worldmap/career/Zones.h)

torvask_feature(race SEES
  economy/ads/AdsManager.h
  economy/ads/AdvertReel.h
  economy/rewards/MiscRewardContainer.h
  economy/rewards/Prize.h
  economy/rewards/ResultsScreen.h
  economy/rewards/RewardManager.h
  garage/GarageContext.h
  garage/dealership/UserGarage.h
  online/avatar/AvatarManager.h
  online/avatar/AvatarPreview.h
  online/backend/BackendManager.h
  shell/audio/SFXManager.h
  shell/audio/SoundSFX.h
  shell/hub/GameEvents.h
  shell/hub/GameManager.h
  shell/hub/GameStates.h
  shell/hub/HubManagers.h
  shell/hub/PlayerCarContainer.h
  shell/hub/ScreenRegistry.h
  shell/panels/PanelManager.h
  shell/panels/UICamEffectManager.h
  shell/pause/PauseMenuManager.h
  shell/services/AnalyticEventManager.h
  shell/services/CameraShot.h
  shell/settings/SettingControls.h
  shell/tutorial/TutorialManager.h
  shell/widgets/ScrollDirection.h
  shell/widgets/ScrollingTextures.h
  shell/widgets/ToggleButton.h
  shell/widgets/UIFollowTarget.h
  worldmap/WorldMapHandler.h
  worldmap/career/CareerProgress.h
  worldmap/career/DistrictContainer.h
  worldmap/career/MapSelection.h
  worldmap/career/RacePoints.h
  worldmap/career/Zones.h
  worldmap/level/PlayerStatus.h)

torvask_feature(worldmap SEES
  economy/loot/LootBoxArt.h
  economy/loot/LootRewardRace.h
  economy/loot/LootRewardRaceViewer.h
  economy/rewards/Flourishes.h
  economy/rewards/MiscRewardContainer.h
  economy/rewards/Prize.h
  economy/rewards/PrizeCards.h
  economy/rewards/ResultsScreen.h
  economy/rewards/RewardManager.h
  garage/PlacementHelpers.h
  race/RaceContext.h
  race/flow/RaceManager.h
  shell/audio/SoundSFX.h
  shell/hub/GameEvents.h
  shell/hub/GameManager.h
  shell/hub/GameStates.h
  shell/hub/HubManagers.h
  shell/hub/ScreenRegistry.h
  shell/notification/NotificationManager.h
  shell/notification/Phrasebook.h
  shell/panels/CameraManager.h
  shell/panels/PanelManager.h
  shell/panels/UICamEffectManager.h
  shell/tutorial/TutorialManager.h)

torvask_feature(garage SEES
  economy/ads/AdsManager.h
  economy/ads/AdvertReel.h
  economy/store/IAPManager.h
  race/RaceContext.h
  race/scoring/DriftLadder.h
  race/scoring/SkillGameplayManager.h
  race/visuals/CarModel.h
  race/visuals/CarModelData.h
  race/visuals/LightBlinker.h
  race/visuals/VisualKitManager.h
  shell/audio/SoundSFX.h
  shell/home/GarageRoom.h
  shell/home/RunnerManager.h
  shell/hub/GameEvents.h
  shell/hub/GameManager.h
  shell/hub/GameStates.h
  shell/hub/HubManagers.h
  shell/hub/ScreenRegistry.h
  shell/menu/CurrencyManager.h
  shell/notification/NotificationManager.h
  shell/notification/Phrasebook.h
  shell/panels/PanelManager.h
  shell/services/AnalyticEventManager.h
  shell/widgets/MarqueeText.h
  shell/widgets/ScrollDirection.h
  shell/widgets/UIFollowTarget.h)

torvask_feature(economy SEES
  garage/Checkout.h
  garage/dealership/UserGarage.h
  garage/display/CarVisualKitMenu.h
  garage/display/VehicleUnlockReward.h
  garage/upgrades/UpgradeRules.h
  garage/visual/VisualItems.h
  garage/visual/VisualManager.h
  online/avatar/AvatarPreview.h
  online/avatar/AvatarRecord.h
  online/social/SocialMenuManager.h
  race/RaceContext.h
  race/driving/Cars.h
  race/driving/DrivingRules.h
  race/driving/PlayerHandler.h
  race/driving/SteeringRules.h
  race/flow/RaceManager.h
  race/scoring/DriftLadder.h
  race/scoring/PlayerScoreSystem.h
  race/scoring/SkillGameplayManager.h
  race/visuals/CarModel.h
  race/visuals/CarModelData.h
  shell/audio/SoundSFX.h
  shell/home/RunnerManager.h
  shell/home/StartCruise.h
  shell/hub/GameEvents.h
  shell/hub/GameManager.h
  shell/hub/GameStates.h
  shell/hub/HubManagers.h
  shell/hub/ScreenRegistry.h
  shell/menu/CurrencyManager.h
  shell/notification/NotificationManager.h
  shell/notification/Phrasebook.h
  shell/panels/PanelManager.h
  shell/services/AnalyticEventManager.h
  shell/services/InAppReview.h
  shell/services/Reminders.h
  shell/widgets/WidgetEffects.h
  worldmap/WorldMapHandler.h
  worldmap/career/CareerProgress.h
  worldmap/career/DistrictContainer.h
  worldmap/career/MapSelection.h
  worldmap/career/RacePoints.h
  worldmap/career/Zones.h
  worldmap/level/PlayerStatus.h)

torvask_feature(online SEES
  shell/audio/SoundSFX.h
  shell/hub/GameEvents.h
  shell/hub/GameManager.h
  shell/hub/GameStates.h
  shell/hub/HubManagers.h
  shell/hub/ScreenRegistry.h
  shell/notification/NotificationManager.h
  shell/panels/PanelManager.h)
