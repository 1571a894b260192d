/*
 * Plays a looping bed and, on a separate source, single clips with random pauses between them.
 * Both start at volume 0 and leave every change of loudness to tweens. AddCityAmbience puts the
 * two on one object with the settings read from the tuning file.
 */
#include "shell/audio/Ambience.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace torvask {
namespace {

constexpr int shortestPause = 10;
constexpr float passingFade = 3;

struct CityAmbience {
    AudioFadeManager::Settings bed;
    AmbienceSFXRandomizer::Settings passing;
};

void Read(const ContentNode& node, CityAmbience& city)
{
    const ContentNode bed = node["bed"];
    bed.Required("clip", city.bed.clip);
    bed.Required("maxVolume", city.bed.maxVolume);
    bed.Required("delay", city.bed.delay);
    bed.Required("randomize", city.bed.randomize);

    const ContentNode passing = node["passing"];
    passing.Required("clips", city.passing.clips);
    passing.Required("waitTime", city.passing.waitTime);
    passing.Required("maxVolume", city.passing.maxVolume);
    // The player picks a clip at random on every round, so an empty list must be refused here.
    if (city.passing.clips.empty())
        passing["clips"].Fail("needs at least one clip");
}

const Tuning<CityAmbience> city("data/audio/ambience.json");

} // namespace

void AudioFadeManager::Enabled()
{
    // With randomize on, a 120 s clip starts somewhere from 0 to 60 s in.
    const float latestStart = static_cast<float>(settings.clip->Length()) / 2;
    audioSource.volume = 0;
    audioSource.loop = true;
    audioSource.Play(*settings.clip, settings.randomize ? Random::Range(0.0f, latestStart) : 0);
    Tweens::Field(*this, audioSource.volume, settings.maxVolume, settings.delay);
}

void AudioFadeManager::Disabled()
{
    Tweens::Field(*this, audioSource.volume, 0.0f, settings.delay);
}

void AmbienceSFXRandomizer::Start()
{
    audioSource.volume = 0;
    Routines::Start(PlayNowAndThen(), {.owner = this});
}

Routine AmbienceSFXRandomizer::PlayNowAndThen()
{
    for (;;) {
        const AudioClip& clip = *Random::Pick(settings.clips);
        // A waitTime of 30 pauses for 10 to 29 s. Even the shortest pause outlasts the 3 s
        // fade-out of the round before, so that fade is over before the next one begins.
        co_await Seconds(static_cast<float>(Random::Range(shortestPause, settings.waitTime)));
        Tweens::Field(*this, audioSource.volume, settings.maxVolume, passingFade);
        audioSource.Play(clip);
        // Waking one fade before the end lets the sound reach silence as the clip stops: a 20 s
        // clip starts to fade at 17 s.
        co_await Seconds(static_cast<float>(clip.Length()) - passingFade);
        Tweens::Field(*this, audioSource.volume, 0.0f, passingFade);
    }
}

void AddCityAmbience()
{
    Object& ambience = Object::Create("Ambience");
    ambience.Add<AudioFadeManager>(city->bed);
    ambience.Add<AmbienceSFXRandomizer>(city->passing);
}

} // namespace torvask
