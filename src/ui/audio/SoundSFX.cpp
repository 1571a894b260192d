/*
 * Forwards free functions to the sound and music managers, so that callers need not know either
 * class. If the manager does not exist, the request is dropped and not kept for later.
 */
#include "ui/audio/SoundSFX.h"

#include "ui/audio/BGMManager.h"
#include "ui/audio/SFXManager.h"

namespace torvask::SoundSFX {
namespace {

// Takes the method to call as a member pointer, so the test for a missing manager is written once
// for all the sounds.
void Play(void (SFXManager::*sound)())
{
    if (SFXManager* manager = SFXManager::instance)
        (manager->*sound)();
}

} // namespace

void PlaySFXButton()
{
    Play(&SFXManager::PlayButtonSFX);
}

void PlayCancelSFXButton()
{
    Play(&SFXManager::PlayCancelButtonSFX);
}

void PlayAlertSFXButton()
{
    Play(&SFXManager::PlayAlertSFX);
}

void PlayServoSFX()
{
    Play(&SFXManager::PlayServoSFX);
}

void PlayNavSFX()
{
    Play(&SFXManager::PlayNavSFX);
}

void PlayRewardSFX()
{
    Play(&SFXManager::PlayRewardSFX);
}

void PlayTransitionSFX()
{
    Play(&SFXManager::PlayTransitionSFX);
}

void PlayGameoverSFX()
{
    Play(&SFXManager::PlayGameoverSFX);
}

void PlayLockedSFX()
{
    Play(&SFXManager::PlayLockedSFX);
}

void PlayNotificationSFX()
{
    Play(&SFXManager::PlayNotificationSFX);
}

void PlayTextSFX()
{
    // The counter uses the coin clip and has no sound of its own.
    Play(&SFXManager::PlayCoinSFX);
}

void PlayOpenLootSFX()
{
    Play(&SFXManager::PlayOpenLootSFX);
}

void PlaySequence1()
{
    Play(&SFXManager::PlaySequence1SFX);
}

void PlaySequence2()
{
    Play(&SFXManager::PlaySequence2SFX);
}

void PlaySequence3()
{
    Play(&SFXManager::PlaySequence3SFX);
}

void PlayBGM(BGMState state)
{
    // The manager itself decides whether the music changes. Asking again for the list that is
    // playing does not restart it.
    if (BGMManager::instance)
        BGMManager::instance->PlayBGM(state);
}

} // namespace torvask::SoundSFX
