/*
 * Owns the tween slots and moves them through time. Each frame Run adds the elapsed time to the
 * tweens that stand alone, oldest first, and Seek shows them at that time. ShowLoop then either
 * calls the tween's function with eased progress or, for a sequence, seeks its steps. After that,
 * Run returns finished slots for Make to reuse.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Slots.h"

#include <algorithm>
#include <limits>

namespace torvask {
namespace {

// Keeps 0.1 s at six frames although neither is exact in binary.
constexpr double clockTolerance = 1e-5;

} // namespace

bool TweenState::IsAlive() const
{
    return !now.ended && !now.target.Expired() && (!now.sequence || now.sequence->IsAlive());
}

double TweenState::TotalSeconds() const
{
    return now.loops < 0 ? std::numeric_limits<double>::infinity() : now.delay + double{now.seconds} * now.loops;
}

void TweenState::Seek(double time)
{
    // Before the delay is over nothing is shown, unless the tween has been shown already: a
    // sequence playing backwards must still bring it to its start.
    if (time < now.delay - clockTolerance && now.shownTime < 0)
        return;
    const bool complete = time >= TotalSeconds() - clockTolerance;
    time = complete ? TotalSeconds() : std::max<double>(time, now.delay);
    // Keeps a finished step from completing again each time its sequence moves on.
    if (time == now.shownTime)
        return;
    now.shownTime = time;

    const double played = time - now.delay;
    // Three loops of 2 s end at 6 s, where 6 / 2 would name a fourth loop, so the end takes loops
    // - 1.
    const int loop = complete ? now.loops - 1 : now.seconds > 0 ? static_cast<int>(played / now.seconds) : 0;
    const bool yoyo = now.loopType == LoopType::Yoyo;
    if (loop != now.shownLoop && !now.apply) {
        // A sequence finishes the loop it leaves, or the last of its steps would be skipped.
        ShowLoop(now.seconds, yoyo && now.shownLoop % 2 == 1);
        // Only a restart makes the steps new again; a yoyo runs back through them as they stand.
        if (!yoyo)
            Rewind();
    }
    now.shownLoop = loop;
    ShowLoop(complete ? now.seconds : played - double{now.seconds} * loop, yoyo && loop % 2 == 1);

    if (now.onUpdate && IsAlive())
        now.onUpdate();
    if (!complete || !IsAlive())
        return;
    // A step does not end by itself, since a looping sequence plays it again. Set before the
    // callback, in which the tween already counts as over.
    now.ended = !now.sequence;
    if (now.onComplete)
        now.onComplete();
}

void TweenState::ShowLoop(double time, bool backwards)
{
    if (backwards)
        time = now.seconds - time;
    if (now.apply) {
        now.apply(Evaluate(now.ease, now.seconds > 0 ? static_cast<float>(time / now.seconds) : 1));
        return;
    }
    // Backwards goes from last to first, so where steps write the same value, the earliest has the
    // final word.
    for (std::size_t i = 0; i < children.size(); ++i)
        if (TweenState& child = *children[backwards ? children.size() - 1 - i : i]; child.IsAlive())
            child.Seek(time - child.now.startInSequence);
}

void TweenState::Rewind()
{
    for (TweenState* child : children) {
        // A negative time means not yet shown, which lets the step wait out its delay and complete
        // once more.
        child->now.shownTime = -1;
        child->now.shownLoop = 0;
        child->Rewind();
    }
}

Tween TweenRunner::Make(const Tracked& target, float seconds, Callback<void(float)> apply)
{
    if (unused.empty())
        Grow();
    TweenState& state = *unused.back();
    unused.pop_back();
    active.push_back(&state);

    // Replaces the settings as a whole, so nothing of the slot's former tween survives. Negative
    // lengths become 0.
    state.now = {.target = &target, .apply = std::move(apply), .seconds = std::max(seconds, 0.0f)};
    state.id.clear();
    state.children.clear();
    return {&state, ++state.serial};
}

void TweenRunner::Grow()
{
    GrowSlots(slots, unused, active);
}

void TweenRunner::Run()
{
    // A tween made by a callback begins in the next frame.
    for (std::size_t i = 0, count = active.size(); i < count; ++i) {
        TweenState& state = *active[i];
        const float delta = state.now.realTime ? Time::RealDelta() : Time::Delta();
        // Steps get their time from their sequence; advancing them here as well would move them
        // twice.
        if (state.now.sequence || !state.IsAlive() || delta == 0)
            continue;
        state.now.elapsed += delta;
        state.Seek(state.now.elapsed);
    }

    // A sequence's steps are kept for as long as the sequence refers to them.
    std::erase_if(active, [this](TweenState* state) {
        const TweenState* root = state;
        while (root->now.sequence)
            root = root->now.sequence;
        if (root->IsAlive())
            return false;
        // Without this mark an old handle to a step would ask its sequence's slot, which may by
        // then hold another tween, and seem active.
        state->now.ended = true;
        unused.push_back(state);
        return true;
    });
}

void TweenRunner::Clear()
{
    // Drops callbacks and targets at once; the next Run moves the slots from the active list to
    // the unused one.
    for (TweenState& state : slots)
        state.now = {.ended = true};
}

} // namespace torvask
