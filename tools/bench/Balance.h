// Has the bot play the career, or its races one by one, with a person's lag and aim, and prints how often it wins.
#pragma once

#include "bot/RaceAttempt.h"

namespace torvask {

struct BalanceOptions {
    Player player = Player::Practised;
    int careers = 3;
    int firstSeed = 1; ///< of the careers
    int seeds = 1;
    int jobs = 3;
    std::vector<std::string> points; ///< empty for all
    std::string record = "{}";
    bool verbose = false;
};

/// Then drives every race in the stock starter, to compare. Returns false when a career was not finished.
bool PrintCareers(const BalanceOptions& options);
void PrintRaces(const BalanceOptions& options);

} // namespace torvask
