// Drives the first lesson by touch, doing what each of its hints asks.
#pragma once

#include "bot/RaceDriver.h"

namespace torvask {

/// The line through the next piece of debris.
float DebrisLine(const RoadView& road);

/// From the lesson's scene to the start screen.
void DriveLesson(GameClient& game, Scheme scheme = Scheme::Touch);

} // namespace torvask
