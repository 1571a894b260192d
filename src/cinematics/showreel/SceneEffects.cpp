/*
 * Animates materials and objects from components: a spinner, dissolves, beating rim lights, a bomb
 * and a printer. Dissolve and glow values pass through SceneShader, which writes straight into
 * materials held by raw pointer, so the materials must outlive the component. Start works out the
 * ranges and first progress values that Frame and the routines rely on. The bomb and the printer
 * run as routines owned by their component, and the bomb puts its materials back when it is
 * destroyed.
 */
#include "cinematics/showreel/SceneEffects.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

#include <cmath>

namespace torvask {

namespace {

// How bright a rim light of scale 1 is.
constexpr float rimGlow = 4;

} // namespace

namespace SceneShader {

void SetFill(Material& material, float fill)
{
    // The material counts what is left, so the share is turned round. It is clamped first because
    // callers pass values beyond 0 to 1: 0.88 leaves 0.12, 1.6 leaves 0 and -0.15 leaves 1.
    material.fill = 1 - Clamp01(fill);
}

void SetRimlightScale(Material& material, float scale)
{
    material.emissive = scale * rimGlow;
}

} // namespace SceneShader

void rotator::Frame()
{
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    const Vec3 turn = direction * (seconds * speed);
    // About the world's axes.
    GetObject().SetLocalRotation(Euler(turn.x, turn.y, turn.z) * GetObject().LocalRotation());
}

void DissolveControl::Start()
{
    // May be negative: with minValue 1 and maxValue 0 the range is -1, and setFill(0.25) writes 1
    // - 0.25 = 0.75, so a rising p brings the surface back.
    valueRange = maxValue - minValue;
}

void DissolveControl::Frame()
{
    if (autoUpdate)
        setFill(fill);
}

void DissolveControl::setFill(float p)
{
    fill = Clamp01(p);
    written = minValue + valueRange * p;
    for (Material* material : mat)
        SceneShader::SetFill(*material, written);
}

void Highlight::Start()
{
    for (Material* material : mat)
        SceneShader::SetRimlightScale(*material, scale);
    range = maxValue - minValue;
}

void Highlight::Frame()
{
    if (Input::KeyPressed("Space"))
        enabled = !enabled;
    // The sine runs from -1 to 1; adding 1 and halving gives 0 to 1, so limits of 0 and 0.6 give
    // 0.3 where the sine is 0. scale goes on beating while the light is off, so switching it on
    // joins the wave where the clock has it.
    scale = minValue + range * 0.5f * (std::sin(freq * static_cast<float>(Time::Now())) + 1);
    for (Material* material : mat)
        SceneShader::SetRimlightScale(*material, enabled ? scale : 0);
}

void Highlight::Quit()
{
    enabled = false;
    for (Material* material : mat)
        SceneShader::SetRimlightScale(*material, 0);
}

void PingpongDissolve::Start()
{
    for (Material* material : mat)
        SceneShader::SetFill(*material, fill);
    range = maxValue - minValue;
}

void PingpongDissolve::Frame()
{
    fill = minValue + range * 0.5f * (std::sin(freq * static_cast<float>(Time::Now()) + phase) + 1);
    for (Material* material : mat)
        SceneShader::SetFill(*material, fill);
}

void BombController::Start()
{
    rimlightValueRange = std::abs(maxRimlightScale - minRimlightScale);
    fuseProgress = fuseStartingValue;
    dissolveProgress = dissolveStartingValue;
}

void BombController::Frame()
{
    if (Input::KeyPressed("Q"))
        Detonate();
}

void BombController::Detonate()
{
    // running is set as Sequence begins and cleared at its end, so a press during a run changes
    // nothing.
    if (!running)
        Routines::Start(Sequence(), {.owner = this, .tag = {}});
}

void BombController::SetRimlight(float value)
{
    for (Material* material : mainMat)
        SceneShader::SetRimlightScale(*material, value);
}

Routine BombController::Sequence()
{
    running = true;
    const double t0 = Time::Now();
    const float fuseSpan = std::abs(fuseTargetValue - fuseStartingValue);
    const float dissolveSpan = std::abs(dissolveTargetValue - dissolveStartingValue);
    const auto write = [](const std::vector<Material*>& materials, float value) {
        for (Material* material : materials)
            SceneShader::SetFill(*material, value);
    };

    // The fuse burns, and the bomb's glow beats faster as it shortens.
    while (fuseProgress > fuseTargetValue) {
        const float step = Time::Delta() * fuseSpan / fuseDuration;
        // The clamp lands exactly on the target, which is what ends the loop. It needs
        // fuseTargetValue to be no greater than fuseStartingValue; where they are equal the loop
        // is skipped, and with it the division by fuseSpan.
        fuseProgress = std::clamp(fuseProgress - step, fuseTargetValue, fuseStartingValue);
        const float burnt = 1 - std::abs(fuseProgress - fuseTargetValue) / fuseSpan;
        const float f = minFreq + (maxFreq - minFreq) * burnt;
        SetRimlight(minRimlightScale + rimlightValueRange * 0.5f * std::sin(f * static_cast<float>(Time::Now() - t0)));
        write(fuseMat, fuseProgress);
        co_await EndOfFrame();
    }

    if (explosionPS)
        explosionPS->Emit(120);
    SetRimlight(maxRimlightScale);

    while (dissolveProgress < dissolveTargetValue) {
        const float step = Time::Delta() * dissolveSpan / dissolveDuration;
        // Going from -0.15 to 1.6 in half a second is 3.5 a second. SetFill's clamp keeps the
        // surface whole until the value passes 0 and has it gone once it reaches 1.
        dissolveProgress = std::clamp(dissolveProgress + step, dissolveStartingValue, dissolveTargetValue);
        write(plateMat, dissolveProgress);
        write(mainMat, dissolveProgress);
        co_await EndOfFrame();
    }

    co_await Seconds(waitTime);
    SetRimlight(minRimlightScale);

    // Back as it was: the dissolve at its own pace, the fuse ten times faster than it burnt.
    while (dissolveProgress > dissolveStartingValue) {
        const float step = Time::Delta() * dissolveSpan / dissolveDuration;
        dissolveProgress = std::clamp(dissolveProgress - step, dissolveStartingValue, dissolveTargetValue);
        write(plateMat, dissolveProgress);
        write(mainMat, dissolveProgress);
        co_await EndOfFrame();
    }
    while (fuseProgress < fuseStartingValue) {
        const float step = Time::Delta() * fuseSpan / (fuseDuration / 10);
        fuseProgress = std::clamp(fuseProgress + step, fuseTargetValue, fuseStartingValue);
        write(fuseMat, fuseProgress);
        co_await EndOfFrame();
    }
    // Both progress values are back at their starts here, so the next run begins like the first.
    running = false;
}

void BombController::Quit()
{
    for (Material* material : fuseMat)
        SceneShader::SetFill(*material, fuseStartingValue);
    for (Material* material : mainMat) {
        SceneShader::SetFill(*material, dissolveStartingValue);
        SceneShader::SetRimlightScale(*material, minRimlightScale);
    }
    for (Material* material : plateMat)
        SceneShader::SetFill(*material, dissolveStartingValue);
}

void PrinterController::Start()
{
    if (targetMax && targetMin) {
        // Without both ends the range stays 0, and Move then adds 0 to progress at each step.
        movementVector = targetMax->LocalPosition() - targetMin->LocalPosition();
        movementRangeMag = glm::length(movementVector);
    }
    if (movingFrame && targetMin)
        movingFrame->SetLocalPosition(targetMin->LocalPosition());
    if (printDissolveControl)
        printDissolveControl->setFill(progress);
    Routines::Start(Loop(), {.owner = this, .tag = {}, .time = TimeBase::Physics});
}

Routine PrinterController::Loop()
{
    for (;;) {
        co_await Seconds(waitTimeAfterErasing);
        co_await Move(printTime, 1);
        co_await Seconds(waitTimeAfterPrinting);
        co_await Move(eraseTime, -1);
    }
}

// Each physics step for that long, the frame moves and the print follows it.
Routine PrinterController::Move(float seconds, float sign)
{
    for (float passed = 0; passed < seconds; passed += Time::StepDelta()) {
        const float speed = movementRangeMag * Time::StepDelta() / seconds;
        // The range cancels out, leaving StepDelta / seconds: over 2.5 seconds a step of 0.02 adds
        // 0.008, so 125 steps fill the print. max keeps a range of 0 from dividing by 0, and
        // Clamp01 takes up the rounding of the last step.
        progress = Clamp01(progress + sign * speed / std::max(movementRangeMag, 0.001f));
        if (movingFrame && targetMin)
            movingFrame->SetLocalPosition(targetMin->LocalPosition() + progress * movementVector);
        if (printDissolveControl)
            printDissolveControl->setFill(progress);
        co_await NextFrame();
    }
}

} // namespace torvask
