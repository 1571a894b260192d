// Prints what came of many races.
#pragma once

#include "bot/RaceAttempt.h"

#include <span>

namespace torvask {

std::string Describe(const RaceAttempt& attempt);
/// Win rates by district and type.
void PrintByDistrict(std::span<const RaceAttempt> attempts);
/// Win rates, and the length and stars of the wins, by difficulty and type.
void PrintByDifficulty(std::span<const RaceAttempt> attempts);

} // namespace torvask
