/*
 * Loads an overlay and writes the values passed to its setters straight into the overlay's sliders
 * and labels, keeping no copy of them.
 */
#include "race/hud/DebugViewer.h"

#include "engine/ui/Widgets.h"

namespace torvask {

DebugViewer::DebugViewer() : overlay(ui::Load("race/debug_viewer"))
{
    // Ties the overlay's life to this component, so removing the viewer removes its widgets too.
    overlay.DestroyWith(*this);
}

void DebugViewer::SetSliders(float steering, float feedback)
{
    overlay.Get<ui::Slider>("Steering").SetValue(steering);
    overlay.Get<ui::Slider>("Feedback").SetValue(feedback);
}

void DebugViewer::SetX(float x)
{
    overlay.Get<ui::Label>("X").Fill(RoundToInt(x));
}

void DebugViewer::SetCurve(float curve)
{
    // Keeps two decimals: 0.1234 becomes 12, then 0.12.
    overlay.Get<ui::Label>("Curve").Fill(RoundToInt(curve * 100) / 100.0);
}

void DebugViewer::SetStates(std::string_view touch, std::string_view drift, std::string_view mouse)
{
    overlay.Get<ui::Label>("States").Fill(touch, drift, mouse);
}

void DebugViewer::SetGrounded(bool grounded)
{
    overlay.Get<ui::Label>("Status").Fill(grounded ? "Grounded" : "On Air");
}

} // namespace torvask
