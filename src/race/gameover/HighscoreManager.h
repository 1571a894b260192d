// The screen that ends a drift run, and the best score of each district.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "race/gameover/PopUpPanel.h"

namespace torvask {

class HighscoreManager : public Component {
public:
    /// The best stored score of the district whose drift run is selected.
    int Highscore() const;

    /// Stores the run's score, and shows it.
    void Show();
    void Hide();
    void ToggleButtons(bool value);
    ui::Widget& Buttons() const;

    void Created() override;

private:
    Routine Reveal(int previousBest);

    PopUpPanel panel;
};

} // namespace torvask
