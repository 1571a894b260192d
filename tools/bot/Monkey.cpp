/*
 * Plays the game at random from a seed and stops at the first fault. Play loops over Act, which
 * makes one action, and Check, which updates the clock, reads the log's error count and restarts a
 * game that has quit; at intervals it also checks the stored record and whether the main menu can
 * be reached. Faults go through Fail, which adds the seed and the last actions. One random
 * generator feeds both the actions and the search for the menu, so the order of its draws decides
 * a run. PrintMonkeys shares a list of such games among threads.
 */
#include "bot/Monkey.h"

#include "bot/Lesson.h"
#include "bot/Steps.h"

#include <atomic>
#include <deque>
#include <fmt/core.h>
#include <iostream>
#include <mutex>
#include <thread>

namespace torvask {
namespace {

constexpr double frameSeconds = 1.0 / 60;

/// Buttons that lead back or onward, and never out of the game, in the order that a player looking for the menu
/// would try them.
bool LeadsBack(const std::string& name)
{
    for (const char* start :
         {"Close", "BackTo", "Back", "Cancel", "StayOnGame", "Next", "Continue", "Skip", "StartGame", "FinishTutorial"})
        if (name.starts_with(start))
            return true;
    return false;
}

bool AtMainMenu(GameClient& game)
{
    return game.Status().scene == "Home" && game.Status().menu == "Menu" && !TutorialIsOpen(game) &&
           game.CanTap("StageSelectMenu");
}

/// Whether a widget of that name can be seen.
bool Visible(const std::vector<SeenWidget>& widgets, const std::string& name)
{
    return std::ranges::find(widgets, name, &SeenWidget::name) != widgets.end();
}

/// The lesson from wherever the monkey left it, in the control scheme and the language that it may have chosen.
void FinishLesson(GameClient& game)
{
    // The bot steers only the usual way round, so it puts the controls back as a player who found them inverted would.
    // The record as it is in play: a setting changed in the pause menu may not have been saved yet.
    const Json record = game.Record();
    bool inverted = record.value("invertControl", false) == true;
    // Read as Json, not int, so that a value of another type falls back to 0, which is
    // Scheme::Touch; a stored 2 gives Scheme::Tap.
    const Json scheme = record.value("controllerType", Json(0));
    RaceDriver driver(game, {.scheme = static_cast<Scheme>(scheme.is_number_integer() ? scheme.get<int>() : 0),
                             .style = DrivingStyle::Grip,
                             .useNitro = false});
    bool braking = false;
    // DriveUntil calls this condition before each tick, so it also does the lesson's work: it
    // answers the current screen, then sets the line and style that the next tick steers by.
    driver.DriveUntil(
        "the end of the lesson",
        [&] {
            // Waits for a moment when the pause button can be tapped. The list ends with the
            // settings closed; the Resume button is left to the loop below.
            if (inverted && game.CanTap("PauseGame")) {
                driver.GetHands().LetGo();
                for (const char* button : {"PauseGame", "OpenPauseSetting", "ToggleInvertControl", "ClosePauseSetting"})
                    game.Tap(button);
                inverted = false; // the record may be saved later than the toggle
            }
            for (const char* onward : {"Resume", "ClosePauseSetting", "ClosePhotoMode", "FinishTutorialMechanic"})
                if (const auto buttons = game.Buttons(onward); !buttons.empty()) {
                    driver.GetHands().LetGo();
                    game.TapAt(buttons[0].CentreX(), buttons[0].CentreY());
                    // One tap a call: the screen may have changed since, so it is read afresh
                    // after the next tick.
                    return game.Status().scene != "Lesson";
                }
            // Each step of the lesson is a layer named after what it teaches.
            const std::vector<SeenWidget> widgets = game.Widgets();
            const bool brake = Visible(widgets, "BrakeDrift");
            if (brake != std::exchange(braking, brake))
                driver.GetHands().HoldBrake(brake);
            if (Visible(widgets, "Nitro"))
                driver.GetHands().FireNitro();
            // An empty function makes the driver choose its own line. DebrisLine is wrapped so
            // that both arms have a common type.
            driver.line = Visible(widgets, "DebrisGoal") ? std::function(DebrisLine) : nullptr;
            driver.options.style = Visible(widgets, "DriftGoal") ? DrivingStyle::Drift : DrivingStyle::Grip;
            return game.Status().scene != "Lesson";
        },
        300);
    driver.GetHands().LetGo();
    // The condition can end the drive from the onward buttons, before it has looked at the brake
    // step again, so the brake may still be held.
    if (braking)
        driver.GetHands().HoldBrake(false);
}

/// The seeded hands, and what they did last, for the report of a fault.
class Monkey {
public:
    Monkey(GameClient& client, const MonkeyOptions& monkeyOptions)
        : game(client), options(monkeyOptions), random(static_cast<unsigned>(monkeyOptions.seed))
    {
    }

    MonkeyReport Play();

private:
    void Act();
    void TapSomethingTappable();
    void Check();
    void CheckRecord();
    void CheckExit(const std::string& when);
    void Note(const std::string& action);
    [[noreturn]] void Fail(const std::string& problem);

    float Real(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
    // The upper end is left out, so Whole(0, size) is a valid index and Whole(1, 30) gives 1 to
    // 29. High must be above low.
    int Whole(int low, int high) { return std::uniform_int_distribution(low, high - 1)(random); }
    bool Chance(float share) { return Real(0, 1) < share; }

    GameClient& game;
    MonkeyOptions options;
    std::mt19937 random;
    MonkeyReport report;
    std::deque<std::string> lastActions;
    double secondsBefore = 0; // the game time of the launches before this one
    // The network state last asked for, kept because Check has to ask for it again after a
    // relaunch.
    bool online = true;
};

MonkeyReport Monkey::Play()
{
    PrepareSavedState(game, options.start);
    game.Wait(1);
    double nextExitCheck = options.exitCheckEvery;
    // Zero makes the first round check the record at once; after that the loop leaves at least 10
    // seconds of game time between its checks.
    double nextRecordCheck = 0;
    while (report.gameSeconds < options.gameSeconds) {
        Act();
        Check();
        if (report.gameSeconds >= nextRecordCheck) {
            CheckRecord();
            nextRecordCheck = report.gameSeconds + 10;
        }
        if (report.gameSeconds >= nextExitCheck) {
            CheckExit("");
            // Counted from the end of the check, which takes game time itself: with the default
            // interval, one due at 120 s that ends at 150 s puts the next at 270 s.
            nextExitCheck = report.gameSeconds + options.exitCheckEvery;
        }
    }
    CheckExit(" at the end");
    CheckRecord();
    return report;
}

void Monkey::CheckExit(const std::string& when)
{
    Note("looks for the main menu" + when);
    bool reached = false;
    // A failure inside the search is thrown again through Fail, so that the report gains the seed
    // and the last actions.
    try {
        reached = ReachMainMenu(game, random);
    } catch (const std::exception& stuck) {
        Fail(fmt::format("On the way to the main menu{}: {}", when, stuck.what()));
    }
    if (!reached)
        Fail("The main menu cannot be reached" + when);
    ++report.exitChecks;
    Check();
}

// One roll picks the action by the width of its band: 0.45 to 0.55 is a tap anywhere, so a tenth
// of all actions, and 0.82 to 0.83 moves the clocks, one in a hundred. Each action is noted before
// it is made, so a fault in the middle of it shows that action last. Adding or moving a draw
// changes what an old seed plays.
void Monkey::Act()
{
    ++report.actions;
    ++report.menus[game.Status().menu.empty() ? game.Status().scene : game.Status().menu];
    const float roll = Real(0, 1);
    const float width = static_cast<float>(game.Options().width), height = static_cast<float>(game.Options().height);
    if (roll < 0.45f) {
        TapSomethingTappable();
    } else if (roll < 0.55f) {
        // Drawn in separate declarators, whose order is fixed; as arguments of one call, the order
        // of the draws would be up to the compiler and could change what a seed plays.
        const float x = Real(0, width), y = Real(0, height);
        Note(fmt::format("taps at {:.0f}, {:.0f}", x, y));
        game.TapAt(x, y);
    } else if (roll < 0.68f) {
        const float x = Real(0, width), y = Real(0, height), toX = Real(0, width), toY = Real(0, height);
        const int frames = Whole(2, 40);
        Note(fmt::format("drags from {:.0f}, {:.0f} to {:.0f}, {:.0f} in {} frames", x, y, toX, toY, frames));
        game.Drag(x, y, toX, toY, frames);
    } else if (roll < 0.76f) {
        Note("presses the back key");
        game.PressKey("Escape");
    } else if (roll < 0.79f) {
        const float away = Real(0, 5);
        Note(fmt::format("leaves the game for {:.1f} s", away));
        game.Ask("device", {{"focus", false}});
        game.Wait(away);
        game.Ask("device", {{"focus", true}});
    } else if (roll < 0.82f) {
        online = !online;
        Note(online ? "goes online" : "goes offline");
        game.Ask("device", {{"online", online}});
    } else if (roll < 0.83f) {
        const float hours = Real(0, 10);
        Note(fmt::format("moves the clocks on by {:.1f} h", hours));
        game.Ask("device", {{"hours", hours}});
    } else if (roll < 0.86f) {
        static const char* const texts[] = {"Ace", "x", "  ", "Ünïcødé 東京", "a@b.c", "0123456789012345678901234"};
        const char* text = texts[Whole(0, std::size(texts))];
        Note(fmt::format("types \"{}\"", text));
        game.Type(text);
    } else {
        const float seconds = Real(0.1f, 3);
        Note(fmt::format("waits {:.1f} s", seconds));
        game.Wait(seconds);
        return;
    }
    // Gives the game 1 to 29 frames to respond. Play's loop ends by game time, which is counted in
    // frames.
    game.WaitFrames(Whole(1, 30));
}

void Monkey::TapSomethingTappable()
{
    std::vector<SeenWidget> tappable = game.Widgets();
    std::erase_if(tappable, [](const SeenWidget& widget) { return !widget.tappable; });
    if (tappable.empty()) {
        Note("finds nothing to tap");
        game.WaitFrames(10);
        return;
    }
    const auto pick = [&] { return tappable[Whole(0, static_cast<int>(tappable.size()))]; };
    SeenWidget widget = pick();
    // Leaving the game ends its deeper screens, so most of the time it thinks better of it.
    if ((widget.name == "Quit" || widget.name == "ExitGame") && Chance(0.8f))
        widget = pick();
    const int held = Chance(0.2f) ? Whole(3, 60) : 2;
    Note(fmt::format("taps {} \"{}\" for {} frames", widget.name, widget.text, held));
    game.Touch("down", widget.CentreX(), widget.CentreY());
    game.WaitFrames(held);
    game.Touch("up", widget.CentreX(), widget.CentreY());
}

void Monkey::Check()
{
    const GameStatus& status = game.Status();
    // The frame count is taken to restart with each launch: if the first ended at frame 3600 and
    // the second is at 600, that is 60 + 10 = 70 seconds. Set before the checks so that a fault is
    // reported with the current time.
    report.gameSeconds = secondsBefore + static_cast<double>(status.frame) * frameSeconds;
    if (status.errors > 0)
        Fail(fmt::format("The log has {} error lines", status.errors));
    if (!status.running) {
        // The monkey found the way out of the game, or a reset, which quits: a player starts it again.
        Note("starts the game again");
        CheckRecord();
        secondsBefore = report.gameSeconds;
        ++report.relaunches;
        try {
            game.Relaunch();
        } catch (const std::exception& quit) {
            Fail(quit.what());
        }
        // The new launch is told the network state again, or it could differ from what online says
        // and the next toggle would be noted wrongly.
        game.Ask("device", {{"online", online}});
        game.Wait(1);
    }
}

void Monkey::CheckRecord()
{
    const Json stored = game.Get("userData");
    if (!stored.is_string())
        return; // not made yet
    // With exceptions off, bad text gives a discarded value, which can be reported as a fault
    // along with the monkey's actions.
    const Json record = Json::parse(stored.get<std::string>(), nullptr, false);
    if (record.is_discarded())
        Fail("The stored record is not JSON");
    if (const std::string negative = NegativeBalance(record); !negative.empty())
        Fail("The record holds a negative number: " + negative);
}

void Monkey::Note(const std::string& action)
{
    lastActions.push_back(fmt::format("{:8.1f} s  {}", report.gameSeconds, action));
    if (lastActions.size() > 60)
        lastActions.pop_front();
}

void Monkey::Fail(const std::string& problem)
{
    std::string actions;
    for (const std::string& action : lastActions)
        actions += "\n  " + action;
    // The settings that it may have changed, which a replay should know.
    Json settings;
    // An error while reading the settings must not replace the fault being reported, so it is
    // dropped and the settings gathered so far are printed, or null when there are none.
    try {
        if (const Json stored = game.Get("userData"); stored.is_string())
            for (const Json record = Json::parse(stored.get<std::string>(), nullptr, false);
                 const char* key : {"controllerType", "steeringSensitivity", "invertControl", "camType", "graphic"})
                if (record.is_object() && record.contains(key))
                    settings[key] = record[key];
    } catch (const std::exception&) {
        // the game is gone
    }
    game.Fail(fmt::format("{}\nThe monkey with seed {}, from {}, after {:.0f} s of game time, with the settings {}; "
                          "its last actions:{}",
                          problem, options.seed, NameOf(options.start), report.gameSeconds, settings.dump(), actions));
}

} // namespace

const char* NameOf(SavedState state)
{
    switch (state) {
    case SavedState::Fresh: return "a fresh data folder";
    case SavedState::AfterLesson: return "the end of the lesson";
    case SavedState::MidCareer: return "the middle of a career";
    }
    return "";
}

void PrepareSavedState(GameClient& game, SavedState state)
{
    switch (state) {
    case SavedState::Fresh: break;
    case SavedState::AfterLesson:
        game.Set("policy", 1);
        game.Set("userData", Json{{"tutorial", {{"Mechanic", 1}}}}.dump());
        break;
    case SavedState::MidCareer: {
        Json changes = EveryRaceOpen();
        changes.update({{"credit", 2'000'000}, {"blitz", 5000}, {"level", 4}, {"skillPoint", 3}});
        StoreReturningPlayer(game, changes);
        break;
    }
    }
}

bool ReachMainMenu(GameClient& game, std::mt19937& random, int actions)
{
    // Each round waits half a second before it looks, so the default of 80 allows at least 40
    // seconds of game time. A whole lesson driven by FinishLesson counts as one round.
    for (int action = 0; action < actions; ++action) {
        game.Wait(0.5);
        if (!game.Status().running)
            game.Fail("The game quit while the monkey looked for the main menu");
        if (AtMainMenu(game))
            return true;
        if (game.Status().scene == "Lesson") {
            FinishLesson(game);
            continue;
        }
        std::vector<SeenWidget> tappable = game.Widgets();
        std::erase_if(tappable, [](const SeenWidget& widget) { return !widget.tappable; });
        const auto named = [&](const std::string& name) {
            return std::ranges::find(tappable, name, &SeenWidget::name);
        };
        if (const auto next = named("Next"); next != tappable.end() && TutorialIsOpen(game)) {
            game.TapAt(next->CentreX(), next->CentreY());
        } else if (const auto consent = named("ToggleProceedButton"); consent != tappable.end()) {
            Consent(game);
        } else if (const auto field = named("NameField"); field != tappable.end()) {
            game.TapAt(field->CentreX(), field->CentreY());
            game.Type("Monkey");
            game.Tap("Proceed");
        } else if (const auto back = std::ranges::find_if(tappable, LeadsBack, &SeenWidget::name);
                   back != tappable.end() && action % 3 != 2) {
            // Takes the first widget in the list that matches, whichever prefix it has. Rounds 2,
            // 5, 8 and so on pass this by: without them, a button that leads in a circle would be
            // tapped until the actions ran out.
            game.TapAt(back->CentreX(), back->CentreY());
        } else if (action % 3 == 2 && !tappable.empty()) {
            // A player who is lost tries what is there, but never the way out of the game.
            std::erase_if(tappable, [](const SeenWidget& widget) {
                return widget.name == "Quit" || widget.name == "ExitGame" || widget.name == "Proceed" ||
                       widget.name.find("Reset") != std::string::npos;
            });
            if (!tappable.empty()) {
                const SeenWidget& widget =
                    tappable[std::uniform_int_distribution<std::size_t>(0, tappable.size() - 1)(random)];
                game.TapAt(widget.CentreX(), widget.CentreY());
            }
        } else if (game.Status().menu != "Menu") {
            game.PressKey("Escape");
        }
    }
    return AtMainMenu(game);
}

// Looks at the single balances first, giving for example credit = -5, then inside the containers,
// giving bag/7 = -1. A missing key or a value that is not a number is passed over.
std::string NegativeBalance(const Json& record)
{
    const auto negative = [](const Json& value) { return value.is_number() && value.get<double>() < 0; };
    for (const char* balance : {"credit", "blitz", "skillPoint", "level", "totalExp"})
        if (record.contains(balance) && negative(record[balance]))
            return fmt::format("{} = {}", balance, record[balance].dump());
    for (const char* counts : {"bag", "lootboxKeys", "blueprintContainer"})
        if (record.contains(counts) && record[counts].is_object())
            for (const auto& [id, count] : record[counts].items())
                if (negative(count))
                    return fmt::format("{}/{} = {}", counts, id, count.dump());
    return {};
}

MonkeyReport PlayMonkey(const MonkeyOptions& options)
{
    GameClient game({.seed = options.seed, .environment = options.environment});
    return Monkey(game, options).Play();
}

bool PrintMonkeys(const MonkeyRuns& runs)
{
    struct Game {
        int seed;
        SavedState from;
    };
    std::vector<Game> games;
    for (int seed = runs.firstSeed; seed < runs.firstSeed + runs.seeds; ++seed)
        for (const SavedState from : runs.from)
            games.push_back({seed, from});

    std::mutex printing;
    std::map<std::string, int> menus;
    // Each worker claims the next index in one atomic step, so no entry of the list is played
    // twice.
    std::atomic<std::size_t> next = 0;
    std::atomic<int> faults = 0;
    // Guarded by printing, as is menus. A game with a fault adds nothing, as its report is lost
    // with the exception.
    double played = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < games.size(); index = next++) {
            const Game& game = games[index];
            // Caught for each game, so a fault leaves the worker free to play the next one; an
            // exception that escaped the thread would end the program.
            try {
                const MonkeyReport report =
                    PlayMonkey({.seed = game.seed, .start = game.from, .gameSeconds = runs.minutes * 60});
                const std::scoped_lock lock(printing);
                played += report.gameSeconds;
                for (const auto& [menu, actions] : report.menus)
                    menus[menu] += actions;
                std::cout << fmt::format("seed {:4}  from {:24}  {:6.0f} s  {:5} actions  {:3} menus  {:2} relaunches  "
                                         "{:2} looks for the menu  ok\n",
                                         game.seed, NameOf(game.from), report.gameSeconds, report.actions,
                                         report.menus.size(), report.relaunches, report.exitChecks)
                          << std::flush;
            } catch (const std::exception& fault) {
                ++faults;
                const std::scoped_lock lock(printing);
                std::cout << fmt::format("seed {:4}  from {:24}  FAULT\n{}\n\n", game.seed, NameOf(game.from),
                                         fault.what())
                          << std::flush;
            }
        }
    };
    // Declared after all that the threads use, so they are joined before it is destroyed, even if
    // starting one throws.
    std::vector<std::jthread> workers;
    // At least one worker, since with none no game would be played and the result would still be
    // true.
    for (int job = 0; job < std::max(1, runs.jobs); ++job)
        workers.emplace_back(work);
    // Joins the threads; only then can menus and played be read without the lock.
    workers.clear();
    std::cout << "Actions on each screen:";
    for (const auto& [menu, actions] : menus)
        std::cout << fmt::format(" {} {}", menu, actions);
    std::cout << fmt::format("\n{} games, {:.0f} min of game time without a fault, {} faults\n", games.size(),
                             played / 60, faults.load());
    return faults == 0;
}

} // namespace torvask
