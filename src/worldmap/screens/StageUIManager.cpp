/*
 * Drives the stage screen over the world map: the district's summary, and the race, boss, help and
 * rules panels that take turns with it. Clicks go to the world map handler, which holds the chosen
 * race. TogglePanel sets which panels play in or out, and isOpen records whether something other
 * than the plain stage is up. A panel's texts are filled before it is shown.
 */
#include "worldmap/screens/StageUIManager.h"

#include "data/EnumNames.h"
#include "data/GlobalUserData.h"
#include "data/HarluneUtil.h"
#include "data/LootBoxArt.h"
#include "engine/input/Input.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/PanelManager.h"
#include "worldmap/WorldMapHandler.h"
#include "worldmap/screens/RaceTexts.h"
#include "worldmap/view/MapLook.h"
#include "worldmap/view/RacePointUI.h"

namespace torvask {
namespace {

// The text goes through translation here, so callers pass the English wording.
void SetText(const ui::Widget& panel, std::string_view label, std::string_view text)
{
    panel.Get<ui::Label>(label).SetText(Translated(text));
}

void SetImage(const ui::Widget& panel, std::string_view sprite, std::string_view image)
{
    panel.Get<ui::Sprite>(sprite).SetImage(image);
}

// What the race panel and the boss panel have in common.
void SetTerms(const ui::Widget& panel, const RacePoints& point)
{
    SetDifficultyBadge(panel, point.data.difficulty);
    SetText(panel, "Rewards", RaceRewards(point.data));
    const LootBoxType loot = point.LootToWin();
    // With no box to win the image is set to an empty name, which replaces the one from the race
    // shown before.
    SetImage(panel, "LootBox", loot == LootBoxType::None ? "" : LootBoxImage("box", loot));
    // The goals come for three, two and one star, so the count runs down with them and also names
    // the row.
    int stars = 3;
    for (const std::string& goal : StarRequirement(point.data, point.raceDataObj.raceBossType)) {
        const ui::Widget& row = panel.Get(fmt::format("Goal{}", stars));
        SetText(row, "Label", goal);
        // Compares first and counts down after, so row and test use the same number. With 2 stars
        // earned, Goal3 stays unmarked while Goal2 and Goal1 are marked.
        row.Get("Earned").SetActive(point.Star() >= stars--);
    }
}

} // namespace

void StageUIManager::Created()
{
    GameManager& hub = *GameManager::instance;
    screen = &ui::Load("worldmap/stage", *hub.panel->twStages);
    twStage = &screen->Get("Stage");
    twRace = &screen->Get("RacePanel");
    twRaceBoss = &screen->Get("BossPanel");
    twHelp = &screen->Get("HelpPanel");
    twDistrictRules = &screen->Get("RulesPanel");
    blocker = &screen->Get("Busy");
    touchHint = &screen->Get("TouchHint");
    desktopHint = &screen->Get("DesktopHint");

    twStage->OnClick("BackToMenu", [&hub] { hub.BackToMenu(); });
    twStage->OnClick("ShowHelp", [this] { TogglePanel(StageState::Help); });
    twStage->OnClick("ShowDistrictRules", [this] { TogglePanel(StageState::DistrictRules); });
    twStage->OnClick("PreviousTarget", [&hub] { hub.worldMap->PreviousTarget(); });
    twStage->OnClick("NextTarget", [&hub] { hub.worldMap->NextTarget(); });
    twStage->OnClick("Proceed", [&hub] { hub.worldMap->Proceed(); });
    // Both race panels use the same button names, so one handler serves the two.
    for (const ui::Widget* panel : {twRace, twRaceBoss})
        panel->OnClick("ProceedRace", [this] { ProceedRace(); });
    for (const ui::Widget* panel : {twRace, twRaceBoss, twHelp, twDistrictRules})
        panel->OnClick("Back", [this] { ShowStagePanel(); });
    hub.screens.Add(Screen{.state = MenuState::StageSelect, .tutorial = TutorialType::Worldmap});
    // A panel over the map (a race's details, the help, the rules) closes before the map itself does, and the key
    // waits while the map moves.
    hub.screens.Add(Pane{.panel = "twStages",
                         .over = MenuState::StageSelect,
                         .close =
                             [this] {
                                 // False means there was no panel to close here; true means one
                                 // was closed.
                                 if (!isOpen)
                                     return false;
                                 ShowStagePanel();
                                 SoundSFX::PlayCancelSFXButton();
                                 return true;
                             },
                         .holdsBack = [&hub] { return hub.worldMap->IsBusy(); }});
}

void StageUIManager::Frame()
{
    // Asked every frame, so the blocker follows the map's state without the map having to report
    // it.
    blocker->SetActive(GameManager::instance->worldMap->IsBusy());
    touchHint->SetActive(!Input::OnDesktop());
    desktopHint->SetActive(Input::OnDesktop());
}

void StageUIManager::TogglePanel(StageState state)
{
    // Any change of panel cancels the pending return to the stage, which could otherwise close a
    // panel opened in the meantime.
    launching.Kill();
    // The stage stays in view behind the help and the rules, and gives way only to the two race
    // panels.
    twStage->Play(state != StageState::RacePoint && state != StageState::RaceBoss);
    twRace->Play(state == StageState::RacePoint);
    twRaceBoss->Play(state == StageState::RaceBoss);
    twHelp->Play(state == StageState::Help);
    twDistrictRules->Play(state == StageState::DistrictRules);
    // Read by the back key's handler to tell whether it has a panel to close.
    isOpen = state != StageState::Stage;
}

void StageUIManager::CheckDistrictUI(CareerProgress& map)
{
    const DisctrictData& district = map.districtData();
    const bool unlocked = map.currentDistrict().unlocked;
    const Gangs holder = map.currentZone().zone().gang;
    SetText(*twStage, "District", district.districtName);
    // Zones count from 0, so zone 0 is shown as 1.
    SetText(*twStage, "ZoneIndex", fmt::format("Zone : {}", map.zone + 1));
    SetText(*twStage, "Holder", fmt::format("Controll : {}", NameOf(holder)));
    twStage->Get("Holder").color = MapLook::Get().heightColor(holder);
    SetImage(*twStage, "GangLogo", unlocked ? district.gangLogo : "");

    const int reputation = map.districtReputation();
    // The share of the district's reputation reached, for a slider that runs from 0 to 1.
    const float fill =
        HarluneUtil::Scaling(0, static_cast<float>(district.reputation), 0, 1, static_cast<float>(reputation));
    // A locked district hides its reputation by opacity; the bar and counter are still filled in.
    twStage->Get("Reputation").alpha = unlocked ? 1 : 0;
    twStage->Get<ui::Slider>("RepBar").SetValue(fill);
    SetText(*twStage, "RepCounter", fmt::format("{}/{}", reputation, district.reputation));

    // This is about the selected race, not the district: the button is dimmed and shows a lock
    // when that race can't be run. The map must have a race selected, as the pointer is followed
    // unchecked.
    const bool locked = !map.CanRace(*map.race);
    twStage->Get("Proceed").accent = locked ? std::optional(MapLook::Get().markers.dimmed) : std::nullopt;
    SetImage(*twStage, "Proceed/Icon", locked ? "icons/lock" : RaceIcon(map.race->type()));
}

void StageUIManager::ShowRacePanel(const RacePoints& point)
{
    const bool boss = point.type() == RaceType::BossRace;
    // The details are written first so that the panel does not come in showing the previous race.
    boss ? SetBossDetails(point) : SetRacePointDetails(point);
    TogglePanel(boss ? StageState::RaceBoss : StageState::RacePoint);
    if (point.data.spawnTraffic)
        GameManager::instance->tutorials.commence(TutorialType::Traffic);
}

void StageUIManager::SetRacePointDetails(const RacePoints& point) const
{
    SetText(*twRace, "HeaderType", NameOf(point.type()));
    SetText(*twRace, "Header", point.id);
    SetText(*twRace, "Place", point.data.header);
    SetText(*twRace, "RaceDetails",
            RaceDetails(point.data, GameManager::instance->userData->data.unit, point.LootToWin()));
    SetImage(*twRace, "TypeIcon", RaceIcon(point.type()));
    // Banners are matched by widget name, so each must be named exactly as its race type is
    // written; with no match, all are hidden.
    for (const auto& banner : twRace->Get("Banners").Children())
        banner->SetActive(banner->name == NameOf(point.type()));
    SetTerms(*twRace, point);
}

void StageUIManager::SetBossDetails(const RacePoints& point) const
{
    const GameManager& hub = *GameManager::instance;
    // The district is the map's current one and is not taken from the point, so the point should
    // belong to it. The boss is followed without a check, so the district must have one.
    const DisctrictData& district = hub.worldMap->districtData();
    const BossData& boss = *district.districtBoss;
    twRaceBoss->Get("Portrait").accent = MapLook::Get().heightColor(district.gang);
    SetText(*twRaceBoss, "BossName", boss.bossName);
    SetText(*twRaceBoss, "BossDesc", HarluneUtil::GetLocalizedLabel(boss.bossDesc, hub.userData->language()));
    SetText(*twRaceBoss, "BossRaceType", fmt::format("{} Race", NameOf(point.raceDataObj.raceBossType)));
    SetImage(*twRaceBoss, "BossChar", boss.character);
    SetImage(*twRaceBoss, "GangLogoDetail", district.gangLogo);
    SetTerms(*twRaceBoss, point);
}

void StageUIManager::ProceedRace()
{
    // Further clicks are ignored while an earlier launch is still counting.
    if (launching.IsRunning())
        return;
    GameManager::instance->worldMap->Race();
    // The panel stays up for ten seconds after the start and then gives way to the stage. The same
    // timer is what holds back a second launch.
    launching = Routines::After(10, [this] { ShowStagePanel(); }, {.owner = this, .tag = {}});
}

} // namespace torvask
