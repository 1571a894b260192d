// What the map asks of the story: the chapter that comes before a new player's first race, and the ones that a
// boss's fall begins. The cinematics keep the chapters and play them; the assembly that builds the hub fills these in.
#pragma once

#include <functional>
#include <string>

namespace torvask {

struct StoryChapters {
    /// For a player who has won no race yet: plays the chapter due before the first race, which then loads that
    /// race's scene. False, and nothing plays, when none is due.
    std::function<bool(const std::string& raceScene)> playBeforeFirstRace;
    /// An unseen chapter waits for a boss that the record holds as beaten.
    std::function<bool()> dueAfterBoss;
    /// Plays the first such chapter, and then opens the map again where the player left it.
    std::function<void()> playAfterBoss;
    /// The home scene that loads now comes back from such a chapter, and opens the map; asking clears it.
    std::function<bool()> takeReturnToMap;
};

} // namespace torvask
