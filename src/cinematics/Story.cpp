/*
 * Reads the story's chapters from JSON, keeps the record of those the player has seen, and starts
 * a chapter's cutscene while noting where it leads. The record is a comma-separated list of ids in
 * the platform's store, parsed anew for each question, so there is no second copy to keep in step.
 * Play sets the continuation and the return flag before the scene loads; they stay set for whoever
 * asks once the cutscene is over.
 */
#include "cinematics/Story.h"

#include "cinematics/CutsceneScreen.h"
#include "data/HarluneConstantVariable.h"
#include "data/User.h"
#include "engine/content/Content.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "hub/GameManager.h"
#include "platform/Platform.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace torvask {

namespace {

std::vector<StoryChapter> ReadChapters(const ContentNode& root)
{
    std::vector<StoryChapter> chapters;
    for (const ContentNode& node : root["chapters"].Items()) {
        // A reference into a growing vector: it holds only for this pass, since the next
        // emplace_back may move the chapters.
        StoryChapter& chapter = chapters.emplace_back();
        node.Required("id", chapter.id);
        node.Required("scene", chapter.scene);
        chapter.title = ReadLocalized(node["title"]);
        node.Optional("beforeFirstRace", chapter.beforeFirstRace);
        node.Optional("afterBoss", chapter.afterBoss);
        // The two sides are equal when a chapter has both conditions or neither, so exactly one
        // must be set.
        if (chapter.beforeFirstRace == !chapter.afterBoss.empty())
            node.Fail("a chapter comes either before the first race or after a boss");
        chapter.thumbnail = node["thumbnail"].AsFile();
        const std::string file = node["file"].AsFile();
        Content::ReadJson(file,
                          [&chapter](const ContentNode& scene) { chapter.cutscene = ReadCutscene(scene, chapter.id); });
    }
    return chapters;
}

struct ChapterList {
    std::vector<StoryChapter> chapters;
};

void Read(const ContentNode& node, ChapterList& list)
{
    list.chapters = ReadChapters(node);
}

const Tuning<ChapterList> story("data/story/story.json");

std::vector<std::string> SeenIds()
{
    std::vector<std::string> ids;
    std::stringstream stored(Platform::Get().store.GetString(Story::seenKey));
    for (std::string id; std::getline(stored, id, ',');)
        if (!id.empty())
            ids.push_back(id);
    return ids;
}

std::string& ContinuationSlot()
{
    static std::string next;
    return next;
}

// Set while a chapter that the map began plays, and read by the home scene that follows it.
bool returnToMap = false;

} // namespace

namespace Story {

const std::vector<StoryChapter>& Chapters()
{
    return story->chapters;
}

// The pointer leads into the chapter list itself and is good for as long as that list stays in
// place. The same goes for the other lookups here that return chapters.
const StoryChapter* Find(std::string_view id)
{
    const auto found = std::ranges::find(Chapters(), id, &StoryChapter::id);
    return found == Chapters().end() ? nullptr : &*found;
}

const StoryChapter* ForScene(std::string_view scene)
{
    const auto found = std::ranges::find(Chapters(), scene, &StoryChapter::scene);
    return found == Chapters().end() ? nullptr : &*found;
}

bool Seen(std::string_view id)
{
    const std::vector<std::string> seen = SeenIds();
    return std::ranges::find(seen, id) != seen.end();
}

void MarkSeen(std::string_view id)
{
    if (Seen(id))
        return;
    std::string stored = Platform::Get().store.GetString(seenKey);
    // SeenIds splits at the commas again, so an id must not contain one. Marking "a" and then "b"
    // stores "a,b"; the check above keeps a replayed chapter from being added twice.
    stored += stored.empty() ? std::string(id) : "," + std::string(id);
    Platform::Get().store.SetString(seenKey, stored);
}

std::vector<const StoryChapter*> SeenChapters()
{
    std::vector<const StoryChapter*> seen;
    for (const StoryChapter& chapter : Chapters())
        if (Seen(chapter.id))
            seen.push_back(&chapter);
    return seen;
}

bool IsNewPlayer(const User& record)
{
    // Relies on the order of the race states: Race::won and everything after it counts as a win. A
    // record without races makes a new player too.
    return std::ranges::none_of(record.races, [](const auto& entry) { return entry.second.state >= Race::won; });
}

const StoryChapter* DueBeforeRace()
{
    for (const StoryChapter& chapter : Chapters())
        if (chapter.beforeFirstRace && !Seen(chapter.id))
            return &chapter;
    return nullptr;
}

const StoryChapter* DueAfterBosses(const std::function<bool(std::string_view bossId)>& defeated)
{
    // List order decides when several bosses have fallen: the first unseen chapter comes back, and
    // the next one only after that has been marked seen. `defeated` is asked last, just for unseen
    // chapters that wait on a boss.
    for (const StoryChapter& chapter : Chapters())
        if (!chapter.afterBoss.empty() && !Seen(chapter.id) && defeated(chapter.afterBoss))
            return &chapter;
    return nullptr;
}

void Play(const StoryChapter& chapter, const std::string& then)
{
    ContinuationSlot() = then;
    returnToMap = false;
    // With a hub the load waits 0.35 seconds while the screen fades; without one there is nothing
    // to fade, and the scene loads at once.
    if (GameManager* hub = GameManager::instance) {
        hub->CheckMenuState(MenuState::WaitOnPlaying);
        hub->FadeIn();
        // Real time: the cover runs on it too.
        Routines::After(0.35f, [&chapter] { Scenes::Load(chapter.scene); },
                        {.owner = hub, .tag = {}, .time = TimeBase::Real});
        return;
    }
    Scenes::Load(chapter.scene);
}

void PlayThenMap(const StoryChapter& chapter)
{
    // Play clears the flag, so it has to be raised afterwards; in the other order the map would
    // not open again.
    Play(chapter);
    returnToMap = true;
}

bool ReturnsToMap()
{
    return returnToMap;
}

bool TakeReturnToMap()
{
    // Reads and clears in one go, so one chapter opens the map once and a later visit home is
    // unaffected. ReturnsToMap only looks.
    return std::exchange(returnToMap, false);
}

const std::string& Continuation()
{
    return ContinuationSlot();
}

void RegisterScenes()
{
    // The builder keeps a reference to its chapter, so the list has to outlast the registration.
    for (const StoryChapter& chapter : Chapters())
        Scenes::Register(chapter.scene, [&chapter] { BuildCutsceneScene(chapter); });
}

} // namespace Story

} // namespace torvask
