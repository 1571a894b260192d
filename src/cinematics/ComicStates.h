// The per-step records of a comic beside its panels: a sound's volume on each step, and motions fired on chosen
// steps.
#pragma once

#include "cinematics/CutsceneContent.h"
#include "engine/audio/AudioSource.h"
#include "engine/comic/Comic.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <optional>

namespace torvask {

struct InstrumentState {
    static constexpr const char* HoldCommand = "Hold";
    std::string id = "New state";
    float volume = 1;
};

/// A sound of the comic, with a volume for every step: a loop glides to each step's volume, a one-shot plays when
/// its step is reached going forward.
class Instrument : public Component {
public:
    std::string name = "New instrument";
    bool doesLoop = false;
    const AudioClip* clip = nullptr;
    std::vector<InstrumentState> states;
    AudioSource source{AudioBus::BGM};
    int lastPlayedStep = -1;

    /// The state of the target step, or none past the states.
    const InstrumentState* GetCurrentState() const;
    /// A new state at the target step, as loud as the one before it. Needs a state already.
    void InsertState();
    void DeleteCurrentState();
    void DeleteState(int index);

    void Start() override;
    void Destroyed() override;
    void HandleTargetStepChanged(int oldStep, int newStep);

private:
    comic::Subscription subscription = 0;
};

/// Fires the motions of the comic's layers on their steps.
class AnimationSequencer : public Component {
public:
    struct Trigger {
        AnimationTrigger data;
        /// Plays the motion of that name.
        std::function<void(const std::string&)> target;
    };
    std::vector<Trigger> triggers;

    void Start() override;
    void Destroyed() override;
    void HandleTargetStepChanged(int oldStep, int newStep);
    void FireAnimationTrigger(const Trigger& trigger);
    /// Moves the triggers after `step` one later, or one earlier.
    void InsertVirtualKeyframe(int step);
    void DeleteVirtualKeyframe(int step);

private:
    comic::Subscription subscription = 0;
};

} // namespace torvask
