/*
 * Puts the career's rules on screen: input on the map moves the selection, the camera and markers
 * follow it, and the chosen race goes to the loading scene. Input passes through TakesPointer or
 * TakesPress first, so nothing moves while loot, a clash or a tutorial holds the screen. Every
 * launch ends in SelectRunnerRace, and a win comes back through BookWin, which branches on the
 * `racePointType` kept from the launch. State lives in the inherited selection and career; the hub
 * supplies the panels, camera and events.
 */
#include "worldmap/WorldMapHandler.h"

#include "data/GlobalUserData.h"
#include "engine/core/Log.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/services/AnalyticEventManager.h"
#include "ui/widgets/PlacementHelpers.h"
#include "worldmap/dailyrun/DailyRunManager.h"
#include "worldmap/screens/DriftRunManager.h"
#include "worldmap/screens/RacePointClashManager.h"
#include "worldmap/screens/StageUIManager.h"
#include "worldmap/screens/ZoneEffectManager.h"
#include "worldmap/view/CameraHandler.h"
#include "worldmap/view/WorldMapView.h"

namespace torvask {
namespace {

constexpr float zoneViewHeight = 2000;

bool LootIsOpen()
{
    return Hub().prizes.raceLootOpen();
}

} // namespace

// `openedBefore` is set on the first call even when a race is already selected, because the
// exchange stands left of the `&&`. The glide dereferences the selection, so it has to come after
// the choice of a race. MapOpened goes out last, when the panel is up.
void WorldMapHandler::Init()
{
    CheckPresent();
    // The selection is not saved: a new sitting begins where the career has got to.
    if (!std::exchange(openedBefore, true) && !selectedRace)
        SelectNextChallenge();
    LerpTarget();
    ShowWorlMap(true);
    CheckUI();
    Hub().stageUI->ShowStagePanel();
    Hub().events.Send(MapOpened{});
}

// The career books first, because that sets WinBossRace, which the event then reads. Winning a
// boss race again also reports `bossBeaten`, though the count of defeated bosses does not rise
// twice.
void WorldMapHandler::SetCompleteRace()
{
    CareerProgress::SetCompleteRace();
    Hub().events.Send(CareerRaceCompleted{.bossBeaten = districtState() == DistrictState::WinBossRace});
}

void WorldMapHandler::ShowWorlMap(bool show)
{
    view->Show(show);
}

void WorldMapHandler::ExitWorldmap()
{
    if (LootIsOpen())
        return;
    ShowWorlMap(false);
    Hub().CheckMenuState(MenuState::Menu);
}

void WorldMapHandler::CheckUI()
{
    view->Refresh();
    Hub().stageUI->CheckDistrictUI(*this);
}

bool WorldMapHandler::IsBusy() const
{
    return !Hub().allowPanCam || Hub().zoneFX->showReward || Hub().racePointClash->clashOn || LootIsOpen();
}

bool WorldMapHandler::TakesPointer() const
{
    const GameManager& hub = Hub();
    return hub.MState == MenuState::StageSelect && !IsBusy() && !hub.stageUI->isOpen && !hub.tutorials.running() &&
           !PlacementHelpers::PointerIsOverInterface();
}

// Without a camera handler no press is taken.
bool WorldMapHandler::TakesPress() const
{
    return TakesPointer() && Hub().camHandler && !Hub().camHandler->IsGliding();
}

// `racePointType` is noted here because SelectRunnerRace and BookWin decide by it later.
void WorldMapHandler::Press(RacePoints& point)
{
    if (!TakesPress())
        return;
    LerpTarget(point);
    racePointType = point.racePointType;
    SoundSFX::PlayNavSFX();
}

void WorldMapHandler::NextTarget()
{
    Step(&MapSelection::AdvancePointIndex);
}

void WorldMapHandler::PreviousTarget()
{
    Step(&MapSelection::TraceBackPointIndex);
}

// Asks TakesPointer rather than TakesPress, so the player can step on while the camera is still
// gliding.
void WorldMapHandler::Step(void (MapSelection::*step)())
{
    if (!TakesPointer())
        return;
    (this->*step)();
    LerpTarget(*race);
    SoundSFX::PlayNavSFX();
}

void WorldMapHandler::Proceed()
{
    if (!TakesPointer())
        return;
    // The lock holds back ordinary races only; drift runs and daily runs go straight on to their
    // own screens.
    if (race->IsOrdinary() && !isUnlocked()) {
        SoundSFX::PlayAlertSFXButton();
        Hub().notification->AlertNotification(LockReason(*race));
        return;
    }
    SoundSFX::PlaySFXButton();
    ProceedRace();
}

void WorldMapHandler::ProceedRace()
{
    PrepareRace(*race);
    if (race->IsOrdinary())
        Hub().stageUI->ShowRacePanel(*race);
    else if (race->driftRunContainer)
        Hub().driftRun->Init(*race->driftRunContainer);
    else if (race->racePointType == RacePointType::DailyRun)
        Hub().dailyRun->Init(race->districtIndex);
}

void WorldMapHandler::Race()
{
    PrepareRace(indexedPoint());
    SelectRunnerRace(sceneName(), raceType());
}

// Rival and type are set before the course is selected. When the story plays first, SelectCourse
// is not called here, but the panels still close and the map still hides after 0.3 seconds of real
// time.
void WorldMapHandler::SelectRunnerRace(const std::string& scene, RaceType type)
{
    if (LootIsOpen())
        return;
    GameManager& hub = Hub();
    // Drawn here, so that the rival changes however the race was reached.
    if (HasRandomRival(type))
        hub.race.drawRival();
    hub.race.setType(type);
    // A new player's first race for a district of the map is told the story of the night first.
    if (racePointType != RacePointType::Underground || !hub.story.playBeforeFirstRace(scene))
        hub.SelectCourse(scene);
    hub.prizes.hidePanel();
    hub.racePointClash->Close();
    // By then the cover has hidden the map.
    Routines::After(0.3f, [this] { ShowWorlMap(false); }, {.owner = this, .tag = {}, .time = TimeBase::Real});
}

RacePoints* WorldMapHandler::DailyRunPoint(int districtIndex)
{
    // With three districts, 0 to 2 pass, while -1 and 3 give null.
    if (districtIndex < 0 || districtIndex >= static_cast<int>(districtContainer.size()))
        return nullptr;
    for (RacePoints& point : districtContainer[static_cast<std::size_t>(districtIndex)].uniqueRaces)
        if (point.racePointType == RacePointType::DailyRun)
            return &point;
    return nullptr;
}

void WorldMapHandler::RaceRunner(RacePoints& point, const RacePointData& runner)
{
    // The runner's data replaces the point's own before PrepareRace, so that the race is prepared
    // from the runner's card.
    point.data = runner;
    PrepareRace(point);
    SelectRunnerRace(runner.sceneName, runner.raceType);
}

void WorldMapHandler::GlideTo(Vec3 position, float extraHeight)
{
    if (Hub().camHandler)
        Hub().camHandler->GlideTo(position, extraHeight);
}

void WorldMapHandler::LerpTarget()
{
    GlideTo(view->PositionOf(*race), 0);
}

void WorldMapHandler::LerpTarget(RacePoints& point)
{
    // Selecting comes first, since the glide reads its position from the selection.
    Select(point);
    LerpTarget();
    CheckUI();
}

void WorldMapHandler::LerpTargetZone(const Zones& area)
{
    GlideTo(view->PositionOf(area), zoneViewHeight);
}

void WorldMapHandler::JumpToNewZone()
{
    // A zone without a target leaves the camera and selection as they are.
    if (Zones* target = currentZone().targetZone)
        LerpTarget(target->points.front());
}

void WorldMapHandler::BookWin(RaceType race)
{
    // Decided by the kind of point, not by the `race` argument, which only picks out the boss race
    // for analytics.
    switch (racePointType) {
    case RacePointType::Underground:
        // Booked before AddRacesUnlock, which asks whether all points of the zone are claimed and
        // reads the district state that the booking sets.
        SetCompleteRace();
        AddRacesUnlock();
        if (race == RaceType::BossRace)
            AnalyticEventManager::SendLogEvent2("Win Boss Race : " + currentRaceId());
        break;
    case RacePointType::DailyRun:
        // Reputation goes first, as this very win may fill it and so open the boss zone.
        AddReputation();
        CheckUnlockBossZone();
        break;
    case RacePointType::DriftRun: break;
    }
}

void WorldMapHandler::RewardRace()
{
    if (const std::optional<LootBoxType> box = TakeRaceLoot())
        Hub().prizes.openRaceLoot(*box);
}

void WorldMapHandler::ShowAlertBossZone()
{
    Hub().notification->AlertNotification("your reputation is not enough to unlock boss zone");
}

void WorldMapHandler::ShowRacePointClash()
{
    // Draws a fresh target and gang each time. A player with no rewarded race gets no target, and
    // no clash is shown.
    InitDataCapture();
    if (!raceTarget())
        return;
    LerpTarget(*raceTarget());
    Log::Info("Target Race Clash : {}", raceTarget()->id);
    Hub().racePointClash->Init(gang, *raceTarget(), 0.4f);
}

void WorldMapHandler::ProceedClash()
{
    AcceptClash();
    SelectRunnerRace(sceneName(), raceType());
}

void WorldMapHandler::SurrenderClash()
{
    // The capture goes into the record first; then the unlock states are derived from it, the
    // markers redrawn and the game saved.
    CaptureRaceByEnemy();
    CheckPresent();
    CheckUI();
    SoundSFX::PlayCancelSFXButton();
    Hub().racePointClash->Close();
    Hub().SaveGame(false);
    Log::Info("Surrender Clash");
}

} // namespace torvask
