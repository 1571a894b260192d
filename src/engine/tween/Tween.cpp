/*
 * Builds tweens and edits them through light handles. The functions in Tweens wrap what is to
 * change in a callback that takes progress, and TweenRunner puts it in a pooled TweenState. A
 * Tween holds that slot and a serial, and its setters write to the slot only while both still
 * refer to a live tween. Killing merely marks a tween, and the runner takes it off its list later.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/tween/TweenRunner.h"

namespace torvask {
namespace {

// Leaves the list itself alone, so a tween's callback may kill others while the runner is walking
// through it.
template <class Match>
void KillWhere(Match match)
{
    for (TweenState* state : Engine::Get<TweenRunner>().Active())
        state->now.ended |= match(*state);
}

/// A shake's path: straight lines between random points, on alternate sides of the rest position.
Vec3 ShakeOffset(std::uint32_t seed, int turns, float t)
{
    // The same seed and turn give the same point again, so the path need not be stored. The first
    // and last points are zero, so a shake starts and ends at rest.
    const auto point = [=](int turn) {
        if (turn <= 0 || turn >= turns)
            return Vec3(0);
        // The turn fills the low 16 bits and the seed sits above them, so turns below 65536 get
        // streams of their own.
        RandomStream random(std::uint64_t{seed} << 16 | static_cast<std::uint64_t>(turn));
        const Vec3 reach{random.Range(0.3f, 1.0f) * (turn % 2 ? 1 : -1), random.Range(-1.0f, 1.0f),
                         random.Range(-1.0f, 1.0f)};
        // With 5 turns, point 1 has its full reach and point 4 has 1 - 3 / 5 = 0.4 of it.
        return reach * (1 - static_cast<float>(turn - 1) / turns);
    };
    // With 5 turns, t = 0.5 gives 2.5, half way from point 2 to point 3. At t = 1 both points are
    // past the last turn, hence zero.
    const int turn = static_cast<int>(t * turns);
    return Lerp(point(turn), point(turn + 1), t * turns - turn);
}

template <class Offset>
Tween ShakeThrough(const Tracked& target, float seconds, Vec3 strength, int vibrato, Offset offset)
{
    // Ten turns a second for half a second make 5. With fewer than two, no point would lie away
    // from rest.
    const int turns = std::max(2, static_cast<int>(vibrato * seconds));
    // The seed is drawn once, when the tween is made, so a looped shake repeats its path.
    auto apply = [=, seed = Random::Stream().Next()](float t) mutable {
        offset(ShakeOffset(seed, turns, t) * strength);
    };
    // Linear keeps the turns evenly spaced in time; the default ease would crowd them at the
    // start.
    return Tweens::Progress(target, seconds, std::move(apply)).SetEase(Ease::Linear);
}

template <class T, class Get, class Set>
Tween Property(Object& object, Get get, Set set, const T& to, float seconds)
{
    return Tweens::To(
        object, [&object, get] { return T((object.*get)()); }, [&object, set](const T& value) { (object.*set)(value); },
        to, seconds);
}

} // namespace

TweenState* Tween::State() const
{
    // Slots are reused, and each reuse raises the serial. A handle with serial 3 finds nothing
    // once its slot has reached 4, instead of steering a stranger's tween.
    return state && state->serial == serial && state->IsAlive() ? state : nullptr;
}

Tween Tween::SetEase(Ease ease) const
{
    if (IsActive())
        state->now.ease = ease;
    return *this;
}

Tween Tween::SetId(std::string_view id) const
{
    if (IsActive())
        state->id = id;
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (IsActive())
        state->now.delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    if (IsActive()) {
        // Zero loops would leave a total of just the delay and a last loop numbered -1, so it
        // counts as one.
        state->now.loops = count == 0 ? 1 : count;
        state->now.loopType = type;
    }
    return *this;
}

Tween Tween::SetRealTime(bool realTime) const
{
    if (IsActive())
        state->now.realTime = realTime;
    return *this;
}

Tween Tween::OnUpdate(Callback<void()> action) const
{
    if (IsActive())
        state->now.onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Callback<void()> action) const
{
    if (IsActive())
        state->now.onComplete = std::move(action);
    return *this;
}

// Hands the child over to this sequence, which from then on supplies its time. The child's length
// is measured here, so its delay and loops must be set before it is inserted.
Tween Tween::Insert(Tween child, bool alongside) const
{
    if (!IsActive() || !child.IsActive())
        return *this;
    TweenState::Settings& sequence = state->now;
    // Append a 2 s step to an empty sequence and it starts at 0. Join a 3 s one and it starts at 0
    // too, stretching the sequence to 3 s, which is where the next append starts.
    if (!alongside)
        sequence.lastAppendedAt = sequence.seconds;
    TweenState::Settings& step = child.state->now;
    step.loops = std::max(step.loops, 1); // a sequence cannot wait for an endless step
    step.sequence = state;
    step.startInSequence = sequence.lastAppendedAt;
    sequence.seconds =
        std::max(sequence.seconds, static_cast<float>(step.startInSequence + child.state->TotalSeconds()));
    state->children.push_back(child.state);
    return *this;
}

Tween Tween::Append(Tween next) const
{
    return Insert(next, false);
}

Tween Tween::Join(Tween alongside) const
{
    return Insert(alongside, true);
}

Tween Tween::AppendInterval(float seconds) const
{
    // The callback does nothing but must be there, since a tween without one is played as a
    // sequence.
    return IsActive() ? Append(Tweens::Progress(*state->now.target, seconds, [](float) {})) : *this;
}

Tween Tween::AppendCallback(Callback<void()> action) const
{
    // An empty sequence lasts no time, so it completes as soon as the playhead reaches it, and its
    // completion is the callback.
    return IsActive() ? Append(Tweens::Sequence(*state->now.target).OnComplete(std::move(action))) : *this;
}

void Tween::Kill() const
{
    // Also silences the steps of a sequence, as they count as alive only while it does.
    if (IsActive())
        state->now.ended = true;
}

void Tween::Complete() const
{
    // An endless tween has no end to jump to, so it is left running.
    if (IsActive() && state->now.loops > 0)
        state->Seek(state->TotalSeconds());
}

Routine Tween::operator co_await() const
{
    return Until([tween = *this] { return !tween.IsActive(); });
}

Tween Tweens::Progress(const Tracked& target, float seconds, Callback<void(float)> apply)
{
    return Engine::Get<TweenRunner>().Make(target, seconds, std::move(apply));
}

Tween Tweens::Sequence(const Tracked& target)
{
    return Progress(target, 0, {});
}

void Tweens::Kill(std::string_view id)
{
    // Tweens without a name have an empty id, so an empty id must match nothing or it would kill
    // them all.
    KillWhere([id](const TweenState& state) { return !id.empty() && state.id == id; });
}

void Tweens::Kill(const Tracked& target)
{
    KillWhere([&](const TweenState& state) { return state.now.target.Get() == &target; });
}

void Tweens::Kill(const Tracked& target, std::string_view id)
{
    KillWhere([&](const TweenState& state) { return state.now.target.Get() == &target && state.id == id; });
}

bool Tweens::IsActive(std::string_view id)
{
    // Killed tweens stay in the list until the runner's next sweep, hence the check that it is
    // alive.
    return std::ranges::any_of(Engine::Get<TweenRunner>().Active(),
                               [id](const TweenState* state) { return state->id == id && state->IsAlive(); });
}

Tween Tweens::Move(Object& object, Vec3 to, float seconds)
{
    return Property(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween Tweens::LocalMove(Object& object, Vec3 to, float seconds)
{
    return Property(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween Tweens::LocalMoveAxis(Object& object, int axis, float to, float seconds)
{
    const auto get = [&object, axis] { return object.LocalPosition()[axis]; };
    const auto set = [&object, axis](float value) {
        // Read afresh at each step, so that tweens on the other axes can run at the same time.
        Vec3 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    };
    return To(object, get, set, to, seconds);
}

Tween Tweens::Rotate(Object& object, const Quat& to, float seconds)
{
    return Property(object, &Object::Rotation, &Object::SetRotation, to, seconds);
}

Tween Tweens::LocalRotate(Object& object, const Quat& to, float seconds)
{
    return Property(object, &Object::LocalRotation, &Object::SetLocalRotation, to, seconds);
}

Tween Tweens::Scale(Object& object, Vec3 to, float seconds)
{
    return Property(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween Tweens::Shake(const Tracked& target, float seconds, Vec3 strength, int vibrato, std::function<void(Vec3)> offset)
{
    return ShakeThrough(target, seconds, strength, vibrato, std::move(offset));
}

Tween Tweens::ShakePosition(Object& object, float seconds, Vec3 strength, int vibrato)
{
    return ShakeThrough(object, seconds, strength, vibrato,
                        [&object, rest = std::optional<Vec3>()](Vec3 offset) mutable {
                            // Taken at the first call, after any delay. Offsets are added to this
                            // and not to the current position, so they do not pile up.
                            if (!rest)
                                rest = object.LocalPosition();
                            object.SetLocalPosition(*rest + offset);
                        });
}

} // namespace torvask
