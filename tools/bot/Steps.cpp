#include "bot/Steps.h"

#include "client/TempFolder.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace torvask {
namespace {

Json OpenEveryRace()
{
    GameClient game;
    StoreReturningPlayer(game);
    GoToMainMenu(game);
    game.Tap("StageSelectMenu"); // the record lists the zones once the map has been seen
    Json changes = {{"zones", game.Record()["zones"]}};
    for (Json& zone : changes["zones"])
        zone["unlocked"] = true;
    for (const Json reply = game.Ask("points"); const Json& point : reply["points"]) {
        changes["races"][point["id"]] = {{"state", 1}};
        changes["district"][point["district"]] = 0;
    }
    return changes;
}

} // namespace

double Loudness(GameClient& game, double seconds)
{
    constexpr std::size_t header = 44;
    game.Ask("record", {{"seconds", seconds}, {"path", game.DataFolder().File("sound.wav")}});
    const std::string bytes = ReadFile(game.DataFolder().File("sound.wav"));
    std::vector<std::int16_t> samples((bytes.size() - header) / 2);
    std::memcpy(samples.data(), bytes.data() + header, samples.size() * 2);
    double power = 0;
    for (const double sample : samples)
        power += sample * sample;
    return std::sqrt(power / static_cast<double>(samples.size()));
}

void StoreReturningPlayer(GameClient& game, const Json& changes)
{
    Json record = {{"username", "Ace"}, {"avatarGender", "Male"}};
    for (const char* tutorial : {"Mechanic", "MainMenu", "Shop", "Garage", "Worldmap", "BasicHUD", "Traffic"})
        record["tutorial"][tutorial] = 1;
    record.update(changes);
    game.Set("policy", 1);
    game.Set("userData", record.dump());
    // They have read the story's prologue; its first telling is the story's own test.
    game.Set("storyChapters", "prologue");
}

const Json& EveryRaceOpen()
{
    static const Json changes = OpenEveryRace();
    return changes;
}

bool TutorialIsOpen(GameClient& game)
{
    return std::ranges::count(game.Widgets(), "TutorialSeries", &SeenWidget::name) > 0;
}

void PassTutorial(GameClient& game)
{
    if (!TutorialIsOpen(game))
        return;
    game.WaitUntil("the end of the tutorial", [&game] {
        for (const SeenWidget& next : game.Buttons("Next"))
            game.TapAt(next.CentreX(), next.CentreY());
        return !TutorialIsOpen(game);
    });
}

void ArriveAt(GameClient& game, const std::string& menu)
{
    game.WaitForMenu(menu);
    game.Wait(0.6);
    PassTutorial(game);
}

void Consent(GameClient& game)
{
    game.Tap("ToggleProceedButton");
    game.Tap("Proceed");
}

void MakeAvatar(GameClient& game, const std::string& name)
{
    game.Tap("StartGame");
    ArriveAt(game, "AvatarCreation");
    game.Tap("NameField");
    game.Type(name);
    game.Tap("Proceed");
    ArriveAt(game, "Menu");
}

void GoToMainMenu(GameClient& game)
{
    game.Tap("StartGame");
    ArriveAt(game, "Menu");
}

void LaunchIntoRace(GameClient& game, const std::string& point, Json changes)
{
    changes.update(EveryRaceOpen());
    StoreReturningPlayer(game, changes);
    GoToMainMenu(game);
    EnterRace(game, point);
}

void LaunchIntoDriftRun(GameClient& game, const Json& changes)
{
    StoreReturningPlayer(game, changes);
    GoToMainMenu(game);
    game.Tap("StageSelectMenu");
    game.Tap("Drift Run 1");
    game.Tap("Drift Run 1");
    game.Tap("Proceed");
    game.Tap("ProceedDriftRun");
    game.WaitUntil("the start", [&] { return IsRacing(game); });
}

void EnterRace(GameClient& game, const std::string& point)
{
    game.Ask("race", {{"point", point}});
    WaitForRaceScene(game);
}

void EnterRaceByTouch(GameClient& game, const std::string& point)
{
    TapIntoRace(game, point);
    WaitForRaceScene(game);
}

void TapIntoRace(GameClient& game, const std::string& point)
{
    if (!game.CanTap("NextTarget")) {
        game.Tap("StageSelectMenu");
        ArriveAt(game, "StageSelect");
    }
    // The map glides to each point that it steps to, so a far one comes into view on the way.
    constexpr int mostSteps = 150;
    for (int step = 0; !game.CanTap(point); ++step) {
        if (step == mostSteps)
            game.Fail("the map never showed " + point);
        game.Tap("NextTarget");
        game.Wait(0.8);
    }
    game.Wait(1);
    game.Tap(point); // a double tap picks a point
    game.Tap(point);
    game.Wait(1.5);
    game.Tap("Proceed");
    PassTutorial(game);
    game.Tap("ProceedRace", 0, 5);
}

void WaitForRaceScene(GameClient& game)
{
    game.WaitUntil("the race's scene", [&] {
        const std::string scene = game.Status().scene;
        // A new player's first race is told the story's prologue first, which the bots skip.
        if (scene.starts_with("Story") && game.CanTap("SkipCustscene"))
            game.Tap("SkipCustscene");
        return scene != "Home" && scene != "LoadingScreen" && !scene.starts_with("Story");
    });
}

void ReturnToMap(GameClient& game, const std::function<void()>& watch)
{
    int calmLooks = 0;
    const auto calm = [&] {
        if (watch)
            watch();
        // A boss's fall may be followed by a chapter of the story, which the bots skip.
        for (const char* onward : {"Next", "Continue", "SkipCustscene"})
            if (const auto buttons = game.Buttons(onward); !buttons.empty())
                game.TapAt(buttons[0].CentreX(), buttons[0].CentreY());
        const bool ready = (game.CanTap("NextTarget") && game.CanTap("Proceed")) || game.CanTap("ProceedClash");
        calmLooks = ready ? calmLooks + 1 : 0;
        return calmLooks > 15; // the steps of the return leave short gaps
    };
    game.WaitUntil("the map", calm, 120);
}

bool IsRacing(GameClient& game)
{
    // The pause button wakes at the start, and the standings go when the race is decided. A tutorial that holds the
    // race covers the button.
    const std::vector<SeenWidget> widgets = game.Widgets();
    const auto shows = [&](const char* name) { return std::ranges::count(widgets, name, &SeenWidget::name) > 0; };
    const bool canPause = std::ranges::any_of(
        widgets, [](const SeenWidget& widget) { return widget.name == "PauseGame" && widget.tappable; });
    return shows("Positioning") && !shows("Countdown") && (canPause || shows("TutorialSeries"));
}

bool RaceIsWon(GameClient& game)
{
    game.WaitUntil("the race's result", [&] {
        const std::vector<SeenWidget> widgets = game.Widgets();
        return std::ranges::any_of(widgets, [](const SeenWidget& widget) {
            return widget.name == "Results" || widget.name == "GameOver" || widget.name == "HighscorePanel";
        });
    });
    return std::ranges::count(game.Widgets(), "Results", &SeenWidget::name) > 0;
}

} // namespace torvask
