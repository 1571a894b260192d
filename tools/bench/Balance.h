// Has the bot play the career with a person's lag and aim, and prints how often it wins.
#pragma once

namespace torvask {

struct BalanceOptions {
    int careers = 3;
    bool verbose = false;
};

/// Returns false when a career was not finished.
bool PrintCareers(const BalanceOptions& options);

} // namespace torvask
