/*
 * Drives the brake, nitro, speed and drift-angle read-outs of the race display. The brake and
 * nitro gauges show what they are given, while the speedometer and the angle label read the
 * player's car and ease toward its values. Each eased value is kept between calls, so Reset sets
 * it to zero as well as redrawing.
 */
#include "race/hud/Gauges.h"

#include "data/HarluneUtil.h"
#include "data/User.h"
#include "engine/ui/Widgets.h"
#include "race/RaceContext.h"
#include "race/driving/ControllerInput.h"
#include "race/driving/PlayerHandler.h"
#include "race/driving/SteeringRules.h"

namespace torvask {
namespace {

/// The needle's turn at rest and at the end of the scale.
constexpr float needleAtRest = 135;
constexpr float needleAtFull = -135;
/// The scale ends at the nitro's speed.
constexpr float scaleOverTopSpeed = 1.3f;
constexpr float needleRate = 4;

constexpr float widestAngle = 80;
constexpr float angleRate = 5;

} // namespace

BrakeIndicator::BrakeIndicator(ui::Widget& hud) : brakeIndicator(hud.Get<ui::Sprite>("BrakeGauge")) {}

void BrakeIndicator::ChangeFillAmountBrakeIndicator(float amount)
{
    brakeIndicator.fillAmount = amount;
}

NitroIndicator::NitroIndicator(ui::Widget& hud)
    : nitroIndicator(hud.Get<ui::Sprite>("NitroGauge")), readyLight(hud.Get("NitroReady"))
{
}

void NitroIndicator::ChangeFillAmmountNitroIndicator(float amount)
{
    nitroIndicator.fillAmount = amount;
    ShowReadiness();
}

void NitroIndicator::SetAlphaValue(float alpha)
{
    nitroIndicator.alpha = alpha;
    ShowReadiness();
}

void NitroIndicator::Reset()
{
    ChangeFillAmmountNitroIndicator(0);
    SetAlphaValue(refillingAlpha);
}

void NitroIndicator::ShowReadiness()
{
    // An empty gauge never lights up. Otherwise the light follows the gauge's alpha, from 0 at
    // refillingAlpha to 1 at readyAlpha, so both setters must refresh it.
    readyLight.alpha =
        nitroIndicator.fillAmount > 0 ? InverseLerp(refillingAlpha, readyAlpha, nitroIndicator.alpha) : 0;
}

Speedometer::Speedometer(ui::Widget& hud)
    : dial(hud.Get<ui::Sprite>("DialLit")), needle(hud.Get("Needle")), unit(hud.Get<ui::Label>("Unit"))
{
}

void Speedometer::Reset()
{
    Show(0);
}

void Speedometer::LateFrame()
{
    const PlayerHandler* car = Hub().playerHandler;
    // Also keeps the division below from having a zero divisor.
    if (!car || car->topSpeed <= 0)
        return;
    // At exactly topSpeed the goal is 1 / 1.3, about 0.77, which puts the needle near -73 degrees.
    // Each frame covers only part of the remaining way, so the needle glides.
    Show(Lerp(shown, Clamp01(car->accel / (car->topSpeed * scaleOverTopSpeed)), needleRate * Time::Delta()));
    unit.SetText(PlayerRecord().unit == Unit::Imperial ? "mph" : "km/h");
}

void Speedometer::Show(float share)
{
    shown = dial.fillAmount = share;
    needle.rotation = Lerp(needleAtRest, needleAtFull, share);
}

DriftUISteering::DriftUISteering(ui::Widget& hud) : degree(hud.Get<ui::Label>("Degree")) {}

void DriftUISteering::SetDegreeLabel()
{
    const PlayerHandler* car = Hub().playerHandler;
    // Returning here leaves the last angle on the label until Reset.
    if (!RaceIsOn() || !car || !car->controller)
        return;
    const float angle = HarluneUtil::Scaling(-maxTurningAngle, maxTurningAngle, -widestAngle, widestAngle,
                                             car->controller->currentAngle().y);
    // The absolute value makes left and right turns read alike.
    target = Lerp(target, std::abs(angle), angleRate * Time::Delta());
    Show();
}

void DriftUISteering::Reset()
{
    target = 0;
    Show();
}

void DriftUISteering::Show()
{
    degree.Format("{}°", RoundToInt(target));
}

} // namespace torvask
