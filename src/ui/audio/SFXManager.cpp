/*
 * Maps each interface sound to a clip named in a JSON file and plays it. The public methods differ
 * only in the clip that they pass to `Play`, which drops a repeat within the same frame.
 * `SoundSFX` reaches them through `instance`, which `Created` sets.
 */
#include "ui/audio/SFXManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"

namespace torvask {
namespace {

// The pointers have no defaults, so each field needs its line in `Read`. A new sound takes a field
// here, that line, an entry in the JSON file and a method that plays it.
struct InterfaceClips {
    const AudioClip* buttonSFX;
    const AudioClip* cancelSFX;
    const AudioClip* alertSFX;
    const AudioClip* servoSFX;
    const AudioClip* navSFX;
    const AudioClip* rewardSFX;
    const AudioClip* transition;
    const AudioClip* gameover;
    const AudioClip* locked;
    const AudioClip* notification;
    const AudioClip* coin;
    const AudioClip* openLoot;
    const AudioClip* sequence1;
    const AudioClip* sequence2;
    const AudioClip* sequence3;
};

void Read(const ContentNode& node, InterfaceClips& clips)
{
    node.Required("buttonSFX", clips.buttonSFX);
    node.Required("cancelSFX", clips.cancelSFX);
    node.Required("alertSFX", clips.alertSFX);
    node.Required("servoSFX", clips.servoSFX);
    node.Required("navSFX", clips.navSFX);
    node.Required("rewardSFX", clips.rewardSFX);
    node.Required("transition", clips.transition);
    node.Required("gameover", clips.gameover);
    node.Required("locked", clips.locked);
    node.Required("notification", clips.notification);
    node.Required("coin", clips.coin);
    node.Required("openLoot", clips.openLoot);
    node.Required("sequence1", clips.sequence1);
    node.Required("sequence2", clips.sequence2);
    node.Required("sequence3", clips.sequence3);
}

const Tuning<InterfaceClips> clips("data/audio/interface.json");

} // namespace

void SFXManager::Created()
{
    instance = this;
    // Lets these sounds through while the listener is paused, so menus over a paused game still
    // click.
    audioSource.ignoreListenerPause = true;
}

void SFXManager::Play(const AudioClip* clip)
{
    // A button and the operation behind it may both ask for the click; played twice it would only be louder.
    if (clip == lastClip && Time::FrameCount() == lastFrame)
        return;
    // Only the latest clip is remembered. Within one frame, click and click plays once, but click,
    // coin, click plays all three. `lastClip` starts as null, so the first real clip always
    // passes.
    lastClip = clip;
    lastFrame = Time::FrameCount();
    // The clip is dereferenced, so callers must pass one that is loaded. A one-shot does not cut
    // off those still sounding.
    audioSource.PlayOneShot(*clip);
}

void SFXManager::PlayButtonSFX()
{
    Play(clips->buttonSFX);
}

void SFXManager::PlayCancelButtonSFX()
{
    Play(clips->cancelSFX);
}

void SFXManager::PlayAlertSFX()
{
    Play(clips->alertSFX);
}

void SFXManager::PlayServoSFX()
{
    Play(clips->servoSFX);
}

void SFXManager::PlayNavSFX()
{
    Play(clips->navSFX);
}

void SFXManager::PlayRewardSFX()
{
    Play(clips->rewardSFX);
}

void SFXManager::PlayTransitionSFX()
{
    Play(clips->transition);
}

void SFXManager::PlayGameoverSFX()
{
    Play(clips->gameover);
}

void SFXManager::PlayLockedSFX()
{
    Play(clips->locked);
}

void SFXManager::PlayNotificationSFX()
{
    Play(clips->notification);
}

void SFXManager::PlayCoinSFX()
{
    Play(clips->coin);
}

void SFXManager::PlayOpenLootSFX()
{
    Play(clips->openLoot);
}

void SFXManager::PlaySequence1SFX()
{
    Play(clips->sequence1);
}

void SFXManager::PlaySequence2SFX()
{
    Play(clips->sequence2);
}

void SFXManager::PlaySequence3SFX()
{
    Play(clips->sequence3);
}

} // namespace torvask
