/*
 * Resets the race overlay, names the race type, and slides the objective banner in and out. A race
 * opens the banner through a timed routine, while the tutorial runs the same steps at once and
 * leaves the banner open until told to hide it. The banner has two text layouts that blank each
 * other: one header alone, or a header with a value. Its motion and its score count-up share one
 * tween id, so a reset can stop them together. The public handles must be set before ResetForRace,
 * which uses them unchecked.
 */
#include "race/hud/HudManager.h"

#include "data/EnumNames.h"
#include "data/User.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "race/RaceContext.h"
#include "race/driving/PlayerHandler.h"
#include "race/flow/Positioning.h"
#include "race/flow/RaceManager.h"
#include "race/gameover/HighscoreManager.h"
#include "race/hud/ArrowIndicator.h"
#include "race/hud/ComboDriftManager.h"
#include "race/hud/ControllerButtonContainer.h"
#include "race/hud/DriftScoringUI.h"
#include "race/hud/Gauges.h"
#include "race/hud/HudMotion.h"
#include "race/hud/RewardIndicator.h"
#include "race/lesson/TutorialMechanic.h"
#include "ui/widgets/ScrollingTextures.h"
#include "ui/widgets/UIFollowTarget.h"

namespace torvask {
namespace {

constexpr std::string_view bannerId = "target";
// Distance from the banner's open place at 0. It is parked at -1000 and slides in from there.
constexpr float offScreen = 1000;
constexpr float snapSeconds = 0.1f;
constexpr float fullHealthRing = 0.75f;
constexpr float tutorialTarget = 10000;

/// In the order of RaceType.
constexpr std::string_view raceIcons[] = {
    "icons/race_duel",     "icons/race_outrun", "icons/race_touge",   "icons/race_freestyle", "icons/race_endless",
    "icons/race_tutorial", "icons/race_boss",   "icons/race_pursuit", "icons/race_downhill",  ""};

} // namespace

HudManager::HudManager(ui::Widget& hud)
    : velocity(&hud.Get<ui::Label>("Velocity")), healthbar(&hud.Get<ui::Sprite>("HealthRing")),
      healthbar2(&hud.Get<ui::Box>("HealthBar")), healthbarLabel(&hud.Get<ui::Label>("HealthText")),
      pauseButton(hud.Get<ui::Button>("PauseGame")), panelMid(hud.Get("PanelMid")),
      twObjectiveRace(hud.Get("Objective")), targetDrift(hud.Get("Banner")),
      singleObjectiveHeader(hud.Get<ui::Label>("SingleObjective")),
      objectiveHeader(hud.Get<ui::Label>("ObjectiveHeader")), objectiveLabel(hud.Get<ui::Label>("ObjectiveValue")),
      raceTypeLabel(hud.Get<ui::Label>("RaceType")), words(hud.Get("Words")),
      raceTypeIcon(hud.Get<ui::Sprite>("RaceTypeIcon")), root(hud)
{
}

void HudManager::Frame()
{
    // The game takes no pause before the start, so the button waits for it too.
    pauseButton.enabled = Hub().RState != RaceState::OnHold;
}

void HudManager::ResetForRace()
{
    // Routines go first, since a banner sequence still waiting would open the banner again after
    // the reset. The tweens must be killed before HideObjectiveRace, which starts new ones under
    // the same id.
    Routines::KillOwnedBy(*this);
    Tweens::Kill(bannerId);
    HideObjectiveRace();
    SetPanelMid(0);
    velocity->SetText("000");
    ResetHealth();
    speedometer->Reset();
    brakeIndicator->ChangeFillAmountBrakeIndicator(1);
    nitroIndicator->Reset();
    hudSteering->Reset();
    DScoring->Reset();
    rewardIndicator->Reset();
    arrows->Reset();
    driveButtons->Hide();
    Hub().comboManager->Reset();
    Hub().tutorialMechanic->Reset();
    // What the HUD will write and show during the race (the figures' digits, the combo's phrases, its pictures)
    // takes no memory when it first shows.
    ui::Ui::PrepareToDraw(root);
}

void HudManager::ResetHealth()
{
    healthbar->fillAmount = fullHealthRing;
    healthbar2->fillAmount = 1;
    healthbarLabel->SetText("HP\n[sub]100%");
}

void HudManager::SetRaceType()
{
    raceTypeLabel.SetText(Word(fmt::format("Type{}", NameOf(Hub().raceType()))));
    raceTypeIcon.SetImage(raceIcons[static_cast<int>(Hub().raceType())]);
    ui::Ui::PrepareToDraw(raceTypeLabel);
    ui::Ui::PrepareToDraw(raceTypeIcon);
}

void HudManager::SetFollowTarget()
{
    uIFollow->Init(&Hub().playerHandler->GetObject());
    driveButtons->Init(PlayerRecord().controllerType);
}

void HudManager::SetPanelMid(float alpha)
{
    panelMid.alpha = alpha;
}

void HudManager::ShowObjectiveRace()
{
    // Stored before the routine starts, because WriteObjective reads it 1.5 seconds later to find
    // the rule of a boss race. Other race types leave the old value in place.
    if (Hub().raceType() == RaceType::BossRace)
        bossRace = Hub().raceManager->bossRace();
    Routines::Start(BannerSequence(), {.owner = this});
}

// The text comes 1.5 seconds after the start, once the banner has opened, and the banner closes at
// 4.5 seconds. ResetForRace ends the sequence at whichever wait it has reached.
Routine HudManager::BannerSequence()
{
    StartBanner();
    co_await Seconds(1);
    OpenBanner();
    co_await Seconds(0.5f);
    WriteObjective();
    co_await Seconds(3);
    CloseBanner();
}

void HudManager::ShowTutorialHud()
{
    StartBanner();
    OpenBanner();
    WriteTutorialObjective();
}

void HudManager::HideTutorialHud()
{
    CloseBanner();
}

void HudManager::StartBanner()
{
    ResetAllObjective();
    for (const auto& stripe : scrolling2D)
        stripe->Init();
}

void HudManager::OpenBanner()
{
    // Set on each opening, because HideObjectiveRace leaves the fade at 0.
    twObjectiveRace.fadeSeconds = 0.3f;
    twObjectiveRace.PlayForward();
    MoveBanner(0, snapSeconds, Vec2(1), snapSeconds);
}

void HudManager::CloseBanner()
{
    MoveBanner(offScreen, snapSeconds, collapsedScale, snapSeconds);
    twObjectiveRace.PlayReverse();
    HideObjectiveRace();
}

void HudManager::HideObjectiveRace()
{
    twObjectiveRace.fadeSeconds = 0;
    twObjectiveRace.PlayReverse();
    // Flattens the banner with no delay and parks it on the negative side, ready for the next
    // opening.
    MoveBanner(-offScreen, 0.25f, collapsedScale, 0);
    for (const auto& stripe : scrolling2D)
        stripe->End();
}

// On real time, because the HUD's tutorial opens the banner while it holds the race still.
void HudManager::MoveBanner(float x, float slideSeconds, Vec2 scale, float scaleSeconds)
{
    targetDrift.TweenPosition({x, 0}, slideSeconds).SetId(bannerId).SetRealTime();
    targetDrift.TweenScale(scale, scaleSeconds).SetId(bannerId).SetRealTime();
}

void HudManager::WriteObjective()
{
    switch (RuleOf(Hub().raceType(), bossRace)) {
    case RaceType::Duel: return SetSingleObjectiveLabel(Word("FinishFirst"));
    case RaceType::Outrun: return SetSingleObjectiveLabel(Word("BeatTheRival"));
    case RaceType::Touge: return SetSingleObjectiveLabel(Word("BeatRivalScore"));
    case RaceType::Endless: return WriteHighscore();
    case RaceType::FreeStyle:
        // Counts up from 0 to the target in a quarter of a second. The banner's id lets
        // ResetForRace stop a count that is still running.
        Tweens::Between(*this, 0.0f, static_cast<float>(positioning->driftScoreTarget()), 0.25f, [this](float score) {
            SetScoreLabel(score);
        }).SetId(bannerId);
        return;
    // Race types without a line of their own keep the labels that StartBanner blanked.
    default: return;
    }
}

// Holds the tutorial's exceptions and leaves the other types to WriteObjective. The drift target
// is a fixed 10000 here, written at once with no count-up. A boss race gets no text.
void HudManager::WriteTutorialObjective()
{
    switch (Hub().raceType()) {
    case RaceType::Touge: return SetSingleObjectiveLabel(Word("BeatRivalDriftScore"));
    case RaceType::FreeStyle:
    case RaceType::Downhill: return SetScoreLabel(tutorialTarget);
    case RaceType::BossRace: return;
    default: return WriteObjective();
    }
}

const std::string& HudManager::Word(std::string_view name) const
{
    return words.Get<ui::Label>(name).Text();
}

void HudManager::WriteHighscore()
{
    SetMultObjectiveLabel(Word("CurrentHighscore"), std::to_string(Hub().highscoreManager->Highscore()));
}

void HudManager::ResetAllObjective()
{
    SetSingleObjectiveLabel("");
}

void HudManager::SetSingleObjectiveLabel(std::string_view header)
{
    // The other layout is blanked first. This call empties the single header as well, so setting
    // the header before it would lose the text.
    SetMultObjectiveLabel("", "");
    singleObjectiveHeader.SetText(header);
}

void HudManager::SetMultObjectiveLabel(std::string_view header, std::string_view msg)
{
    singleObjectiveHeader.SetText("");
    objectiveHeader.SetText(header);
    objectiveLabel.SetText(msg);
}

void HudManager::SetScoreLabel(float score)
{
    // The cast drops the fraction, so the count-up shows whole points: 9999.7 reads 9999.
    SetMultObjectiveLabel("Target Drift Score", std::to_string(static_cast<int>(score)));
}

} // namespace torvask
