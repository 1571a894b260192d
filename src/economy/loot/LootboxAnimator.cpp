/*
 * Moves the 3D loot box, first floating and then opening. Float picks a new random pose at
 * intervals and Frame eases the pivot towards it. The Animate overloads differ only in the
 * callback they pass on; the shared one sets the state to Unlock, which stops Frame and turns away
 * further calls, and starts Open. Open plays its steps in sequence and gives the callback to the
 * viewer at the end.
 */
#include "economy/loot/LootboxAnimator.h"

#include "economy/loot/LootboxesGacha.h"
#include "economy/loot/LootboxesVisualizer.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "hub/GameManager.h"
#include "ui/audio/SoundSFX.h"

namespace torvask {
namespace {

// The first four values shape the floating, the next three the shake and the last four the
// opening, matching the three nodes that Read takes them from.
struct BoxMotion {
    float highest = 0;
    float turn = 0;
    float every = 1;
    float smoothTime = 2;
    float shakeSeconds = 0;
    float shakeStrength = 0;
    int vibrato = 0;
    float lidRise = 0;
    float bottomDrop = 0;
    float latchTurn = 0;
    float openSeconds = 0;
};

void Read(const ContentNode& node, BoxMotion& motion)
{
    node["float"].Required("highest", motion.highest);
    node["float"].Required("turn", motion.turn);
    node["float"].Required("every", motion.every);
    node["float"].Required("smoothTime", motion.smoothTime);
    node["shake"].Required("seconds", motion.shakeSeconds);
    node["shake"].Required("strength", motion.shakeStrength);
    node["shake"].Required("vibrato", motion.vibrato);
    node["open"].Required("lidRise", motion.lidRise);
    node["open"].Required("bottomDrop", motion.bottomDrop);
    node["open"].Required("latchTurn", motion.latchTurn);
    node["open"].Required("seconds", motion.openSeconds);
}

const Tuning<BoxMotion> motion("data/rewards/box_motion.json");

} // namespace

void LootboxAnimator::Created()
{
    Object& model = GetObject();
    // Looked up before the routine starts, and kept for Frame and Open to move.
    pivot = &model.Require("pivot");
    holder = &model.Require("holder");
    bottom = &model.Require("bottom");
    knobL = &model.Require("knobL");
    knobR = &model.Require("knobR");
    Routines::Start(Float(), {.owner = this, .time = TimeBase::Real});
}

Routine LootboxAnimator::Float()
{
    // Has no end of its own; the KillOwnedBy in Animate stops it.
    while (true) {
        // Only the target changes here, and Frame does the moving. The turn is a whole number
        // because the casts cut off the fraction: with `turn` at 12.7 the bounds are -12 and 12.
        pos = {0, Random::Range(0.0f, motion->highest), 0};
        rotation = {
            0, static_cast<float>(Random::Range(-static_cast<int>(motion->turn), static_cast<int>(motion->turn))), 0};
        co_await Seconds(motion->every);
    }
}

void LootboxAnimator::Frame()
{
    // Once the box opens, the shake moves the pivot, and easing it here would pull against that.
    if (state == BoxesState::Unlock)
        return;
    const float delta = Time::RealDelta();
    pivot->SetLocalPosition(SmoothDamp(pivot->LocalPosition(), pos, velocity, motion->smoothTime, delta));
    // Each frame covers delta / 3 of the remaining turn: 1% for a frame of 0.03 s. The cap at 1
    // keeps a frame longer than 3 s from turning past the target.
    pivot->SetLocalRotation(glm::slerp(pivot->LocalRotation(), Euler(rotation), std::min(delta / 3, 1.0f)));
}

void LootboxAnimator::Animate()
{
    // Copied out of the member, because the callback runs when this model may already be gone and
    // so must not capture `this`.
    const int slot = id;
    Animate([slot] { Hub().lootboxVisualizer->CommenceSupplyReward(slot); });
}

void LootboxAnimator::Animate(LootBoxType lootType)
{
    Animate([lootType] { Hub().gacha->GenerateGachaBoxes(lootType); });
}

void LootboxAnimator::Animate(OnSequenceEnd sequenceEnd)
{
    if (state == BoxesState::Unlock)
        return;
    // Set before the start, so a second tap can't open the box twice.
    state = BoxesState::Unlock;
    // Ends Float. It has to precede Start, or it would kill Open as well, which has the same
    // owner.
    Routines::KillOwnedBy(*this);
    Routines::Start(Open(std::move(sequenceEnd)), {.owner = this, .time = TimeBase::Real});
}

// Every step goes on real time: the menus may hold the game's time still.
Routine LootboxAnimator::Open(std::function<void()> handOver)
{
    SoundSFX::PlayOpenLootSFX();
    co_await Tweens::ShakePosition(*pivot, motion->shakeSeconds, Vec3(motion->shakeStrength * 10), motion->vibrato)
        .SetRealTime();

    const float seconds = motion->openSeconds;
    SoundSFX::PlaySequence1();
    // The rise is added to the present height: a holder at 0.5 with a lidRise of 2 ends at 2.5.
    co_await Tweens::LocalMoveAxis(*holder, 1, holder->LocalPosition().y + motion->lidRise, seconds)
        .SetEase(Ease::InElastic)
        .SetRealTime();
    SoundSFX::PlaySequence2();
    co_await Tweens::LocalMoveAxis(*bottom, 1, bottom->LocalPosition().y - motion->bottomDrop, seconds)
        .SetEase(Ease::InElastic)
        .SetRealTime();
    SoundSFX::PlaySequence3();
    // Both latches turn at once, in opposite directions. Only the right one is awaited, which is
    // enough as they take equally long.
    Tweens::LocalRotate(*knobL, Euler(0, 0, -motion->latchTurn), seconds).SetEase(Ease::InElastic).SetRealTime();
    co_await Tweens::LocalRotate(*knobR, Euler(0, 0, motion->latchTurn), seconds)
        .SetEase(Ease::InElastic)
        .SetRealTime();

    // Optional, and called once the latches have turned too, just before the hand-over.
    if (onLidOpen)
        onLidOpen();
    // The viewer runs the hand-over: it removes this model on the way.
    Hub().lootboxVisualizer->HandOver(std::move(handOver));
}

} // namespace torvask
