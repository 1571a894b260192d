// Keeps and advances the tweens. Game code goes through Tween.h.
#pragma once

#include "engine/tween/Tween.h"

namespace torvask {

struct TweenState {
    struct Settings {
        Handle<const Tracked> target;
        Callback<void(float)> apply; ///< empty for a sequence
        Callback<void()> onUpdate;
        Callback<void()> onComplete;
        Ease ease = Ease::OutQuad;
        LoopType loopType = LoopType::Restart;
        int loops = 1;
        float seconds = 0; ///< of one loop
        float delay = 0;
        bool realTime = false;

        TweenState* sequence = nullptr; ///< the one that plays this tween
        float startInSequence = 0;
        float lastAppendedAt = 0;

        double elapsed = 0;
        double shownTime = -1;
        int shownLoop = 0;
        bool ended = false;
    };

    Settings now;
    // Outside the settings, so that a recycled tween keeps their memory.
    std::string id;
    std::vector<TweenState*> children;
    std::uint64_t serial = 0;

    bool IsAlive() const;
    /// With the delay and every loop; infinite for an endless tween.
    double TotalSeconds() const;
    /// Shows the tween as it is `time` seconds after it was made.
    void Seek(double time);

private:
    void ShowLoop(double time, bool backwards);
    void Rewind();
};

class TweenRunner : public System {
public:
    Tween Make(const Tracked& target, float seconds, Callback<void(float)> apply);
    const std::vector<TweenState*>& Active() const { return active; }

    void Run();
    void Clear();

private:
    void Grow();

    // Never freed, so that a race making tweens as fast as they end allocates nothing.
    std::deque<TweenState> slots;
    std::vector<TweenState*> unused;
    std::vector<TweenState*> active; // oldest first
};

} // namespace torvask
