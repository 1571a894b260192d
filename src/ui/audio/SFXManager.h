// Plays the fifteen interface sounds. They overlap freely, and are heard while the game is paused too.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace torvask {

class SFXManager : public Component {
public:
    /// The hub's; empty until it is assembled.
    static inline Handle<SFXManager> instance;

    AudioSource audioSource{AudioBus::SFX};

    void Created() override;

    void PlayButtonSFX();
    void PlayCancelButtonSFX();
    void PlayAlertSFX();
    void PlayServoSFX();
    void PlayNavSFX();
    void PlayRewardSFX();
    void PlayTransitionSFX();
    void PlayGameoverSFX();
    void PlayLockedSFX();
    void PlayNotificationSFX();
    void PlayCoinSFX();
    void PlayOpenLootSFX();
    void PlaySequence1SFX();
    void PlaySequence2SFX();
    void PlaySequence3SFX();

private:
    void Play(const AudioClip* clip);

    const AudioClip* lastClip = nullptr;
    std::int64_t lastFrame = -1;
};

} // namespace torvask
