// The story's chapters: which cutscene tells each, when it is due (before the first race on the map, or once a boss
// has fallen), which have been seen, and how one is played, the first time or again from the hall of fame.
#pragma once

#include "cinematics/CutsceneContent.h"

#include <functional>
#include <string>
#include <vector>

namespace torvask {

struct User;

struct StoryChapter {
    std::string id;
    /// The cutscene's scene.
    std::string scene;
    LocalizedString title;
    /// Due before the first race on the map; otherwise once this boss is beaten.
    bool beforeFirstRace = false;
    std::string afterBoss;
    /// Shown in the hall of fame.
    std::string thumbnail;
    CutsceneDefinition cutscene;
};

namespace Story {

constexpr const char* seenKey = "storyChapters";

const std::vector<StoryChapter>& Chapters();
const StoryChapter* Find(std::string_view id);
/// The chapter whose scene that is, or null.
const StoryChapter* ForScene(std::string_view scene);

/// Whether the player has finished that chapter.
bool Seen(std::string_view id);
void MarkSeen(std::string_view id);
/// Chapters seen, in story order.
std::vector<const StoryChapter*> SeenChapters();

/// No race of the map won yet.
bool IsNewPlayer(const User& record);

/// The chapter due now: before a race, the one that comes before the first race; after a return to the map, the
/// first unseen one whose boss the record holds as beaten. Null when none is.
const StoryChapter* DueBeforeRace();
const StoryChapter* DueAfterBosses(const std::function<bool(std::string_view bossId)>& defeated);

/// Covers the screen and loads the chapter's cutscene. When it ends it goes on to `then`, or home when that is empty.
void Play(const StoryChapter& chapter, const std::string& then = {});
/// As Play, and when it ends the map opens again where the player left it.
void PlayThenMap(const StoryChapter& chapter);
/// Where the running cutscene goes when it ends; set by Play.
const std::string& Continuation();
/// Whether the running chapter leads back to the map.
bool ReturnsToMap();
/// Whether the home scene that loads now is to open the map; asking clears it.
bool TakeReturnToMap();

/// Registers every chapter's scene.
void RegisterScenes();

} // namespace Story

} // namespace torvask
