// The widgets of the shared reward panel: the level header, the level bar, and the prize's caption and currency rows.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <string_view>

namespace torvask {

class MiscRewardContainer : public Component {
public:
    ui::Widget* twHeader = nullptr;
    ui::Widget* twMiscAnimation = nullptr;
    ui::Widget* twLevelBar = nullptr;
    ui::Widget* twCurrency = nullptr;
    ui::Widget* credit = nullptr;
    ui::Widget* blitz = nullptr;

    void SetPrizeLabel(std::string_view caption);
    /// Beside the race's results, or else in the middle of the screen.
    void StandAside(bool aside);
    void HideHeader();
    void DoShineCreditVFX();
    void DoShineBlitzVFX();
    void DoShakeCredit(float duration);
    void DoShakeBlitz(float duration);

    void Created() override;

private:
    ui::Widget* root = nullptr;
};

} // namespace torvask
