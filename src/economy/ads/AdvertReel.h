// Our advert service: an advert is a clip of this game, one of its showreels drawn by the engine with its cars, streets
// and sound, that fills the screen. No advert network is reached and nobody is paid for it; offline it fails, as a real
// one would.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/Texture.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <functional>

namespace torvask {

class WorldBend;

enum class AdvertPlacement { Interstitial, Rewarded };
enum class AdvertOutcome { Watched, Skipped, Failed };

class AdvertReel : public Component {
public:
    AdvertReel();

    /// Told a frame after Show when the clip is on screen, and never inside the call.
    std::function<void()> onStarted;
    /// Told once for each Show: watched to the end, skipped, or failed (offline, or the network went mid-clip).
    std::function<void(AdvertPlacement, AdvertOutcome)> onFinished;
    /// Sets up the next of the game's showreels under `holder`, its cameras drawing into `picture` on real time. Lent
    /// by the films when the hub is assembled.
    std::function<void(Object& holder, const TexturePtr& picture)> stageFilm;

    /// Ignored while a clip plays.
    void Show(AdvertPlacement placement);
    bool IsPlaying() const { return playing; }
    /// The skip button: taken only once the clip may be skipped.
    void Skip();

    void Created() override;
    void Frame() override;

private:
    Routine Play(AdvertPlacement placement);
    void Begin(AdvertPlacement placement);
    void End(AdvertPlacement placement, AdvertOutcome outcome);
    void ShowClock(AdvertPlacement placement, float seconds, float length, float skippableAfter);

    TexturePtr picture;
    Handle<Object> film;
    const WorldBend* bendBefore = nullptr;
    bool listenerWasPaused = false;
    AudioSource music{AudioBus::BGM};
    AudioSource engine{AudioBus::Car};
    AudioSource tyres{AudioBus::Car};
    ui::Widget* root = nullptr;
    ui::Widget* skipButton = nullptr;
    bool playing = false;
    bool skipped = false;
    bool skippable = false;
};

} // namespace torvask
