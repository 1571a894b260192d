// The achievements tab of the task menu: a row for each achievement with its progress, and the claim of its prize.
#pragma once

#include "data/Enums.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <string_view>
#include <vector>

namespace torvask {

struct Achievement;
class AchievementUnlockHandler;
class GlobalUserData;

class AchievementManager : public Component {
public:
    AchievementManager(GlobalUserData& record, const AchievementUnlockHandler& scores)
        : userData(record), unlocker(scores)
    {
    }

    bool isOpen = false;

    /// The state the list shows for it, and writes into the record: an achievement seen for the first time is
    /// `Uncompleted`, and from then on follows its statistic until it is claimed.
    AchievementState CheckStatus(const Achievement& achievement);
    /// Pays a completed achievement's prize once, however fast the taps come: the row is claimed before it pays.
    bool Claim(std::string_view achievementId);
    /// An achievement waits to be claimed.
    bool notifON() const;

    void GenerateAchievementUI();
    void OpenAchievement();
    void CloseAchievement();

    void Created() override;

private:
    void FillRow(ui::Widget& row, const Achievement& achievement, AchievementState state);

    GlobalUserData& userData;
    const AchievementUnlockHandler& unlocker;
    ui::Widget* page = nullptr;
    std::vector<ui::Widget*> rows;
};

} // namespace torvask
