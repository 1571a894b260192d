// The engine's clocks: game time follows the time scale, real time counts logic frames whatever the scale.
#pragma once

#include <cstdint>

namespace torvask {

enum class TimeBase {
    Game,    ///< every frame, on scaled time
    Real,    ///< every frame, on unscaled time
    Physics, ///< every physics step
};

class Time {
public:
    static constexpr float frameSeconds = 1.0f / 60.0f;
    static constexpr float stepSeconds = 0.02f;

    /// Scaled seconds of this frame or, inside a physics step, of this step.
    static float Delta() { return state.inStep ? state.stepDelta : state.frameDelta; }
    static float RealDelta() { return frameSeconds; }
    static float StepDelta() { return state.stepDelta; }

    /// Seconds since launch.
    static double Now(TimeBase base = TimeBase::Game);
    static double RealNow() { return Now(TimeBase::Real); }
    static std::int64_t FrameCount() { return state.frames; }
    static std::int64_t StepCount() { return state.steps; }
    static bool InStep() { return state.inStep; }

    /// How far this frame lies between the last physics step and the next, 0 to 1.
    static float StepFraction() { return static_cast<float>(state.ticksOwed) / ticksPerStep; }

    /// A new scale counts from the next frame.
    static float Scale() { return state.scale; }
    static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }

private:
    friend class Engine;

    // In 1/300 s both a frame and a step are whole numbers, so the two never drift apart.
    static constexpr int ticksPerFrame = 5;
    static constexpr int ticksPerStep = 6;

    struct State {
        float scale = 1;
        float frameDelta = frameSeconds;
        float stepDelta = stepSeconds;
        double gameTime = 0;
        double physicsTime = 0;
        std::int64_t frames = 0;
        std::int64_t steps = 0;
        int ticksOwed = 0;
        bool inStep = false;
    };
    static State state;

    static void BeginFrame();
    /// False when no step is due in this frame.
    static bool BeginStep();
    static void EndStep() { state.inStep = false; }
};

} // namespace torvask
