// Turns a wait, such as a tween's end, into something that can be asked whether it is over.
#pragma once

#include "engine/routines/Routine.h"

namespace torvask {

/// The wait runs on `host`: should that go first, this stays pending for ever. A routine that only wants to wait for
/// a tween can `co_await` the tween itself.
class WaitForStandardYieldInstruction : public Tracked {
public:
    template <class Awaited>
    WaitForStandardYieldInstruction(const Tracked& host, Awaited awaited)
    {
        Routines::Start(Watch(this, std::move(awaited)), {.owner = &host});
    }

    Routine UntilDone() const
    {
        return Until([this] { return !isRunning; });
    }

    bool isRunning = true;

private:
    template <class Awaited>
    static Routine Watch(Handle<WaitForStandardYieldInstruction> self, Awaited awaited)
    {
        co_await awaited;
        if (self)
            self->isRunning = false;
    }
};

} // namespace torvask
