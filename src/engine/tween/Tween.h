// Values that change over time. Tweens never replace one another: they update oldest first, so the newest write wins.
//
//     Tweens::Field(*this, speed, 0.0f, 2).SetEase(Ease::OutSine).SetId("cooldown").OnComplete([this] { Stop(); });
//
// The first argument is the target: a tween ends with it, so its functions may capture it freely.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace torvask {

class Object;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// Refers to a tween; harmless once that has ended. `co_await` it to wait for its end.
/// A tween runs on game time with Ease::OutQuad unless it is told otherwise.
class Tween {
public:
    Tween() = default;

    Tween SetEase(Ease ease) const;
    Tween SetId(std::string_view id) const;
    Tween SetDelay(float seconds) const;
    /// A negative count loops for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetRealTime(bool realTime = true) const;
    Tween OnUpdate(Callback<void()> action) const;
    /// Not called for a tween that is killed.
    Tween OnComplete(Callback<void()> action) const;

    // These build a Tweens::Sequence, which takes over the tweens it is given.
    Tween Append(Tween next) const;
    /// Plays alongside what was appended last.
    Tween Join(Tween alongside) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback<void()> action) const;

    bool IsActive() const { return State() != nullptr; }
    void Kill() const;
    /// Jumps to the end, and calls what is called there.
    void Complete() const;
    Routine operator co_await() const;

private:
    friend class TweenRunner;
    Tween(TweenState* slot, std::uint64_t number) : state(slot), serial(number) {}

    TweenState* State() const;
    Tween Insert(Tween child, bool alongside) const;

    TweenState* state = nullptr;
    std::uint64_t serial = 0;
};

namespace Tweens {

/// Calls `apply` with the eased progress, 0 to 1.
Tween Progress(const Tracked& target, float seconds, Callback<void(float)> apply);
Tween Sequence(const Tracked& target);

void Kill(std::string_view id);
void Kill(const Tracked& target);
/// Only those of that id on that target.
void Kill(const Tracked& target, std::string_view id);
bool IsActive(std::string_view id);

/// Unclamped, and exact at the end. Whole numbers are rounded.
template <class T>
T Blend(const T& from, const T& to, float t)
{
    if (t == 1)
        return to;
    if constexpr (std::is_same_v<T, Quat>)
        return glm::slerp(from, to, t);
    else if constexpr (std::is_integral_v<T>)
        return static_cast<T>(std::nearbyint(from + (static_cast<double>(to) - from) * t));
    else
        return from + (to - from) * t;
}

/// From what `get` returns when the tween begins (after any delay) to `to`, through `set`.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween To(const Tracked& target, Get get, Set set, std::type_identity_t<T> to, float seconds)
{
    return Progress(target, seconds, [get, set, to, from = T{}, begun = false](float t) mutable {
        if (!std::exchange(begun, true))
            from = get();
        set(Blend(from, to, t));
    });
}

template <class T, class Set>
Tween Between(const Tracked& target, T from, std::type_identity_t<T> to, float seconds, Set set)
{
    return Progress(target, seconds, [from, to, set](float t) mutable { set(Blend(from, to, t)); });
}

/// `field` must live as long as the target.
template <class T>
Tween Field(const Tracked& target, T& field, std::type_identity_t<T> to, float seconds)
{
    return To(
        target, [&field] { return field; }, [&field](const T& value) { field = value; }, to, seconds);
}

Tween Move(Object& object, Vec3 to, float seconds);
Tween LocalMove(Object& object, Vec3 to, float seconds);
/// Along one local axis (0 to 2), leaving the others alone.
Tween LocalMoveAxis(Object& object, int axis, float to, float seconds);
Tween Rotate(Object& object, const Quat& to, float seconds);
Tween LocalRotate(Object& object, const Quat& to, float seconds);
Tween Scale(Object& object, Vec3 to, float seconds);

/// Hands `offset` a jitter of up to `strength` that turns `vibrato` times a second and dies away to zero.
Tween Shake(const Tracked& target, float seconds, Vec3 strength, int vibrato, std::function<void(Vec3)> offset);
/// Shakes the local position about where it is when the tween begins.
Tween ShakePosition(Object& object, float seconds, Vec3 strength, int vibrato = 10);

} // namespace Tweens
} // namespace torvask
