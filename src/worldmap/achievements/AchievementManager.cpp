/*
 * Shows each achievement's progress and pays its prize once. The saved state moves from
 * Uncompleted to Completed as the live statistic reaches the target, and Claimed is final.
 * CheckStatus is the step that both the list and a claim go through, so a tap is judged by the
 * present score and not by what the row last showed. Opening the tab refills the rows.
 */
#include "worldmap/achievements/AchievementManager.h"

#include "data/GlobalUserData.h"
#include "data/HarluneUtil.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/Phrasebook.h"
#include "worldmap/achievements/AchievementUnlockHandler.h"
#include "worldmap/tasks/DailyTaskMileageHandler.h"

#include <fmt/format.h>

namespace torvask {

// The page is looked up once and kept; GenerateAchievementUI dereferences it, so this must have
// run before the tab opens.
void AchievementManager::Created()
{
    page = &DailyTaskMileageHandler::Layout().Get("AchievementPage");
}

AchievementState AchievementManager::CheckStatus(const Achievement& achievement)
{
    User& user = userData.data;
    const AchievementState* saved = user.userAchievement.Find(achievement.achievementId);
    // A first sight only registers the achievement, even when its target is already reached; the
    // next check compares the score. A claim on an unregistered one therefore fails.
    if (!saved) {
        user.AddUserAchievement(achievement.achievementId);
        return AchievementState::Uncompleted;
    }
    // Returned before the comparison, which would otherwise turn a claimed achievement back to
    // Completed and let it pay again.
    if (*saved == AchievementState::Claimed)
        return AchievementState::Claimed;
    const AchievementState state = unlocker.UserScore(achievement.type) >= achievement.score
                                       ? AchievementState::Completed
                                       : AchievementState::Uncompleted;
    user.SetUserAchievement(achievement.achievementId, state);
    return state;
}

bool AchievementManager::Claim(std::string_view achievementId)
{
    const auto& list = AchievementList();
    const auto found = std::ranges::find(list, achievementId, &Achievement::achievementId);
    // An unknown id, an unreached target and a second tap all end here with nothing paid or saved.
    if (found == list.end() || CheckStatus(*found) != AchievementState::Completed)
        return false;
    // Claimed before it pays, and both saved in this frame's one commit.
    userData.data.SetUserAchievement(found->achievementId, AchievementState::Claimed);
    // The blitz-only reveal, with the offer of an advert that pays the same blitz again.
    Hub().prizes.showBlitzWithAdvert(found->prize, "Mileage Prize");
    Hub().SaveGame(false);
    Log::Info("Claimed");
    return true;
}

// Compares live scores without writing, so it can be asked at any time. The saved state may still
// say Uncompleted when the target has just been reached; the score decides. Achievements not yet
// registered do not count.
bool AchievementManager::notifON() const
{
    const User& user = userData.data;
    return std::ranges::any_of(AchievementList(), [&](const Achievement& achievement) {
        const AchievementState* saved = user.userAchievement.Find(achievement.achievementId);
        return saved && *saved != AchievementState::Claimed &&
               unlocker.UserScore(achievement.type) >= achievement.score;
    });
}

void AchievementManager::GenerateAchievementUI()
{
    ui::Widget& list = page->Get("AchievementList");
    ui::Widget& rowTemplate = list.Get("AchievementRow");
    const auto& achievements = AchievementList();
    // Rows are kept between openings, and only the missing ones are cloned: with 10 rows and 12
    // achievements, two are added. Row i shows achievement i.
    while (rows.size() < achievements.size())
        rows.push_back(&rowTemplate.Clone(&list));
    int claimed = 0;
    for (std::size_t i = 0; i < achievements.size(); ++i) {
        const AchievementState state = CheckStatus(achievements[i]);
        // The comparison adds 1 for a claimed achievement and 0 for any other.
        claimed += state == AchievementState::Claimed;
        FillRow(*rows[i], achievements[i], state);
    }
    page->Get<ui::Label>("AchievementSummary")
        .SetText(Translated(fmt::format("{} / {} claimed", claimed, achievements.size())));
}

void AchievementManager::FillRow(ui::Widget& row, const Achievement& achievement, AchievementState state)
{
    const AvailableLanguages language = userData.language();
    const int score = unlocker.UserScore(achievement.type);
    row.SetActive(true);
    row.Get<ui::Label>("Name").SetText(HarluneUtil::GetLocalizedLabel(achievement.achievementName, language));
    row.Get<ui::Label>("Description").SetText(HarluneUtil::GetLocalizedLabel(achievement.description, language));
    // A score of 30 against a target of 40 gives 0.75, and anything past the target stays at 1. A
    // target of 0 shows a full bar instead of dividing by zero.
    row.Get<ui::Slider>("Progress")
        .SetValue(achievement.score > 0 ? std::clamp(static_cast<float>(score) / achievement.score, 0.0f, 1.0f) : 1);
    // Clamped as well, so a score of 55 against 40 reads 40/40.
    row.Get<ui::Label>("Count").SetText(
        fmt::format("{}/{}", std::clamp(score, 0, achievement.score), achievement.score));
    row.Get<ui::Label>("Prize").SetNumber(achievement.prize);
    row.Get("Claim").SetActive(state == AchievementState::Completed);
    row.Get("Claimed").SetActive(state == AchievementState::Claimed);
    row.Get("Working").SetActive(state == AchievementState::Uncompleted);
    row.Get("Glow").SetActive(state == AchievementState::Completed);
    row.Get<ui::Sprite>("Trophy").color =
        state == AchievementState::Uncompleted ? Color(0.45f, 0.47f, 0.6f, 1) : Color(1, 0.97f, 0, 1);
    // The handler keeps its own copy of the id and a reference to the row, which must outlive it.
    // Only a successful claim changes the row; "Working" is left alone because it was already
    // hidden for a completed achievement.
    row.OnClick("Claim", [this, &row, id = achievement.achievementId] {
        if (!Claim(id))
            return;
        SoundSFX::PlayRewardSFX();
        row.Get("Claim").SetActive(false);
        row.Get("Claimed").SetActive(true);
        row.Get("Glow").SetActive(false);
    });
}

void AchievementManager::OpenAchievement()
{
    isOpen = true;
    GenerateAchievementUI();
}

void AchievementManager::CloseAchievement()
{
    isOpen = false;
}

} // namespace torvask
