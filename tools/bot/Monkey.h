// A seeded monkey: random taps on whatever is tappable, drags, the back key, and changes of focus, network and clock.
// It plays to find what a careless player finds: a crash, an error in the log, a negative balance in the record, or
// a screen that cannot be left.
#pragma once

#include "client/GameClient.h"

#include <map>
#include <random>

namespace torvask {

/// Where the monkey's game begins.
enum class SavedState {
    Fresh,       ///< an empty data folder: consent and the first lesson come first
    AfterLesson, ///< the lesson done, no name yet
    MidCareer,   ///< a named player with every race open and money to spend
};

struct MonkeyOptions {
    int seed = 1;
    SavedState start = SavedState::Fresh;
    double gameSeconds = 60;
    /// How often, in game seconds, it stops to make sure that the main menu can still be reached.
    double exitCheckEvery = 120;
    /// The driver's environment, say to run it under a sanitiser's options.
    std::vector<std::string> environment;
};

struct MonkeyReport {
    double gameSeconds = 0;
    int actions = 0;
    int relaunches = 0; ///< after the monkey quit the game from its own menus
    int exitChecks = 0;
    std::map<std::string, int> menus; ///< how many actions were made on each screen
};

const char* NameOf(SavedState state);

/// Throws, with the seed, the screen, the log and the last actions, at the first fault.
MonkeyReport PlayMonkey(const MonkeyOptions& options);

/// Several monkeys for `./bench monkey`.
struct MonkeyRuns {
    int firstSeed = 1;
    int seeds = 3;
    double minutes = 5; ///< of game time, for each seed and saved state
    std::vector<SavedState> from{SavedState::Fresh, SavedState::AfterLesson, SavedState::MidCareer};
    int jobs = 3;
};

/// Plays each seed from each saved state, a line for each game, and the faults in full. False when there was one.
bool PrintMonkeys(const MonkeyRuns& runs);

/// Before the first wait.
void PrepareSavedState(GameClient& game, SavedState state);
/// By the back key and the buttons on the screen only (typing a name and driving the lesson where the game asks for
/// them), to the main menu. False when `actions` were not enough.
bool ReachMainMenu(GameClient& game, std::mt19937& random, int actions = 80);

/// The first balance or count of parts below zero in the record, with its value; empty when there is none.
std::string NegativeBalance(const Json& record);

} // namespace torvask
