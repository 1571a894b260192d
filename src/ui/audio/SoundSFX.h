// One-call entry for the interface sounds and for switching the music. Safe to call before the hub exists.
#pragma once

namespace torvask {

// The list of songs to play.
enum class BGMState { None = 0, lobby = 1, Race = 2 };

namespace SoundSFX {

void PlaySFXButton();
void PlayCancelSFXButton();
void PlayAlertSFXButton(); // a refused action
void PlayServoSFX();       // an upgrade or a craft applied
void PlayNavSFX();         // sliders and browsing
void PlayRewardSFX();
void PlayTransitionSFX();
void PlayGameoverSFX();
void PlayLockedSFX();
void PlayNotificationSFX();
void PlayTextSFX(); // a counter counting
void PlayOpenLootSFX();
void PlaySequence1(); // the three steps of a loot box's reveal
void PlaySequence2();
void PlaySequence3();

void PlayBGM(BGMState state);

} // namespace SoundSFX
} // namespace torvask
