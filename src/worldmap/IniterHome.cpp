/*
 * Brings the player back to the home scene. Created books the finished race, then Start picks one
 * of three ways in: the sequence told on the map, the map again after a story chapter, or the
 * plain start. The sequence is a chain of awaited routines that read the states left by the race.
 * EndSequence clears those states, so it comes after all of them, and Destroyed calls it if the
 * scene goes first.
 */
#include "worldmap/IniterHome.h"

#include "data/GlobalUserData.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/panels/CameraManager.h"
#include "ui/panels/PanelManager.h"
#include "ui/panels/UICamEffectManager.h"
#include "worldmap/WorldMapHandler.h"
#include "worldmap/dailyrun/DailyRunManager.h"
#include "worldmap/screens/DriftRunManager.h"
#include "worldmap/screens/ZoneEffectManager.h"
#include "worldmap/view/WorldMapView.h"

namespace torvask {
namespace {

WorldMapHandler& Map()
{
    return *Hub().worldMap;
}

void ShowStagePanel(bool show)
{
    Hub().panel->twStages->Play(show);
}

void Banner(const std::string& message)
{
    // Unlike the "Zone Claimed" banner, which passes false, this one may carry the race's loot.
    Hub().zoneFX->Show(message, Map().DoReward());
}

Routine ShowClaimZoneVFX(const Zones& zone)
{
    zone.zone().animated = true;
    Map().view->FlashToHolderColor(zone, 1);
    co_await Seconds(1);
    Log::Info("Claim Zone");
    Hub().zoneFX->Show("Zone Claimed", false);
}

void ShowUnlockZoneVFX(const Zones& target)
{
    // For other types there is no banner, but the map still jumps, dims and flashes.
    if (target.type == ZoneType::Reguler)
        Banner("New Zone Unlocked\n" + target.zoneId);
    Map().JumpToNewZone();
    Map().view->Dim(target);
    Map().view->FlashToHolderColor(target, 0.5f);
}

} // namespace

void IniterHome::Created()
{
    GameManager& hub = Hub();
    hub.runner = runner;
    if (hub.cameraManager)
        hub.cameraManager->ToggleCamera(true);
    hub.UICamEffectManager->ToggleLensHud(false);
    if (!Map().selectedRace)
        return;

    // Booking moves the selection, perhaps into another district.
    raced = &Map().DistrictOf(*Map().selectedRace);
    hub.race.bookWin();
    Map().EndClash(hub.raceResult == RaceResult::Win);
    // Saved before anything is shown, so leaving during the sequence does not lose the result.
    hub.SaveGame(false);
}

void IniterHome::Start()
{
    GameManager& hub = Hub();
    // takeReturnToMap is asked only when no stage select is due. This first branch leaves out
    // EndSequence, since its routine still needs zoneState and raceResult.
    if (hub.backToStageSelect) {
        Routines::Start(SequenceToStageSelect(1), {.owner = this, .tag = {}});
    } else if (hub.story.takeReturnToMap()) {
        EndSequence();
        Routines::Start(BackToMap(1), {.owner = this, .tag = {}});
    } else {
        EndSequence();
        // Wait clears the flag, so this entrance plays once each time it is set.
        if (hub.isInitialized)
            Routines::Start(Wait(1), {.owner = this, .tag = {}});
    }
    hub.RState = RaceState::OnHold;
    SoundSFX::PlayBGM(BGMState::lobby);
}

// A sequence that was cut short must not leave the map locked, or its outcome to be shown after another race.
void IniterHome::Destroyed()
{
    // allowPanCam is false from the start of SequenceToStageSelect until EndSequence, so here it
    // tells that the sequence was cut short. The hub and the map are tested first, as either may
    // already be gone.
    if (GameManager::instance && Hub().worldMap && !Hub().allowPanCam)
        EndSequence();
}

void IniterHome::EndSequence()
{
    // The exchange empties raced, so a second call does not settle the district again.
    if (raced)
        CareerProgress::SettleDistrict(*std::exchange(raced, nullptr));
    Map().zoneState = ZoneState::Idle;
    Hub().raceResult = RaceResult::None;
    Hub().allowPanCam = true;
}

Routine IniterHome::Wait(float wait)
{
    co_await Seconds(wait);
    Hub().CheckMenuState(MenuState::Start);
    Hub().FadeOut();
    Hub().isInitialized = false;
}

// After a chapter of the story that a boss's fall began: the map again, where the player left it.
Routine IniterHome::BackToMap(float wait)
{
    co_await Seconds(wait);
    Hub().StageSelectMenu();
    Hub().FadeOut();
}

Routine IniterHome::SequenceToStageSelect(float wait)
{
    GameManager& hub = Hub();
    WorldMapHandler& map = Map();
    hub.allowPanCam = false;
    // Cleared at once, so that the next Start does not tell the same return again.
    hub.backToStageSelect = false;
    hub.Transition(MenuState::StageSelect);
    co_await Seconds(wait);

    map.Init();
    hub.FadeOut();
    // A claimed zone goes first, since ShowClaimedZone looks at the district state itself once the
    // claim has been shown.
    if (map.zoneState == ZoneState::Claimed) {
        co_await ShowClaimedZone(map.currentZone());
    } else if (map.districtState() == DistrictState::AlertBossZone) {
        co_await ShowReputationAlert();
    } else if (map.districtState() == DistrictState::UnlockBossRace) {
        map.SetBossZoneUnlocked();
        ShowStagePanel(false);
        co_await ShowBossZone();
    } else {
        co_await ShowPlainReturn();
    }
    // Loot that no banner has taken on. A box that is still owed waits for a win, where no clash can open under it.
    if (hub.rewardState == RewardRaceState::Reward && !hub.zoneFX->showReward)
        map.RewardRace();
    // Only now, as ShowPlainReturn still reads raceResult to tell a win.
    EndSequence();
    hub.SaveGame(false);
    if (hub.story.dueAfterBoss()) {
        // The chapter waits for the map to be told in full: its banners, the loot and any prompt.
        co_await Until([&hub, &map] {
            return hub.MState == MenuState::StageSelect && !map.IsBusy() && !hub.notification->IsBusy();
        });
        hub.story.playAfterBoss();
    }
}

Routine IniterHome::ShowClaimedZone(Zones& zone)
{
    WorldMapHandler& map = Map();
    // Reads the state and resets it in one step. openedTarget keeps the answer for the dimming
    // here and for the unlock effects 3.5 s later.
    const bool openedTarget = std::exchange(zone.zoneState, ZoneState::Idle) == ZoneState::Unlock;
    map.view->SetLatestColor(zone);
    if (openedTarget)
        map.view->Dim(*zone.targetZone);
    map.LerpTargetZone(zone);
    ShowStagePanel(false);
    co_await Seconds(1);

    co_await ShowClaimZoneVFX(zone);
    co_await Seconds(1.5f);

    if (openedTarget)
        ShowUnlockZoneVFX(*zone.targetZone);
    co_await Seconds(0.5f);

    // Reached after 4 s: 1 s of travel, 1 s of flash, then 1.5 s and 0.5 s.
    switch (map.districtState()) {
    case DistrictState::WinBossRace: co_await ShowNewDistrict(); break;
    case DistrictState::AlertBossZone: co_await ShowReputationAlert(); break;
    case DistrictState::UnlockBossRace:
        Log::Info("Unlock Boss Race !");
        map.SetBossZoneUnlocked();
        co_await Seconds(1);
        co_await ShowBossZone();
        break;
    default: break;
    }
    ShowStagePanel(true);
}

Routine IniterHome::ShowNewDistrict()
{
    WorldMapHandler& map = Map();
    // Taken before UnlockNewDistrict, which may move map.district on. The log names this beaten
    // district, the banner the one that is current afterwards.
    const int beaten = map.district;
    if (!map.UnlockNewDistrict(map.currentDistrict()))
        co_return;
    Log::Info("<color=yellow>Unlock New District : {}</color>", beaten);
    co_await Seconds(1);

    map.LerpTarget(*map.race);
    Banner("Unlocked District \n" + map.districtData().districtName);
    co_await Seconds(2);
}

Routine IniterHome::ShowBossZone()
{
    Map().LerpTarget(*Map().race);
    Banner("Unlock Boss Zone");
    co_await Seconds(1);
    ShowStagePanel(true);
}

Routine IniterHome::ShowReputationAlert()
{
    ShowStagePanel(true);
    co_await Seconds(1);
    Map().ShowAlertBossZone();
    co_await Seconds(2);
}

Routine IniterHome::ShowPlainReturn()
{
    GameManager& hub = Hub();
    WorldMapHandler& map = Map();
    // The first match wins: a drift or daily run shows its own result, and does not reach
    // AddRewardedRace or the clash below.
    if (map.racePointType == RacePointType::DriftRun) {
        hub.driftRun->InitShowRun();
    } else if (map.racePointType == RacePointType::DailyRun) {
        hub.dailyRun->InitShowRun();
    } else if (map.DoReward() && hub.rewardState == RewardRaceState::Reward) {
        map.RewardRace();
        co_await Seconds(0.25f);
    } else {
        // Reached when there is no loot to hand out here. A win still enters the race's id among
        // the rewarded ones.
        if (hub.raceResult == RaceResult::Win && map.selectedRace)
            hub.userData->data.AddRewardedRace(map.selectedRace->id);
        // debugClash forces the clash, and DoCapture is then not called.
        if (hub.debugClash || CareerProgress::DoCapture())
            map.ShowRacePointClash();
    }
}

} // namespace torvask
