// The panel that says a race was lost, or the car crashed.
#pragma once

#include "engine/scene/Component.h"
#include "race/gameover/PopUpPanel.h"

namespace torvask {

class GameOverUIManager : public Component {
public:
    // Behind: lost a race that is won by position, where drifting longer is the wrong advice. Outpaced: lost an outrun,
    // which only a faster car wins.
    enum class Heading { Lose, Behind, Outpaced, Crash };

    void Show(Heading heading);
    void Hide() { panel.Hide(); }
    ui::Widget& Buttons() const;

    void Created() override { panel.Load("race/game_over"); }

private:
    Routine Reveal();
    void ShowFigures();

    PopUpPanel panel;
};

} // namespace torvask
