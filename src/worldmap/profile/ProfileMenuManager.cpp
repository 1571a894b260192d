/*
 * Runs the profile screen: it loads the layout, wires its buttons into the hub, and fills the tabs
 * from the player's record. Created builds the skill tiles once; after that SwitchTab is the one
 * place that changes page, and it refreshes the page it shows. An unlock goes from SelectSkill to
 * ShowPromptUnlockSkill to the prompt's answer in UnlockSkill, with selectedSkill carrying the
 * choice between them. Rows and tiles are cloned from template widgets and reused, and their index
 * is the index into the list they show.
 */
#include "worldmap/profile/ProfileMenuManager.h"

#include "data/Catalogue.h"
#include "data/GlobalUserData.h"
#include "data/HarluneUtil.h"
#include "engine/content/Content.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "hub/TimestampManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"
#include "ui/notification/Phrasebook.h"
#include "ui/panels/PanelManager.h"

#include <fmt/format.h>

namespace torvask {
namespace {

struct Skills {
    std::vector<PlayerSkillObj> list;
};

// Fills the list in file order, which is also the order of the tiles, so a tile's index can stand
// for its skill.
void Read(const ContentNode& node, Skills& skills)
{
    for (const ContentNode& entry : node.Items()) {
        PlayerSkillObj& skill = skills.list.emplace_back();
        entry.Required("skillId", skill.skillId);
        entry.Required("skillName", skill.skillName);
        entry.Required("desc", skill.desc);
        entry.Required("icon", skill.icon);
        entry.Required("requiredSkill", skill.requiredSkill);
        entry.Required("unlockCost", skill.unlockCost);
        // The ids are checked against what has been read so far, which makes the order of the file
        // matter. With B requiring A, the order A, B loads, while B, A fails at B because A is not
        // in the list yet.
        for (const std::string& required : skill.requiredSkill)
            if (std::ranges::none_of(skills.list,
                                     [&](const PlayerSkillObj& other) { return other.skillId == required; }))
                entry["requiredSkill"].Fail("a required skill comes before the skill that needs it");
    }
}

const Tuning<Skills> skills("data/worldmap/skills.json");

// Each tab paired with the widget that selects it. SwitchTab compares its argument with every row
// here and in the table of pages, so a tab needs a row in both to light its button and show its
// page.
constexpr std::pair<TabsProfile, const char*> tabButtons[] = {{TabsProfile::Player, "TabPlayer"},
                                                              {TabsProfile::Skill, "TabSkill"},
                                                              {TabsProfile::HallofFame, "TabHallofFame"},
                                                              {TabsProfile::Account, "TabAccount"}};
constexpr std::pair<TabsProfile, const char*> pages[] = {{TabsProfile::Player, "PlayerPanel"},
                                                         {TabsProfile::Skill, "SkillPanel"},
                                                         {TabsProfile::HallofFame, "HallOfFamePanel"},
                                                         {TabsProfile::Account, "AccountPanel"}};

// Fractions of a second are cut off, not rounded: 3661.9 becomes 3661 and reads 01:01:01.
std::string Clock(double seconds)
{
    const auto whole = static_cast<std::int64_t>(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

/// The skill's name among the list, or its id when it is not in it.
std::string NameOfSkill(const std::string& id)
{
    const auto& list = SkillList();
    const auto found = std::ranges::find(list, id, &PlayerSkillObj::skillId);
    return found == list.end() ? id : found->skillName;
}

} // namespace

const std::vector<PlayerSkillObj>& SkillList()
{
    return skills->list;
}

void ProfileMenuManager::Created()
{
    GameManager& hub = Hub();
    // Everything below looks widgets up through this pointer, so the layout has to be loaded
    // first.
    screen = &ui::Load("worldmap/profile", *hub.panel->twProfile);
    screen->OnClick("ExitProfileMenu", [this] { ExitProfileMenu(); });
    for (const auto& [tab, name] : tabButtons)
        screen->OnClick(name, [this, tab] {
            SoundSFX::PlaySFXButton();
            SwitchTab(tab);
        });
    screen->OnClick("ShowPromptUnlockSkill", [this] { ShowPromptUnlockSkill(); });
    screen->OnClick("CloseItemViewer", [this] {
        screen->Get("ItemViewer").SetActive(false);
        SoundSFX::PlayCancelSFXButton();
    });
    // Runs for prompts of the Skill type, which is why ShowPromptUnlockSkill sets that type before
    // it prompts.
    hub.notification->OnProceed(PromptType::Skill, [this] { UnlockSkill(); });
    hub.portraits.showPlayerIn(screen->Get("Portrait"));
    hub.screens.Add(Screen{.state = MenuState::Profile, .panels = {"twProfile"}, .back = [this] {
                               ExitProfileMenu();
                               return BackKey::Left;
                           }});
    // The picture viewer lies over the profile and closes separately from it. The result tells
    // whether there was a viewer to close; it is read before the widget is hidden, since
    // afterwards it would be false every time.
    hub.screens.Add(Pane{.panel = "twProfile", .over = MenuState::Profile, .close = [this] {
                             ui::Widget& viewer = screen->Get("ItemViewer");
                             const bool open = viewer.IsActive();
                             viewer.SetActive(false);
                             return open;
                         }});
    // Needs the loaded screen, and runs once, because each call would add another full set of
    // tiles.
    GenerateSkillContainerView();
}

void ProfileMenuManager::OpenProfileMenu()
{
    // A click is dropped while the hub is changing screens, and also when the profile is already
    // up, so the opening steps don't run twice.
    if (Hub().transition || Hub().MState == MenuState::Profile)
        return;
    SoundSFX::PlaySFXButton();
    // Comes before the switch to the Player tab, which reads the standing from the same object.
    Hub().experience.refresh();
    SwitchTab(TabsProfile::Player);
    isOpen = true;
    Hub().Transition(MenuState::Profile);
}

void ProfileMenuManager::ExitProfileMenu()
{
    if (Hub().transition)
        return;
    // Hidden here so that a picture left open does not greet the player at the next visit.
    screen->Get("ItemViewer").SetActive(false);
    SoundSFX::PlayCancelSFXButton();
    isOpen = false;
    Hub().Transition(MenuState::Menu);
}

void ProfileMenuManager::SwitchTab(TabsProfile tab)
{
    tabs = tab;
    // The toggles are set from the tab and not left to the click, because OpenProfileMenu also
    // comes through here without one.
    for (const auto& [each, name] : tabButtons)
        screen->Get<ui::Toggle>(name).SetOn(each == tab);
    for (const auto& [each, name] : pages)
        screen->Get(name).SetActive(each == tab);
    // Leaving the skill page drops the selection, so coming back starts with the hint and nothing
    // chosen. Entering it leaves the details box as it is.
    if (tab != TabsProfile::Skill)
        ResetDetailsSkillText();
    if (tab != TabsProfile::HallofFame)
        screen->Get("ItemViewer").SetActive(false);
    // Sent on every switch, with false for the other tabs, so a listener learns of leaving the
    // account page as well as of opening it.
    Hub().events.Send(ProfileTabShown{.account = tab == TabsProfile::Account});
    switch (tab) {
    case TabsProfile::Player: OpenPlayerTab(); break;
    case TabsProfile::Skill: UpdateSkillStat(); break;
    case TabsProfile::HallofFame: OpenHallOfFame(); break;
    default: break;
    }
    screen->Get("TabSkill/Badge").SetActive(userData.data.skillPoint > 0);
}

void ProfileMenuManager::OpenPlayerTab()
{
    // Levels count from 0 in the standing and from 1 on the screen: level 4 is shown as 5.
    const ExpStanding status = Hub().experience.standing();
    screen->Get<ui::Label>("GamerTag").SetText(userData.gamerTag());
    screen->Get<ui::Label>("StreetCred").SetText(userData.streetCredTitle());
    screen->Get<ui::Label>("Level").SetNumber(status.level + 1);
    screen->Get<ui::Label>("LevelDetails").SetText(Translated(fmt::format("Level : {}", status.level + 1)));
    screen->Get<ui::Label>("CurrentExp")
        .SetText(Translated(fmt::format("Current Exp : {}/{}", status.exp, status.levelTakes)));
    // At the top level the bar is simply full and the division is not made. Below it, 50 of 200
    // gives 0.25, and the clamp keeps the slider within 0 to 1 if the experience exceeds what the
    // level takes.
    const float fill = status.topLevel ? 1 : std::clamp(status.exp / static_cast<float>(status.levelTakes), 0.0f, 1.0f);
    screen->Get<ui::Slider>("PlayerLvlBar").SetValue(fill);
    ShowStats();
    GenerateSkillThumbnails();
}

std::vector<std::pair<std::string, std::string>> ProfileMenuManager::StatLines() const
{
    const User& user = userData.data;
    // Without a time manager the playtime reads as zero.
    const double playTime = Hub().time ? Hub().time->timestamp : 0;
    // The order here is the order of the rows on screen and of the lines in milestone.
    return {{"Total Playtime", Clock(playTime)},
            {"Total Distance", fmt::format("{}mt", user.totalDistance)},
            {"Longest Drift Score", fmt::format("{}", user.longestDrift)},
            {"Longest Chained Drift Score", fmt::format("{}", user.longestChainedDrift)},
            {"Total Avoid Crashes", fmt::format("{}", user.totalNearMiss)},
            {"Total Credit Collected", fmt::format("{}", user.creditCollected)},
            {"Total Credit Spend", fmt::format("{}", user.totalCreditSpend)},
            {"Total Blitz Collected", fmt::format("{}", user.blitzCollected)},
            {"Total Blitz Spend", fmt::format("{}", user.totalBlitzSpend)},
            {"Races Won", fmt::format("{}", user.racesWon)},
            {"Races Lose", fmt::format("{}", user.racesLose)},
            {"Total Reputation", fmt::format("{}", user.totalReputation)},
            {"Boss Defeated", fmt::format("{}/15", user.bossDefeated)},
            {"Cars Collected", fmt::format("{}/5", user.garage.size())},
            {"Parts Collected", fmt::format("{}/40", user.bag.size())}};
}

void ProfileMenuManager::ShowStats()
{
    const auto lines = StatLines();
    ui::Widget& grid = screen->Get("Stats");
    // Rows are cloned only until there are enough and then kept, so the calls that Frame makes
    // every frame just rewrite their text.
    while (statRows.size() < lines.size())
        statRows.push_back(&grid.Get("Stat").Clone(&grid));
    milestone.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& [name, value] = lines[i];
        statRows[i]->SetActive(true);
        statRows[i]->Get<ui::Label>("Name").SetText(Translated(name));
        statRows[i]->Get<ui::Label>("Value").SetText(value);
        // Takes the names untranslated, unlike the labels above. The line break goes before every
        // line but the first, so the text does not end in an empty line.
        milestone += fmt::format("{}{} : {}", i == 0 ? "" : "\n", name, value);
    }
}

void ProfileMenuManager::Frame()
{
    // The statistics can change while they are being read, the playtime above all, so they are
    // redrawn each frame, but only when the Player tab is really in view.
    if (isOpen && tabs == TabsProfile::Player && Hub().MState == MenuState::Profile)
        ShowStats();
}

void ProfileMenuManager::GenerateSkillThumbnails()
{
    std::size_t place = 0;
    // Shows the first six entries of skillSlot in that container's own order, which need not be
    // the order of the skill list.
    for (const auto& [id, owned] : userData.data.skillSlot) {
        if (++place > 6)
            break;
        const auto& list = SkillList();
        const auto found = std::ranges::find(list, id, &PlayerSkillObj::skillId);
        ui::Sprite& icon = screen->Get<ui::Sprite>(fmt::format("Thumb{}/Icon", place));
        // An owned id that the list does not know keeps its place but shows no icon.
        icon.SetActive(found != list.end());
        if (found != list.end())
            icon.SetImage(found->icon);
    }
    // Goes on from the place after the last one used. With two skills owned, place is 2 and icons
    // 3 to 6 are hidden; with more than six, the break left it at 7 and nothing is hidden.
    for (++place; place <= 6; ++place)
        screen->Get(fmt::format("Thumb{}/Icon", place)).SetActive(false);
}

void ProfileMenuManager::GenerateSkillContainerView()
{
    ui::Widget& grid = screen->Get("SkillShop");
    ui::Widget& tile = grid.Get("SkillObj");
    const auto& list = SkillList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        ui::Widget& made = tile.Clone(&grid);
        made.SetActive(true);
        made.Get<ui::Sprite>("Sprite").SetImage(list[i].icon);
        made.Get<ui::Label>("SkillName").SetText(list[i].skillName);
        // The cast to a reference throws if the template is not a button. The handler keeps the
        // index and the address of its tile, so the list order must stay fixed and the tile must
        // live as long as its handler.
        dynamic_cast<ui::Button&>(made).onClick = [this, i, &made] {
            SelectSkill(static_cast<int>(i));
            SoundSFX::PlayNavSFX();
            made.scale = Vec2(1.1f);
            made.TweenScale(1.0f, 0.1f);
        };
        skillTiles.push_back(&made);
    }
    UpdateSkillStat();
}

void ProfileMenuManager::UpdateSkillStat()
{
    const auto& list = SkillList();
    for (std::size_t i = 0; i < skillTiles.size(); ++i) {
        // Pairs tile and skill by index, which holds because the tiles were made from this same
        // list in order.
        const bool owned = userData.data.skillSlot.contains(list[i].skillId);
        ui::Widget& tile = *skillTiles[i];
        tile.Get("Owned").SetActive(owned);
        tile.Get("Glow").SetActive(owned);
        tile.Get("Locked").SetActive(!owned);
        tile.Get<ui::Sprite>("Sprite").color = ui::Paint(owned ? Color(1, 1, 1, 1) : Color(0.55f, 0.55f, 0.7f, 1));
        // Owned tiles and the selected one are fully opaque; the rest recede slightly. The
        // selection therefore shows only after this has run again.
        tile.alpha = owned || static_cast<int>(i) == selectedSkill ? 1 : 0.82f;
    }
    screen->Get<ui::Label>("SkillPoints")
        .SetText(Translated(fmt::format("Skill points : {}", userData.data.skillPoint)));
}

void ProfileMenuManager::ResetDetailsSkillText()
{
    // With -1 both the prompt and the unlock return at once, so nothing can be bought while the
    // details box is empty.
    selectedSkill = -1;
    ui::Widget& details = screen->Get("Details");
    for (const char* label : {"DetailName", "DetailText", "Required", "PointLabel"})
        details.Get<ui::Label>(label).SetText("");
    details.Get("DetailIcon").SetActive(false);
    details.Get("ShowPromptUnlockSkill").SetActive(false);
    details.Get("Hint").SetActive(true);
}

void ProfileMenuManager::SelectSkill(int index)
{
    // An index outside the list is ignored and leaves the earlier selection standing.
    const auto& list = SkillList();
    if (index < 0 || index >= static_cast<int>(list.size()))
        return;
    selectedSkill = index;
    const PlayerSkillObj& skill = list[static_cast<std::size_t>(index)];
    const bool owned = userData.data.skillSlot.contains(skill.skillId);
    ui::Widget& details = screen->Get("Details");
    details.Get("Hint").SetActive(false);
    details.Get("DetailIcon").SetActive(true);
    details.Get<ui::Sprite>("DetailIcon").SetImage(skill.icon);
    details.Get<ui::Label>("DetailName").SetText(skill.skillName);
    details.Get<ui::Label>("DetailText").SetText(HarluneUtil::GetLocalizedLabel(skill.desc, userData.language()));
    // Builds one line such as "Needs A, B" from the names, or an empty text when nothing is
    // required.
    std::string required;
    for (const std::string& id : skill.requiredSkill)
        required += (required.empty() ? "Needs " : ", ") + NameOfSkill(id);
    details.Get<ui::Label>("Required").SetText(owned ? "" : Translated(required));
    // For a skill not owned this reads points held over cost: 2 points against a cost of 3 gives
    // "2/3".
    details.Get<ui::Label>("PointLabel")
        .SetText(owned ? Translated("Owned") : fmt::format("{}/{}", userData.data.skillPoint, skill.unlockCost));
    details.Get("ShowPromptUnlockSkill").SetActive(!owned);
    details.scale = Vec2(0.96f);
    details.TweenScale(1.0f, 0.1f);
    // Moves the highlight to the new tile and lets the old one recede.
    UpdateSkillStat();
}

bool ProfileMenuManager::allowUnlock()
{
    // Besides answering, this leaves the missing names in msg for the alert, so it starts from
    // empty. It indexes the list with selectedSkill unchecked: callers must first rule out -1.
    msg.clear();
    for (const std::string& id : SkillList()[static_cast<std::size_t>(selectedSkill)].requiredSkill)
        if (!userData.data.skillSlot.contains(id))
            msg += NameOfSkill(id) + "\n";
    return msg.empty();
}

void ProfileMenuManager::ShowPromptUnlockSkill()
{
    if (selectedSkill < 0 || Hub().notification->IsBusy())
        return;
    const PlayerSkillObj& skill = SkillList()[static_cast<std::size_t>(selectedSkill)];
    if (userData.data.skillSlot.contains(skill.skillId))
        return;
    NotificationManager& notification = *Hub().notification;
    const bool enoughPoints = userData.data.skillPoint >= skill.unlockCost;
    // The points are tested first, and allowUnlock is skipped when they fall short. So msg is
    // fresh only when there are enough points, which is the one case where the alert below uses
    // it.
    if (enoughPoints && allowUnlock()) {
        SoundSFX::PlaySFXButton();
        notification.type = PromptType::Skill;
        notification.PromptNotification("Are you sure to spend your skill point ?");
        return;
    }
    SoundSFX::PlayAlertSFXButton();
    if (!enoughPoints)
        notification.AlertUpgradeRequirement("Skill Point");
    else
        notification.AlertUpgradeRequirement(msg);
}

void ProfileMenuManager::UnlockSkill()
{
    if (selectedSkill < 0)
        return;
    const PlayerSkillObj& skill = SkillList()[static_cast<std::size_t>(selectedSkill)];
    // Asked again here: the answer may come after the points were spent elsewhere.
    if (userData.data.skillSlot.contains(skill.skillId) || userData.data.skillPoint < skill.unlockCost ||
        !allowUnlock())
        return;
    // The skill is granted and paid for before the save, so both go into the same save.
    userData.data.unlockSkillSlot(skill.skillId);
    userData.RemoveSkillPoint(skill.unlockCost);
    Hub().notification->AlertNotification("Skill Unlocked");
    Hub().SaveGame(false);
    // Selecting the same skill again redraws the details and the tiles as owned and takes the
    // unlock button away.
    SelectSkill(selectedSkill);
    GenerateSkillThumbnails();
    screen->Get("TabSkill/Badge").SetActive(userData.data.skillPoint > 0);
}

void ProfileMenuManager::OpenHallOfFame()
{
    ui::Widget& grid = screen->Get("MaskContainer");
    const auto& bosses = Catalogue::Get().bosses;
    // Tiles are made on the first visit and reused later, one for each boss in catalogue order.
    while (trophyTiles.size() < bosses.size())
        trophyTiles.push_back(&grid.Get("Collectible").Clone(&grid));
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        const BossData& boss = bosses[i];
        ui::Widget& tile = *trophyTiles[i];
        // A boss with no entry in the record counts as not beaten.
        const bool beaten = userData.data.defeatedBoss.ValueOr(boss.bossId, 0) > 0;
        tile.SetActive(true);
        tile.Get("Icon").SetActive(beaten);
        // The trophy picture is preferred, with the portrait standing in for a boss that has none.
        if (beaten)
            tile.Get<ui::Sprite>("Icon").SetImage(boss.collectibles.empty() ? boss.potrait : boss.collectibles);
        tile.Get("Outline").SetActive(beaten);
        tile.Get("Lock").SetActive(!beaten);
        tile.Get<ui::Label>("BossName").SetText(beaten ? boss.bossName : "? ? ?");
        // Set anew on every visit, because the handler holds the beaten state as it was when the
        // page was drawn. A locked tile stays clickable but does nothing.
        dynamic_cast<ui::Button&>(tile).onClick = [this, i, beaten] {
            if (beaten)
                SelectItem(i);
        };
    }
}

void ProfileMenuManager::SelectItem(std::size_t index)
{
    // Throws on an index outside the catalogue.
    const BossData& boss = Catalogue::Get().bosses.at(index);
    ui::Widget& viewer = screen->Get("ItemViewer");
    viewer.SetActive(true);
    viewer.Get<ui::Sprite>("ViewerPicture").SetImage(boss.character.empty() ? boss.potrait : boss.character);
    viewer.Get<ui::Label>("ViewerName").SetText(boss.bossName);
    viewer.Get<ui::Label>("ViewerDesc").SetText(HarluneUtil::GetLocalizedLabel(boss.bossDesc, userData.language()));
    SoundSFX::PlaySFXButton();
}

} // namespace torvask
