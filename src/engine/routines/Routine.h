// Sequences written as coroutines that wait for seconds, frames, conditions, tweens or one another.
//
//     Routines::Start(CountDown(), {.owner = this, .tag = "countdown", .time = TimeBase::Real});
//
// Take a routine's parameters by value, and never make a routine of a lambda that captures.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"

#include <coroutine>
#include <deque>
#include <exception>
#include <string>
#include <string_view>

namespace torvask {

struct RunningRoutine;

/// Does nothing until it is started, or awaited by another routine, whose time base, tag and owner it then shares.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        // Frames are recycled, so that a race can start routines without allocating.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Routines;
    explicit Routine(Frame coroutine) : frame(coroutine) {}

    Frame frame;
};

/// Waits on the routine's time base, and always for at least one frame (or step).
struct Seconds : std::suspend_always {
    explicit Seconds(float duration) : seconds(duration) {}
    void await_suspend(Routine::Frame waiter) const;

    float seconds;
};

/// Also passes at time scale 0. On the physics time base it is the next step.
inline Seconds NextFrame()
{
    return Seconds(0);
}

/// Resumes after the components' LateFrame.
struct EndOfFrame : std::suspend_always {
    void await_suspend(Routine::Frame waiter) const;
};

/// Asks once a frame; does not wait at all when the condition already holds.
template <class Condition>
Routine Until(Condition condition)
{
    while (!condition())
        co_await NextFrame();
}

struct RoutineOptions {
    /// The routine ends when its owner is destroyed.
    const Tracked* owner = nullptr;
    std::string_view tag;
    TimeBase time = TimeBase::Game;
};

/// Refers to a started routine. `co_await` it to wait for its end.
class RoutineId {
public:
    RoutineId() = default;

    bool IsRunning() const;
    void Kill() const;
    Routine operator co_await() const;

private:
    friend class Routines;
    RoutineId(RunningRoutine* slot, std::uint64_t number) : running(slot), serial(number) {}

    RunningRoutine* running = nullptr;
    std::uint64_t serial = 0;
};

/// The scheduler's record of one started routine.
struct RunningRoutine {
    Routine routine;
    std::coroutine_handle<> waiting;
    Handle<const Tracked> owner;
    std::string tag;
    TimeBase time = TimeBase::Game;
    double wakeTime = 0;
    std::int64_t sleptAt = 0; ///< the frame, or step, in which the wait began
    std::uint64_t serial = 0;
    bool untilEndOfFrame = false;
    bool ended = false;
};

/// A routine that is killed while it runs, by itself or by something it calls, stops at its next wait.
class Routines : public System {
public:
    /// Runs the routine up to its first wait.
    static RoutineId Start(Routine routine, const RoutineOptions& options = {});
    /// Calls `action` after a wait.
    static RoutineId After(float seconds, Callback<void()> action, const RoutineOptions& options = {});
    static void Kill(std::string_view tag);
    static void KillOwnedBy(const Tracked& owner);
    static bool IsRunning(std::string_view tag);

private:
    friend class Engine;

    enum class Pass { Step, Frame, EndOfFrame };

    static void KillAll();
    static bool IsDue(const RunningRoutine& running, Pass pass);
    static void Resume(RunningRoutine& running);
    void Run(Pass pass);
    void Grow();

    // Never freed, so that a race starting routines as fast as they end allocates nothing.
    std::deque<RunningRoutine> slots;
    std::vector<RunningRoutine*> unused;
    std::vector<RunningRoutine*> active; // in the order they were started
};

} // namespace torvask
