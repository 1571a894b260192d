/*
 * Started coroutines live in reusable records and are resumed when their waits are over. Start
 * takes an unused record, moves the coroutine in and runs it to its first wait, whose
 * await_suspend notes in the record which frame to resume and when; Run reads that in each pass. A
 * routine awaited by another shares its record, so the innermost waiting frame is the one resumed.
 * Kill and KillOwnedBy only set a flag, and Run destroys the frames afterwards.
 */
#include "engine/routines/Routine.h"

#include "engine/core/Slots.h"

#include <algorithm>
#include <memory_resource>

namespace torvask {
namespace {

// Keeps 0.1 s at six frames although neither is exact in binary.
constexpr double clockTolerance = 1e-5;

std::pmr::memory_resource& FrameMemory()
{
#ifdef __SANITIZE_ADDRESS__
    return *std::pmr::new_delete_resource(); // recycling would hide a use after free
#else
    // The pool takes no lock, so routines must not be created or destroyed on two threads at once.
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
#endif
}

std::int64_t Beat(TimeBase time)
{
    return time == TimeBase::Physics ? Time::StepCount() : Time::FrameCount();
}

bool IsAlive(const RunningRoutine& running)
{
    return !running.ended && !running.owner.Expired();
}

Routine CallAfter(float seconds, Callback<void()> action)
{
    co_await Seconds(seconds);
    action();
}

} // namespace

void* Routine::promise_type::operator new(std::size_t size)
{
    return FrameMemory().allocate(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size)
{
    FrameMemory().deallocate(frame, size);
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame self) noexcept
{
    const promise_type& promise = self.promise();
    // A killed routine's caller stays suspended here, and control falls back to Resume. The same
    // happens at the outermost routine, which has no caller.
    return promise.caller && IsAlive(*promise.running) ? promise.caller : std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    // The old frame is destroyed with `previous`, after the new one is in place; assigning a
    // routine to itself leaves it unchanged.
    const Routine previous(std::exchange(frame, std::exchange(other.frame, {})));
    return *this;
}

Routine::~Routine()
{
    if (frame)
        frame.destroy();
}

Routine::Frame Routine::await_suspend(Frame caller)
{
    // With the record shared, a wait inside the awaited routine suspends the whole chain, and
    // killing the record stops all of it.
    frame.promise().running = caller.promise().running;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const
{
    if (frame.promise().failure)
        std::rethrow_exception(frame.promise().failure);
}

void Seconds::await_suspend(Routine::Frame waiter) const
{
    RunningRoutine& running = *waiter.promise().running;
    running.waiting = waiter;
    running.untilEndOfFrame = false;
    running.wakeTime = Time::Now(running.time) + seconds;
    running.sleptAt = Beat(running.time);
}

void EndOfFrame::await_suspend(Routine::Frame waiter) const
{
    RunningRoutine& running = *waiter.promise().running;
    running.waiting = waiter;
    running.untilEndOfFrame = true;
}

bool RoutineId::IsRunning() const
{
    return running && running->serial == serial && IsAlive(*running);
}

void RoutineId::Kill() const
{
    if (IsRunning())
        running->ended = true;
}

Routine RoutineId::operator co_await() const
{
    // The lambda holds a copy of the id, since this one may be gone before the wait ends. An empty
    // or finished id does not wait.
    return Until([id = *this] { return !id.IsRunning(); });
}

RoutineId Routines::Start(Routine routine, const RoutineOptions& options)
{
    Routines& self = Engine::Get<Routines>();
    if (self.unused.empty())
        self.Grow();
    RunningRoutine& running = *self.unused.back();
    self.unused.pop_back();
    self.active.push_back(&running);

    routine.frame.promise().running = &running;
    running.waiting = routine.frame;
    running.routine = std::move(routine);
    running.owner = options.owner;
    running.tag = options.tag;
    running.time = options.time;
    running.ended = false;
    // A new serial makes ids from the record's earlier use stop matching.
    const RoutineId id(&running, ++running.serial);
    Resume(running);
    return id;
}

RoutineId Routines::After(float seconds, Callback<void()> action, const RoutineOptions& options)
{
    return Start(CallAfter(seconds, std::move(action)), options);
}

void Routines::Grow()
{
    GrowSlots(slots, unused, active);
}

void Routines::Kill(std::string_view tag)
{
    // An empty tag kills nothing, rather than every untagged routine.
    for (RunningRoutine* running : Engine::Get<Routines>().active)
        running->ended |= !tag.empty() && running->tag == tag;
}

void Routines::KillOwnedBy(const Tracked& owner)
{
    for (RunningRoutine* running : Engine::Get<Routines>().active)
        running->ended |= running->owner.Get() == &owner;
}

bool Routines::IsRunning(std::string_view tag)
{
    return std::ranges::any_of(Engine::Get<Routines>().active, [tag](const RunningRoutine* running) {
        return running->tag == tag && IsAlive(*running);
    });
}

void Routines::KillAll()
{
    for (RunningRoutine* running : Engine::Get<Routines>().active) {
        running->ended = true;
        // Frames go at once here, so this must not be called from inside a routine.
        running->routine = {};
    }
}

bool Routines::IsDue(const RunningRoutine& running, Pass pass)
{
    if (running.untilEndOfFrame)
        return pass == Pass::EndOfFrame;
    if (pass != (running.time == TimeBase::Physics ? Pass::Step : Pass::Frame))
        return false;
    // Seconds(0) begun in frame 10 has already reached its wakeTime, but 10 > 10 fails, so it
    // resumes in frame 11.
    return Beat(running.time) > running.sleptAt && Time::Now(running.time) >= running.wakeTime - clockTolerance;
}

void Routines::Resume(RunningRoutine& running)
{
    running.waiting.resume();
    if (running.routine.frame.done()) {
        // Set before await_resume, which may throw the routine's failure.
        running.ended = true;
        running.routine.await_resume();
    }
}

void Routines::Run(Pass pass)
{
    // What is started during the pass has had its turn already.
    for (std::size_t i = 0, count = active.size(); i < count; ++i)
        if (RunningRoutine& running = *active[i]; IsAlive(running) && IsDue(running, pass))
            Resume(running);

    // Only here, where no routine is executing, are frames freed.
    const std::size_t firstFreed = unused.size();
    std::erase_if(active, [this](RunningRoutine* running) {
        running->ended = !IsAlive(*running);
        if (running->ended)
            unused.push_back(running);
        return running->ended;
    });
    // Destroying a frame runs its locals' destructors, which may call Start, so it waits until
    // `active` is no longer being traversed.
    for (std::size_t i = firstFreed; i < unused.size(); ++i)
        unused[i]->routine = {};
}

} // namespace torvask
