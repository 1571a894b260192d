// The 3D loot box on the reward pedestal: it floats until it is tapped, then shakes, lifts its lid and turns its
// latches, and hands over to whatever opened it.
#pragma once

#include "data/Enums.h"
#include "engine/math/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <functional>

namespace torvask {

class LootboxAnimator : public Component {
public:
    enum class BoxesState { Idle, Unlock };
    using OnSequenceEnd = std::function<void()>;

    /// The supply slot that the box belongs to, or -1.
    int id = -1;
    BoxesState state = BoxesState::Idle;

    // What the opening does when it ends; each is one of the ways a box is opened.
    /// A supply chest: pays the slot's bundle.
    void Animate();
    void Animate(OnSequenceEnd sequenceEnd);
    /// A bought box: rolls a box of that type.
    void Animate(LootBoxType lootType);

    /// Called by the glow rays: the lid has come off.
    std::function<void()> onLidOpen;

    void Created() override;
    void Frame() override;

private:
    Routine Float();
    Routine Open(std::function<void()> handOver);

    Object* pivot = nullptr;
    Object* holder = nullptr;
    Object* bottom = nullptr;
    Object* knobL = nullptr;
    Object* knobR = nullptr;
    Vec3 pos{0};
    Vec3 rotation{0};
    Vec3 velocity{0};
};

} // namespace torvask
