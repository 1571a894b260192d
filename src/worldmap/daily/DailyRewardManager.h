// The daily reward's screen: the calendar's days as cells, the countdown to the next prize, and the claim, which pays
// credit and blitz on the shared reward panel and opens a box through its reveal.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "worldmap/daily/DailyRewardCalendar.h"

#include <optional>
#include <vector>

namespace torvask {

class Store;

enum class DailyRewardState { UnclaimAvailable, UnclaimUnavailable, Claimed };

class DailyRewardManager : public Component {
public:
    explicit DailyRewardManager(Store& store);

    DailyRewardCalendar calendar;
    bool isOpen = false;
    /// A day can be claimed now.
    bool readyToClaim = false;
    std::string prizeNotif;

    /// The menu's button.
    void Show();
    void Close();
    /// Claims the day that is due and pays it; false when none is.
    bool ClaimPrize();
    void CheckRewardStatus();
    /// The badge.
    bool RewardIsReady();
    DailyRewardState StateOf(int day) const;

    void Created() override;
    void Frame() override;

private:
    void OnClaimPrize(int day);
    void GenerateUI();
    void SetTimeDue();

    ui::Widget* screen = nullptr;
    std::vector<ui::Widget*> cells;
    std::int64_t shownSeconds = -1;
};

} // namespace torvask
