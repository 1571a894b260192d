// The profile: the record it shows, the skill tree that spends level-up points, and a skill's effect in a race.
#include "../hub/HubTest.h"
#include "data/GlobalUserData.h"
#include "economy/level/PlayerStatus.h"
#include "race/flow/RaceRules.h"
#include "race/scoring/SkillGameplayManager.h"
#include "ui/notification/NotificationManager.h"
#include "worldmap/profile/ProfileMenuManager.h"

namespace torvask {
namespace {

class Profile : public HubTest {
protected:
    ProfileMenuManager& Screen() { return *hub->profileManager; }

    // An id that is not in the list gives the list's size, one past the last skill, so callers
    // must pass a listed one.
    int IndexOf(std::string_view id)
    {
        const auto& list = SkillList();
        return static_cast<int>(std::ranges::find(list, id, &PlayerSkillObj::skillId) - list.begin());
    }

    void Open()
    {
        Screen().OpenProfileMenu();
        Run(1.2f);
        ASSERT_EQ(hub->MState, MenuState::Profile);
    }

    /// Asks for the skill and answers the prompt, if one opens.
    void TryUnlock(std::string_view id)
    {
        // At most 60 * 0.25 = 15 s, so a notification that stays up cannot hang the run.
        for (int wait = 0; wait < 60 && hub->notification->IsBusy(); ++wait)
            Run(0.25f); // the last answer's toast
        Screen().SwitchTab(TabsProfile::Skill);
        // The selection comes before the prompt, which takes no id of its own.
        Screen().SelectSkill(IndexOf(id));
        Screen().ShowPromptUnlockSkill();
        Run(0.5f);
        // With no Proceed to tap nothing is bought, and the caller checks the record to see which
        // way it went.
        if (CanTap("Proceed"))
            hub->notification->Proceed();
        Run(0.5f);
    }

    User& Record() { return hub->userData->data; }
};

TEST_F(Profile, ThePlayerTabShowsWhatTheRecordHolds)
{
    Record().racesWon = 12;
    Record().bossDefeated = 2;
    Record().totalExp = 1000; // exactly the first level's worth, at level 1
    Record().level = 1;
    Open();
    EXPECT_NE(Screen().milestone.find("Races Won : 12"), std::string::npos);
    EXPECT_NE(Screen().milestone.find("Boss Defeated : 2/15"), std::string::npos);
    EXPECT_NE(Screen().milestone.find("Cars Collected : 1/5"), std::string::npos);
    // 1000 exp uses up level 1 exactly, so the screen shows level 2 with nothing yet towards the
    // next 3000.
    EXPECT_TRUE(Shows("Current Exp : 0/3000"));
    EXPECT_TRUE(Shows("Level : 2"));
}

TEST_F(Profile, ASkillIsBoughtWithPointsOnceItsRootIsOwned)
{
    Open();
    Record().skillPoint = 0;
    TryUnlock("skill_headliners");
    EXPECT_FALSE(Record().skillSlot.contains("skill_headliners"));
    EXPECT_TRUE(Shows("Skill Point"));

    Record().skillPoint = 3;
    TryUnlock("skill_in_the_fast_line"); // needs Headliners first
    EXPECT_FALSE(Record().skillSlot.contains("skill_in_the_fast_line"));
    // The refusal names the missing root and, as the next check shows, takes no points.
    EXPECT_EQ(Screen().msg, "Headliners\n");
    EXPECT_EQ(Record().skillPoint, 3);

    TryUnlock("skill_headliners");
    TryUnlock("skill_in_the_fast_line");
    EXPECT_TRUE(Record().skillSlot.contains("skill_headliners"));
    EXPECT_TRUE(Record().skillSlot.contains("skill_in_the_fast_line"));
    // The two skills cost 1 each: 3 - 1 - 1 = 1, which is short of the 2 that the next one costs.
    EXPECT_EQ(Record().skillPoint, 1);
    EXPECT_NE(platform.store.GetString("userData").find("skill_in_the_fast_line"), std::string::npos);

    TryUnlock("skill_double_won"); // costs 2
    EXPECT_FALSE(Record().skillSlot.contains("skill_double_won"));
    EXPECT_EQ(Record().skillPoint, 1);
}

TEST_F(Profile, AnOwnedSkillChangesWhatARacePays)
{
    SkillGameplayManager& skill = *hub->skill;
    // Sets the multiplier before any skill is bought, to give the pay to compare with.
    skill.InitializeSkillMultiplier(RaceType::Outrun);
    const int plain = RaceCredit(2000, 15000, 10, skill.creditMultiplier);
    Open();
    Record().skillPoint = 2;
    TryUnlock("skill_street_racer");
    TryUnlock("skill_headliners");
    // Called again because the multiplier read below is set here; the two skills together bring it
    // to 25.
    skill.InitializeSkillMultiplier(RaceType::Outrun);
    EXPECT_EQ(skill.creditMultiplier, 25);
    EXPECT_GT(RaceCredit(2000, 15000, 10, skill.creditMultiplier), plain);
}

TEST_F(Profile, EverySkillIsOneTheRaceKnowsAndTheTreeFitsACareer)
{
    const std::set<std::string> known = {
        "skill_mechanic",   "skill_clean_racer", "skill_drift_star",       "skill_street_racer",
        "skill_syndicate",  "skill_headliners",  "skill_in_the_fast_line", "skill_double_won",
        "skill_risk_taker", "skill_behind_you",  "skill_extra_tank",       "skill_speedfreak",
        "skill_stop_n_go",  "skill_lucky_charm", "skill_drifter_pro",      "skill_inertia_drifter"};
    std::set<std::string> listed;
    for (const PlayerSkillObj& skill : SkillList()) {
        listed.insert(skill.skillId);
        // Sixteen skills at 2 points or less keep the whole tree within 32 points.
        EXPECT_LE(skill.unlockCost, 2) << skill.skillId;
    }
    // Equality works both ways: a listed skill that is not among the known ones fails, and so does
    // a known one missing from the tree.
    EXPECT_EQ(listed, known);
}

} // namespace
} // namespace torvask
