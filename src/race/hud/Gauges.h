// The instruments in the corner of the HUD: the brake and nitro gauges, the dial and the steering read-out.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

namespace torvask {

class BrakeIndicator : public Component {
public:
    explicit BrakeIndicator(ui::Widget& hud);

    void ChangeFillAmountBrakeIndicator(float amount);

private:
    ui::Sprite& brakeIndicator;
};

class NitroIndicator : public Component {
public:
    static constexpr float readyAlpha = 0.8f;
    static constexpr float refillingAlpha = 0.5f;

    explicit NitroIndicator(ui::Widget& hud);

    void ChangeFillAmmountNitroIndicator(float amount);
    void SetAlphaValue(float alpha);
    void Reset();

private:
    void ShowReadiness();

    ui::Sprite& nitroIndicator;
    ui::Widget& readyLight;
};

/// The dial round the speed read-out, which the car itself writes.
class Speedometer : public Component {
public:
    explicit Speedometer(ui::Widget& hud);

    void Reset();
    void LateFrame() override;

private:
    void Show(float share);

    ui::Sprite& dial;
    ui::Widget& needle;
    ui::Label& unit;
    float shown = 0; ///< the share of the scale
};

class DriftUISteering : public Component {
public:
    explicit DriftUISteering(ui::Widget& hud);

    void SetDegreeLabel();
    void Reset();
    void Frame() override { SetDegreeLabel(); }

private:
    void Show();

    ui::Label& degree;
    float target = 0;
};

} // namespace torvask
