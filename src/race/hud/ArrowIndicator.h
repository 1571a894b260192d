// The two arrows that circle the player's car: one warns of traffic ahead, the other points back at the rival.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace torvask {

enum class ArrowState { OFF, ON };

/// `toTraffic` leads from the player's car to the traffic car.
bool WarnsOfTraffic(Vec3 toTraffic);
bool PointsAtRival(float distance, bool playerLeads);

/// Fades in, flashes while it is shown, and fades out.
class ArrowIndicator : public Tracked {
public:
    explicit ArrowIndicator(ui::Widget& widget);

    void Show();
    void Hide();
    void Toggle(bool shown) { shown ? Show() : Hide(); }
    /// Turns it toward something that lies `offset` from the car.
    void PointAt(Vec3 offset);
    void Reset();

    ArrowState state = ArrowState::OFF;

private:
    Routine Flash();

    ui::Widget& panel;
    ui::Widget& pivot;
    ui::Sprite& arrow;
    Color baseColor;
};

class ArrowIndicatorManager : public Component {
public:
    explicit ArrowIndicatorManager(ui::Widget& hud);

    void Reset();
    void Frame() override;

    ArrowIndicator trafficIndicator;
    ArrowIndicator rivalIndicator;

private:
    ui::Label& distLabel;
};

} // namespace torvask
