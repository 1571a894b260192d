/*
 * Animates the tutorial's finger hints. Each hint starts endless motion, through a routine, looped
 * tweens or both, and it goes on until Stop. The routines belong to this object and the tweens
 * share one tag, so Stop can end them all without knowing which hint ran. The tweens run on real
 * time.
 */
#include "race/lesson/LessonHints.h"

#include "engine/ui/Widgets.h"

namespace torvask {
namespace {

/// The tag of the hints' routines, and the id of their tweens.
constexpr std::string_view tag = "tutorial";
constexpr float fingerAlpha = 0.5f;
constexpr float quick = 0.25f;
// Units from the middle of the screen.
constexpr float gripReach = 100;
constexpr float driftStart = 75;
constexpr float driftReach = 250;
constexpr float holdReach = 200;
constexpr int flicks = 6;

Tween Slide(ui::Widget& finger, float from, float to, float seconds)
{
    return Tweens::Between(finger, from, to, seconds, [&finger](float x) { finger.position.x = x; })
        .SetId(tag)
        .SetRealTime();
}

Tween Fade(ui::Widget& finger, float from, float to, float seconds = quick)
{
    return finger.TweenAlpha(from, to, seconds).SetId(tag).SetRealTime();
}

void Loop(Tween tween)
{
    tween.SetEase(Ease::Linear).SetLoops(-1).SetId(tag).SetRealTime();
}

void Pulse(ui::Widget& ring, float scale)
{
    // A killed loop leaves the ring at whatever scale it had reached, so each pulse starts again
    // from 1.
    ring.scale = Vec2(1);
    Loop(ring.TweenScale(scale, 0.5f));
}

} // namespace

// The swipe's start is read from the layout here, before its tween moves the finger. A hand's
// side, -1 or 1, mirrors one set of distances for both halves of the screen.
LessonHints::LessonHints(ui::Widget& overlay)
    : fingerGrip(overlay.Get("FingerGrip")), fingerDrift(overlay.Get("FingerDrift")),
      fingerSwipeUp(overlay.Get("FingerSwipeUp")), left{overlay.Get("FingerLeft"), overlay.Get("TapLeft"), -1},
      right{overlay.Get("FingerRight"), overlay.Get("TapRight"), 1}, swipeStart(fingerSwipeUp.position)
{
    for (const auto& layer : overlay.Children())
        if (ui::Widget* keys = layer->Find("Keys"))
            keyLines.push_back(keys);
}

void LessonHints::Frame()
{
    for (ui::Widget* keys : keyLines)
        keys->SetActive(Input::OnDesktop());
}

void LessonHints::Run(Routine routine)
{
    Routines::Start(std::move(routine), {.owner = this, .tag = tag});
}

void LessonHints::Stop()
{
    // Both kills come before the values are set, so that no running routine or tween can show a
    // finger again.
    Routines::KillOwnedBy(*this);
    Tweens::Kill(tag);
    fingerGrip.alpha = fingerDrift.alpha = left.finger.alpha = right.finger.alpha = 0;
    fingerSwipeUp.SetActive(false);
    left.tap.SetActive(false);
    right.tap.SetActive(false);
}

void LessonHints::ShowGrip()
{
    Fade(fingerGrip, 0, fingerAlpha, 0.5f).SetEase(Ease::InFlash);
    Run(SweepGripFinger());
}

Routine LessonHints::SweepGripFinger()
{
    for (float side = 1;; side = -side) {
        Slide(fingerGrip, -side * gripReach, side * gripReach, 1);
        co_await Seconds(1);
    }
}

void LessonHints::ShowDrift()
{
    Run(PullDriftFinger());
}

Routine LessonHints::PullDriftFinger()
{
    // One side takes 2.5 seconds: the finger pulls out from 75 to 250, holds, fades and pauses,
    // then moves unseen to -75, where the next side begins.
    for (float side = 1;; side = -side) {
        Fade(fingerDrift, 0, fingerAlpha).SetEase(Ease::InFlash);
        Slide(fingerDrift, side * driftStart, side * driftReach, quick).SetEase(Ease::InFlash);
        co_await Seconds(1);
        Fade(fingerDrift, fingerAlpha, 0);
        co_await Seconds(quick + 1);
        Slide(fingerDrift, 0, -side * driftStart, quick);
        co_await Seconds(quick);
    }
}

void LessonHints::ShowSwipe()
{
    // Clears the other hints first. The finger is then put back, because a stopped loop may have
    // left it partway.
    Stop();
    fingerSwipeUp.SetActive(true);
    fingerSwipeUp.position = swipeStart;
    Loop(fingerSwipeUp.TweenPosition({swipeStart.x, 0}, 1));
}

void LessonHints::ShowBrakeDrift()
{
    for (const Hand& hand : {left, right}) {
        Pulse(hand.tap.Get("Outer"), 3);
        Pulse(hand.tap.Get("Inner"), 2);
    }
    Run(AlternateHands());
}

Routine LessonHints::AlternateHands()
{
    for (;;) {
        co_await FlickAndHold(right, left);
        co_await Seconds(1);
        co_await FlickAndHold(left, right);
    }
}

Routine LessonHints::FlickAndHold(Hand flicking, Hand holding)
{
    holding.finger.position.x = holding.side * holdReach;
    Fade(flicking.finger, 0, fingerAlpha);
    // The holding finger appears after 1.25 seconds, during the other hand's third flick, and the
    // same fade switches its tap rings on.
    Fade(holding.finger, 0, fingerAlpha).SetDelay(quick + 1).OnUpdate([&tap = holding.tap] { tap.SetActive(true); });
    // Six flicks of half a second take 3 seconds. The left hand's run from -75 to -250.
    for (int flick = 0; flick < flicks; ++flick) {
        Slide(flicking.finger, flicking.side * driftStart, flicking.side * driftReach, 0.5f).SetEase(Ease::InFlash);
        co_await Seconds(0.5f);
    }
    Fade(flicking.finger, fingerAlpha, 0);
    Fade(holding.finger, fingerAlpha, 0);
    holding.tap.SetActive(false);
}

} // namespace torvask
