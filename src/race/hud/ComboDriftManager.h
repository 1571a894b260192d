// The pop-up that names a combo, with a ring that drains until it hides.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Forward.h"
#include "race/scoring/ComboType.h"

namespace torvask {

/// Whether a combo that goes on (drafting, a wall drift) is being shown.
enum class ComboState { Idle, OnUse };

class ComboDriftManager : public Component {
public:
    /// Seconds that a combo stays up.
    static constexpr float waitTime = 2;

    explicit ComboDriftManager(ui::Widget& hud);

    ComboState state = ComboState::Idle;
    ComboType comboType = ComboType::None;

    void ShowCombo(ComboType type, int combo);
    /// Starts the countdown to hiding.
    void HideComboDrift();
    void HideCombo();
    void ShowTutorialHud();
    void HideTutorialHud();
    void Reset();

private:
    void Write(ComboType type, int combo);
    Tween Open();
    void Collapse();
    Routine Pop();
    Routine BeginContinuous();
    Routine CountDownToHide();

    ui::Widget& twCombo;
    ui::Widget& comboPivot;
    ui::Label& comboLabel;
    ui::Widget& words; ///< the phrases, in the language shown
    ui::Sprite& comboTexture;
};

} // namespace torvask
