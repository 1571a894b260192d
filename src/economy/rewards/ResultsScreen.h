// What a won race shows: the banner, the result lines, the stars and the supply-drop notice. It pays nothing.
#pragma once

#include "data/RewardData.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Forward.h"

#include <string_view>

namespace torvask {

class ResultsScreen {
public:
    /// `screen` is the layout "rewards/results".
    explicit ResultsScreen(ui::Widget& screen);

    /// Hides all of it.
    void Reset() const;
    Routine PlayWinBanner() const;
    Routine PlayLines(RewardData data, int chainedDrift) const;
    Routine PlayStars(int earned) const;
    Routine PlaySupplyDropNotice(SupplyDropType type) const;
    void Close() const;
    /// The lines and stars fade away while another moment of the results has the screen, and come back after it.
    void StepAside(bool aside) const;

private:
    void ResetWinLabel() const;
    void ShowWinLabel() const;
    void HideWinLabel() const;
    /// Opens a line on one of its wordings, which `Fill` completes.
    ui::Label& OpenLine(std::string_view line, std::string_view wording) const;
    Routine CountLine(std::string_view line, std::string_view wording, double value, int decimals = 0) const;

    ui::Widget& twWin;
    ui::Widget& win;
    ui::Widget& top;
    ui::Widget& bottom;
    ui::Widget& twDetails;
    ui::Widget& container;
    ui::Widget& lines;
    ui::Widget& stars;
    ui::Widget& twNotif;
    ui::Widget& notif;
};

} // namespace torvask
