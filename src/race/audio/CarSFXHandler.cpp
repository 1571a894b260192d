/*
 * Plays a channel's clips through its one audio source, choosing by the channel's type. Nitro runs
 * as a routine from ignition to release, and the skid loops until StopSFX ends it.
 */
#include "race/audio/CarSFXHandler.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace torvask {
namespace {

constexpr float ignitionFadeSeconds = 2;
constexpr float skidStartShare = 0.1f;

} // namespace

CarSFXHandler::CarSFXHandler(const CarSFXClips& channelClips) : clips(channelClips)
{
    Place(1, 0);
}

void CarSFXHandler::PlaySFX()
{
    switch (clips.type) {
    case CarSFXType::Crash: audioSource.Play(*Random::Pick(clips.crashes)); break;
    case CarSFXType::Brake: audioSource.Play(*clips.sfxClip); break;
    case CarSFXType::SkidTire:
        audioSource.loop = true;
        // The skid starts at a random point in the first tenth of the clip, 0 to 0.4 s for one of
        // 4 s, so repeated skids begin differently.
        audioSource.Play(*clips.sfxClip,
                         Random::Range(0.0f, skidStartShare * static_cast<float>(clips.sfxClip->Length())));
        break;
    // Nitro needs a duration, so this overload does nothing for it.
    case CarSFXType::Nitro: break;
    }
}

void CarSFXHandler::PlaySFX(float duration)
{
    if (clips.type == CarSFXType::Nitro)
        Routines::Start(BurnNitro(duration), {.owner = this});
}

Routine CarSFXHandler::BurnNitro(float duration)
{
    audioSource.volume = 1;
    audioSource.Play(*clips.nosStart);
    Tweens::Field(*this, audioSource.volume, 0.0f, ignitionFadeSeconds).SetEase(Ease::InQuad);
    co_await Seconds(duration);
    audioSource.volume = 1;
    audioSource.Play(*clips.nosOff);
}

void CarSFXHandler::StopSFX()
{
    audioSource.loop = false;
    audioSource.Stop();
}

void CarSFXHandler::Place(float attenuation, float pan)
{
    // The nitro's fade works on `volume`, so a new distance can be set here during a burn without
    // disturbing it.
    audioSource.attenuation = clips.level * attenuation;
    audioSource.pan = pan;
}

} // namespace torvask
