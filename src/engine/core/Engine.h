// The frame loop, and the systems (input, physics, widgets, sound, drawing) that plug into it.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace torvask {

/// Systems are called in the order they were added, and destroyed in reverse after every object has gone.
class System {
public:
    virtual ~System() = default;

    /// Before any component: input arrives here.
    virtual void BeginFrame() {}
    /// In each physics step, after the components and the physics routines.
    virtual void Step() {}
    /// After the components' Frame, the routines and the tweens.
    virtual void Frame() {}
    /// Last in the frame, when all has moved and the destroyed objects have gone.
    virtual void EndFrame() {}
};

/// One at a time. Making one resets the clocks and seeds the random source; its end takes all objects with it.
class Engine {
public:
    explicit Engine(std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        slot<T> = system.get();
        systems.push_back({std::move(system), [] { slot<T> = nullptr; }});
        return *slot<T>;
    }

    /// The running engine's system of that type; null when it has none.
    template <class T>
    static T* Find()
    {
        return slot<T>;
    }
    template <class T>
    static T& Get()
    {
        return *slot<T>;
    }

    /// Runs one logic frame of 1/60 s.
    void RunFrame();
    void RunFrames(int count);
    void RunSeconds(float seconds);

private:
    struct Entry {
        std::unique_ptr<System> system;
        void (*forget)();
    };

    template <class T>
    static inline T* slot = nullptr;

    void RunStep();
    void CallSystems(void (System::*hook)());

    std::vector<Entry> systems;
};

} // namespace torvask
