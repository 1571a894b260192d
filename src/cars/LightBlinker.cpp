/*
 * Plays a kit's headlights as timed sequences. Both Blink overloads pick an entry of spotlights
 * and start a routine that darkens the lights, moves a pop-up if there is one, flickers when the
 * lamps come on, and settles on the final state. PopUpHeadlightAnimator works apart from these and
 * raises a pop-up once, when it starts.
 */
#include "cars/LightBlinker.h"

#include "cars/VisualKitManager.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace torvask {
namespace {

void SetLights(const Spotlight& entry, bool on)
{
    for (Object* light : entry.lights)
        light->SetActive(on);
}

void Settle(const Spotlight& entry, bool on)
{
    entry.mesh->SetEnabled(true);
    SetLights(entry, on);
}

// The routines take their entry by value, because they go on after the caller has returned and a
// reference into the list could dangle if it grew. An ordinary lamp returns at once, without the
// delay.
Routine TurnPopUp(Spotlight entry, bool up, bool realTime)
{
    if (entry.type != LightBlinkerType::PopUp)
        co_return;
    if (up) {
        entry.popUpPivot->SetLocalRotation(Quat());
        co_await Seconds(entry.delay);
    }
    const Quat target = up ? Euler(entry.targetAngle) : Quat();
    Tweens::LocalRotate(*entry.popUpPivot, target, entry.duration).SetEase(entry.easeType).SetRealTime(realTime);
    co_await Seconds(entry.duration);
}

Routine Flicker(Spotlight entry, bool withMesh)
{
    bool lit = true;
    // The limit is drawn anew at each check and is at least 4, so there are four flips or more. An
    // odd count ends dark, which is why the callers finish with Settle.
    for (int flip = 0; flip < Random::Range(4, 10); ++flip) {
        if (withMesh)
            entry.mesh->SetEnabled(!entry.mesh->IsEnabled());
        lit = !lit;
        SetLights(entry, lit);
        co_await Seconds(0.05f);
    }
}

Routine Flash(Spotlight entry)
{
    SetLights(entry, false);
    co_await TurnPopUp(entry, true, false);
    co_await Flicker(entry, true);
    Settle(entry, true);
}

Routine Switch(Spotlight entry, bool on)
{
    SetLights(entry, false);
    co_await TurnPopUp(entry, on, true);
    // A pop-up keeps its mesh visible here and only its lights flicker. Switching off has no
    // flicker at all.
    if (on)
        co_await Flicker(entry, entry.type == LightBlinkerType::Reguler);
    Settle(entry, on);
}

} // namespace

void LightBlinker::Blink(int index)
{
    if (index >= 0 && index < std::ssize(spotlights) && spotlights[static_cast<std::size_t>(index)].mesh)
        Run(Flash(spotlights[static_cast<std::size_t>(index)]));
}

void LightBlinker::Blink(bool on)
{
    if (kitManager->ShownKit() < spotlights.size())
        Run(Switch(spotlights[kitManager->ShownKit()], on));
}

void LightBlinker::Run(Routine sequence)
{
    Routines::Start(std::move(sequence), {.owner = this, .tag = "Blink", .time = TimeBase::Real});
}

void PopUpHeadlightAnimator::Start()
{
    Tweens::LocalRotate(*popUpPivot, Euler(targetAngle), speed).SetDelay(delay).SetEase(easeType);
}

} // namespace torvask
