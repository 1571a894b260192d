// The profile screen: the player's level and career record, the skill tree on which level-up points are spent, the
// hall of fame of beaten bosses, and the account.
#pragma once

#include "data/LocalizedString.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <string>
#include <utility>
#include <vector>

namespace torvask {

class GlobalUserData;

enum class TabsProfile { Player, Skill, HallofFame, Achievement, Leaderboard, Account };

struct PlayerSkillObj {
    std::string skillId;
    std::string skillName;
    LocalizedString desc;
    std::string icon;
    std::vector<std::string> requiredSkill; ///< ids
    int unlockCost = 0;
};

/// content/data/worldmap/skills.json, in display order.
const std::vector<PlayerSkillObj>& SkillList();

class ProfileMenuManager : public Component {
public:
    explicit ProfileMenuManager(GlobalUserData& record) : userData(record) {}

    TabsProfile tabs = TabsProfile::Player;
    bool isOpen = false;
    /// The skill in the details box; -1 for none.
    int selectedSkill = -1;
    /// The names of the required skills not owned, one a line, after a refused unlock.
    std::string msg;
    /// The record's statistics as the Player tab shows them, one "name : value" a line.
    std::string milestone;

    void OpenProfileMenu();
    void ExitProfileMenu();
    void SwitchTab(TabsProfile tab);
    void SelectSkill(int index);
    /// Asks before spending the points, or says what is missing.
    void ShowPromptUnlockSkill();
    /// The prompt's "yes".
    void UnlockSkill();
    /// Nothing is missing: every required skill is owned.
    bool allowUnlock();
    /// The lines of the record's statistics: a name and its value.
    std::vector<std::pair<std::string, std::string>> StatLines() const;

    void Created() override;
    void Frame() override;

private:
    void OpenPlayerTab();
    void GenerateSkillContainerView();
    void UpdateSkillStat();
    void GenerateSkillThumbnails();
    void ResetDetailsSkillText();
    void OpenHallOfFame();
    void SelectItem(std::size_t index);
    void ShowStats();

    GlobalUserData& userData;
    ui::Widget* screen = nullptr;
    std::vector<ui::Widget*> skillTiles;
    std::vector<ui::Widget*> trophyTiles;
    std::vector<ui::Widget*> statRows;
};

} // namespace torvask
