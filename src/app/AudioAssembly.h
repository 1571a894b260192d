// The hub's sound: the interface sounds, the music and its toast.
#pragma once

namespace torvask {

class GameManager;

/// The hub must have its `userData`; the saved volumes apply as soon as that has loaded.
void AddAudio(GameManager& hub);

} // namespace torvask
