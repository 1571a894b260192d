/*
 * Runs routines, which are coroutines waiting on seconds, frames or conditions, through starting,
 * resuming, being killed, ending with an owner and throwing. The small routines at the top mostly
 * report by changing a counter; each test starts them under its own engine, runs that engine and
 * checks what was reached.
 */
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

Routine Count(int& count, float interval)
{
    for (;;) {
        ++count;
        co_await Seconds(interval);
    }
}

Routine KillOwnTagThenWait(int& count)
{
    // Runs under the tag it kills, so it must never resume from the second wait, or count would
    // end as -1. The 100 s interval lets the successor count only once.
    co_await NextFrame();
    Routines::Kill("blink");
    Routines::Start(Count(count, 100), {.tag = "blink"});
    co_await NextFrame();
    count = -1;
}

Routine Nested(int& count)
{
    co_await Until([&count] { return count == 1; });
    co_await Count(count, 1);
}

Routine Throw()
{
    co_await NextFrame();
    throw std::runtime_error("bad content");
}

Routine AwaitThrow()
{
    co_await Throw();
}

TEST(Routine, RunsToItsFirstWaitAtOnceAndThenOnItsTimeBase)
{
    Engine engine;
    int game = 0, real = 0, steps = 0;
    Routines::Start(Count(game, 0.1f));
    Routines::Start(Count(real, 0.1f), {.time = TimeBase::Real});
    Routines::Start(Count(steps, 0), {.time = TimeBase::Physics});
    EXPECT_EQ(game, 1);
    engine.RunSeconds(1);
    Time::SetScale(0);
    engine.RunSeconds(1);
    // One count at the start and ten in the first second; at scale 0 only real time adds ten more.
    EXPECT_EQ(game, 11);
    EXPECT_EQ(real, 21);
    EXPECT_EQ(steps, 51);
}

TEST(Routine, MayKillItselfAndStartItsSuccessor)
{
    Engine engine;
    int count = 0;
    const RoutineId first = Routines::Start(KillOwnTagThenWait(count), {.tag = "blink"});
    engine.RunFrames(5);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(Routines::IsRunning("blink"));
}

TEST(Routine, EndsWithItsOwnerEvenInsideARoutineItAwaits)
{
    Engine engine;
    Object& owner = Object::Create("owner");
    int count = 0;
    Routines::Start(Nested(count), {.owner = &owner});
    count = 1;
    engine.RunFrame();
    EXPECT_EQ(count, 2);
    owner.Destroy();
    engine.RunSeconds(5);
    EXPECT_EQ(count, 2);
}

TEST(Routine, DoesNotSwallowExceptions)
{
    Engine engine;
    Routines::Start(AwaitThrow());
    EXPECT_THROW(engine.RunFrame(), std::runtime_error);
}

} // namespace
} // namespace torvask
