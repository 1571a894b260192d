// The title screen's logo and buttons, and the quit prompt.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace torvask {

class StartScreen : public Component {
public:
    void PlayTitleAnimation();

    void Created() override;

private:
    Routine TitleSequence();

    ui::Sprite* logo = nullptr;
};

} // namespace torvask
