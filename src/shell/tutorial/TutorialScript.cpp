/*
 * Reads the tutorial scripts from their JSON file into a list that stays behind
 * `TutorialScripts()`. `TutorialSeries` and its pages are built from these entries, and a page
 * keeps a reference to its own.
 */
#include "shell/tutorial/TutorialScript.h"

#include "data/EnumContent.h"
#include "engine/content/Content.h"

namespace torvask {

static void Read(const ContentNode& node, TutorialPage& page)
{
    page.character = node["character"].AsFile();
    node.Required("tutorialMessage", page.tutorialMessage);
    node.Optional("highlight", page.highlight);
    // The names stand in the order of the enumerators of `TutorialAction`.
    if (const auto action = node.Find("action"))
        page.action = action->AsEnum<TutorialAction>({"None", "EndGameHud", "OpenRequiremenVisual"});
}

static void Read(const ContentNode& node, TutorialScript& script)
{
    node.Required("type", script.type);
    node.Required("pages", script.pages);
    // The emptiness test comes first because `back()` needs a page.
    const bool holdsRace = script.type == TutorialType::BasicHUD && !script.pages.empty();
    if (holdsRace && script.pages.back().action != TutorialAction::EndGameHud)
        node.Fail("the last page must have the action EndGameHud, or the race stays frozen");
}

namespace {

const Tuning<std::vector<TutorialScript>> scripts("data/shell/tutorials.json");

} // namespace

const std::vector<TutorialScript>& TutorialScripts()
{
    return *scripts;
}

} // namespace torvask
