/*
 * Answers changes of the comic's target step, with sound in Instrument and with named motions in
 * AnimationSequencer. Both subscribe in Start with a callback that holds `this`, so Destroyed must
 * unsubscribe before the object goes. The insert and delete methods shift the per-step records
 * when the comic's steps are edited.
 */
#include "cinematics/ComicStates.h"

#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"

#include <algorithm>

namespace torvask {

namespace {

constexpr float volumeGlideSeconds = 0.6f;

} // namespace

const InstrumentState* Instrument::GetCurrentState() const
{
    const int step = comic::TargetStep();
    return step >= 0 && step < std::ssize(states) ? &states[static_cast<std::size_t>(step)] : nullptr;
}

void Instrument::InsertState()
{
    if (states.empty())
        return;
    const int step = std::clamp(comic::TargetStep(), 0, static_cast<int>(states.size()));
    InstrumentState inserted;
    // Taken from the state before the new one, or from the first at step 0: volumes 1, 0.5 with
    // target step 1 become 1, 1, 0.5.
    inserted.volume =
        states[static_cast<std::size_t>(std::max(std::min(step, static_cast<int>(states.size())) - 1, 0))].volume;
    states.insert(states.begin() + step, inserted);
}

void Instrument::DeleteCurrentState()
{
    DeleteState(comic::TargetStep());
}

void Instrument::DeleteState(int index)
{
    if (index >= 0 && index < std::ssize(states))
        states.erase(states.begin() + index);
}

void Instrument::Start()
{
    subscription = comic::Subscribe([this](int oldStep, int newStep) { HandleTargetStepChanged(oldStep, newStep); });
    source.loop = doesLoop;
    source.volume = 0;
    // An old step of -1 makes step 0 count as reached going forward, so a one-shot placed there
    // can sound.
    HandleTargetStepChanged(-1, comic::TargetStep());
}

void Instrument::Destroyed()
{
    comic::Unsubscribe(std::exchange(subscription, 0));
    source.Stop();
}

void Instrument::HandleTargetStepChanged(int oldStep, int newStep)
{
    const InstrumentState* state = GetCurrentState();
    if (!clip || !state)
        return;
    if (doesLoop) {
        // A loop is not started until a step wants it heard. A later volume of 0 glides it to
        // silence without stopping it.
        if (!source.IsPlaying() && state->volume > 0)
            source.Play(*clip);
        // The earlier glide is ended first, so that two tweens do not both write source.volume.
        Tweens::Kill(*this);
        Tweens::Field(*this, source.volume, state->volume, volumeGlideSeconds).SetRealTime();
        return;
    }
    // A one-shot sounds once as its step is reached going forward; a reader turning back does not hear it again.
    if (state->volume > 0 && newStep > oldStep && newStep > lastPlayedStep) {
        // Start set the source to 0, which would mute the shot; the state's own volume goes in
        // with the clip.
        source.volume = 1;
        source.PlayOneShot(*clip, state->volume);
        lastPlayedStep = newStep;
    }
}

void AnimationSequencer::Start()
{
    subscription = comic::Subscribe([this](int oldStep, int newStep) { HandleTargetStepChanged(oldStep, newStep); });
}

void AnimationSequencer::Destroyed()
{
    comic::Unsubscribe(std::exchange(subscription, 0));
}

void AnimationSequencer::HandleTargetStepChanged(int oldStep, int newStep)
{
    for (const Trigger& trigger : triggers) {
        // A trigger without a target is passed over, since calling an empty std::function throws.
        if (!trigger.target || trigger.data.timelineStep != newStep)
            continue;
        switch (trigger.data.direction) {
        case StrivelStepDirection::ForwardOnly:
            if (oldStep < newStep)
                FireAnimationTrigger(trigger);
            break;
        case StrivelStepDirection::BackwardOnly:
            // A change to the same step counts as backward here.
            if (oldStep >= newStep)
                FireAnimationTrigger(trigger);
            break;
        default: FireAnimationTrigger(trigger); break;
        }
    }
}

void AnimationSequencer::FireAnimationTrigger(const Trigger& trigger)
{
    trigger.target(trigger.data.triggerName);
}

void AnimationSequencer::InsertVirtualKeyframe(int step)
{
    // Triggers on `step` itself stay: with step 3, those on 2, 3 and 4 end on 2, 3 and 5.
    for (Trigger& trigger : triggers)
        if (trigger.data.timelineStep > step)
            ++trigger.data.timelineStep;
}

void AnimationSequencer::DeleteVirtualKeyframe(int step)
{
    // With step 3, a trigger on 4 moves to 3 and joins those already there.
    for (Trigger& trigger : triggers)
        if (trigger.data.timelineStep > step)
            --trigger.data.timelineStep;
}

} // namespace torvask
