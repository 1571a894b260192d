/*
 * Plays two timed routines: one dresses a car in three kits and their liveries, the other brings a
 * title sprite on. Space starts either from Frame, and Start does so when playOnStart is set.
 * realTime picks the clock for the routine and for the tweens it starts; both need the same one,
 * or the waits and the movements drift apart.
 */
#include "cinematics/showreel/Showcases.h"

#include "cars/CarModel.h"
#include "cars/LightBlinker.h"
#include "cars/VisualKitManager.h"
#include "cinematics/showreel/SceneEffects.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "ui/widgets/WidgetEffects.h"

namespace torvask {

namespace {

// A delay at least this long lets a kit's reveal end before Parade dresses the car in the next
// livery.
constexpr float revealSeconds = 0.6f;

} // namespace

float CarVisualAnimation::Length(const std::array<std::vector<int>, 3>& liveries, float delay, float transition)
{
    // Parade waits a transition before kits 1 and 2 only, hence two of them. With a delay of 1, a
    // transition of 2 and 3, 2 and 2 liveries, that is 4 + 7 = 11 seconds.
    float seconds = 2 * transition;
    for (const auto& kit : liveries)
        seconds += delay * static_cast<float>(kit.size());
    return seconds;
}

void CarVisualAnimation::Start()
{
    if (playOnStart)
        PlayAnimation();
}

void CarVisualAnimation::Frame()
{
    if (Input::KeyPressed("Space"))
        PlayAnimation();
}

void CarVisualAnimation::PlayAnimation()
{
    // A run that is playing goes on: two overlap until both end.
    Routines::Start(Parade(), {.owner = this, .tag = {}, .time = realTime ? TimeBase::Real : TimeBase::Game});
}

// A new kit dissolves into view, from nothing to whole: the reveal.
void CarVisualAnimation::ShowKit(int kit, int livery)
{
    if (!car)
        return;
    car->Dress(kit, livery);
    if (car->lightBlinker)
        car->lightBlinker->Blink(kit);
    car->kitManager->Shown().bodykit->ForEachInTree<MeshRenderer>([this](MeshRenderer& renderer) {
        for (std::size_t slot = 0; slot < renderer.materials.size(); ++slot) {
            Material& material = renderer.OwnMaterial(slot);
            Tweens::Between(renderer, 0.0f, 1.0f, revealSeconds, [&material](float fill) { material.fill = fill; })
                .SetEase(Ease::OutQuad)
                .SetRealTime(realTime);
        }
    });
}

Routine CarVisualAnimation::Parade()
{
    for (int kit = 0; kit < 3; ++kit) {
        if (kit > 0)
            co_await Seconds(transition);
        const std::vector<int>& paints = liveries[static_cast<std::size_t>(kit)];
        // A kit with no liveries is shown in livery 0 and gets no delay, so only the transition
        // parts it from the next.
        ShowKit(kit, paints.empty() ? 0 : paints.front());
        for (std::size_t i = 0; i < paints.size(); ++i) {
            // The first paint came with the kit: a second dressing would take the dissolving copies away.
            if (i > 0 && car)
                car->Dress(kit, paints[i]);
            co_await Seconds(delay);
        }
    }
}

void TitleAnimation::Start()
{
    if (playOnStart)
        PlayTitleAnimation();
}

void TitleAnimation::Frame()
{
    if (Input::KeyPressed("Space"))
        PlayTitleAnimation();
}

void TitleAnimation::PlayTitleAnimation()
{
    Routines::Start(Entrance(), {.owner = this, .tag = {}, .time = realTime ? TimeBase::Real : TimeBase::Game});
}

Routine TitleAnimation::Entrance()
{
    const SpriteEffectManager effects(sprite);
    sprite.position.x = 2500;
    co_await Seconds(0.25f);

    sprite.TweenAlpha(1, 0.25f).SetEase(Ease::InFlash).SetRealTime(realTime);
    effects.DoFlashVFX(0.75f);
    sprite.TweenPosition({0, sprite.position.y}, 0.25f).SetEase(Ease::OutQuad).SetRealTime(realTime);
    sprite.TweenScale(2, 0.2f).SetEase(Ease::OutQuad).SetRealTime(realTime);
    co_await Seconds(0.25f);

    // The growth took 0.2 of the 0.25 seconds waited, so this shrinking does not meet it. The
    // shine follows 1 second after the entrance began: 0.25 + 0.25 + 0.5.
    sprite.TweenScale(1, 0.2f).SetEase(Ease::OutQuad).SetRealTime(realTime);
    co_await Seconds(0.5f);
    effects.DoShineVFX();
}

} // namespace torvask
