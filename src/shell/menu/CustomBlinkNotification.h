// A badge on a menu button, which blinks while its feature has something to claim.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <functional>

namespace torvask {

class CustomBlinkNotification : public Component {
public:
    /// `source` says whether there is something to claim.
    CustomBlinkNotification(ui::Widget& badge, std::function<bool()> source);

    /// Brings the feature up to date before it is asked.
    std::function<void()> refresh;

    bool GetNotif() const { return hasSomethingToClaim(); }
    void InitBlip();
    void HideBlip();

    void Frame() override;

private:
    Handle<ui::Widget> icon;
    std::function<bool()> hasSomethingToClaim;
    bool stopBlip = true;
};

} // namespace torvask
