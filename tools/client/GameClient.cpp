/*
 * Drives the game by writing one JSON request a line to a child process and reading one line back
 * for each. Nearly everything goes through Ask; only the waits refresh the stored status, while
 * widgets are asked for anew at each look. The data folder belongs to the client and not to the
 * process, so it outlives a quit or a kill and the next launch finds it as it was left. An empty
 * process pointer means that no game is running, and whoever ends the game clears it before
 * reporting a failure.
 */
#include "client/GameClient.h"

#include <fmt/core.h>
#include <thread>

namespace torvask {
namespace {

constexpr const char* logName = "driver.log";

// A null, or any other value that is no string, becomes empty instead of raising a type error.
std::string TextOrEmpty(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : std::string();
}

} // namespace

GameClient::GameClient(ClientOptions launchOptions) : options(std::move(launchOptions))
{
    Launch();
}

void GameClient::Launch()
{
    const std::vector<std::string> command{Process::Sibling("torvask-drive"), "--data=" + folder.Path(),
                                           fmt::format("--seed={}", options.seed),
                                           fmt::format("--size={}x{}", options.width, options.height)};
    process = std::make_unique<Process>(command, options.environment, folder.File(logName));
    // Back to frame 0, which also tells Fail that this launch has not reported a status yet.
    status = {};
}

std::string GameClient::Log() const
{
    return ReadFile(folder.File(logName));
}

void GameClient::Fail(const std::string& problem)
{
    std::string screen;
    // Asking for the widgets can fail in its turn if the game ends here. Ask has cleared `process`
    // by then, so the inner Fail skips this step and the recursion stops there.
    if (process && status.frame > 0)
        for (const SeenWidget& widget : Widgets())
            if (widget.tappable || !widget.text.empty())
                screen += fmt::format(widget.tappable ? fmt::runtime(" [{}: {}]") : fmt::runtime(" {}: \"{}\""),
                                      widget.name, widget.text);
    const std::string log = Log();
    // Keeps at most the last 4000 bytes of the log: one of 10000 is cut from byte 6000, one of
    // 1500 is shown whole.
    throw std::runtime_error(fmt::format("{}\nscene {}, menu {}, race {}, frame {}\non screen:{}\nthe log ends:\n{}",
                                         problem, status.scene, status.menu, status.race, status.frame, screen,
                                         log.substr(log.size() - std::min<std::size_t>(log.size(), 4000))));
}

Json GameClient::Ask(const std::string& command, Json arguments)
{
    if (!process)
        Fail("The game is not running");
    arguments["do"] = command;
    process->WriteLine(arguments.dump());
    const std::optional<std::string> line = process->ReadLine();
    if (!line) {
        // No line means that the output has closed. The pointer is cleared first, so that Fail
        // does not question a process that is gone.
        const int exitStatus = std::exchange(process, nullptr)->Wait();
        Fail(fmt::format("The game ended with status {} during {}", exitStatus, arguments.dump()));
    }
    Json reply = Json::parse(*line);
    // A reply without "ok" reads as null here and so counts as refused. The game keeps running
    // after a refusal.
    if (reply["ok"] != true)
        throw std::runtime_error(fmt::format("{} was refused: {}", arguments.dump(), reply["error"].dump()));
    return reply;
}

const GameStatus& GameClient::TakeStatus(const Json& reply)
{
    status = {TextOrEmpty(reply["scene"]),
              TextOrEmpty(reply["menu"]),
              TextOrEmpty(reply["race"]),
              reply["frame"],
              reply["running"],
              reply["errors"]};
    return status;
}

const GameStatus& GameClient::Wait(double seconds)
{
    return TakeStatus(Ask("wait", {{"seconds", seconds}}));
}

const GameStatus& GameClient::WaitFrames(int frames)
{
    return TakeStatus(Ask("wait", {{"frames", frames}}));
}

// The condition is tested before the first wait and once more after the last. With a timeout of
// 0.5 that makes six tests and five waits; with 0 it is a single test.
void GameClient::WaitUntil(const std::string& what, const std::function<bool()>& holds, double timeout)
{
    for (double waited = 0; !holds(); waited += 0.1) {
        if (waited >= timeout)
            Fail(fmt::format("Waited {} s in vain for {}", timeout, what));
        Wait(0.1);
    }
}

void GameClient::WaitForMenu(const std::string& menu, double timeout)
{
    // The first test uses the status from the last wait, so it can pass without asking the game.
    // Each Wait inside WaitUntil then renews it.
    WaitUntil(
        "the menu state " + menu, [&] { return status.menu == menu; }, timeout);
}

void GameClient::WaitForText(const std::string& text, double timeout)
{
    WaitUntil(
        "the text \"" + text + "\"", [&] { return Shows(text); }, timeout);
}

std::vector<SeenWidget> GameClient::Widgets()
{
    std::vector<SeenWidget> widgets;
    for (const Json reply = Ask("widgets"); const Json& widget : reply["widgets"]) {
        const Json& rect = widget["rect"];
        widgets.push_back({widget["name"], widget["text"], rect[0], rect[1], rect[2], rect[3], widget["tappable"]});
    }
    return widgets;
}

// The name or text must match in full, whereas Shows accepts a part of a text.
std::vector<SeenWidget> GameClient::Buttons(const std::string& nameOrText)
{
    std::vector<SeenWidget> widgets = Widgets();
    std::erase_if(widgets, [&](const SeenWidget& widget) {
        return !widget.tappable || (widget.name != nameOrText && widget.text != nameOrText);
    });
    return widgets;
}

bool GameClient::Shows(const std::string& text)
{
    return std::ranges::any_of(Widgets(),
                               [&](const SeenWidget& widget) { return widget.text.find(text) != std::string::npos; });
}

std::string GameClient::TextOf(const std::string& name)
{
    const std::vector<SeenWidget> widgets = Widgets();
    const auto match = std::ranges::find(widgets, name, &SeenWidget::name);
    return match == widgets.end() ? std::string() : match->text;
}

// With the mouse on, "move" sends a position only, and the other phases also set the left button.
// Fingers other than 0 remain touches.
void GameClient::Touch(const std::string& phase, float x, float y, int id)
{
    if (mouse && id == 0) {
        if (phase == "move")
            Ask("mouse", {{"x", x}, {"y", y}});
        else
            Ask("mouse", {{"x", x}, {"y", y}, {"button", "left"}, {"down", phase == "down"}});
        return;
    }
    Ask("touch", {{"id", id}, {"phase", phase}, {"x", x}, {"y", y}});
}

void GameClient::Wheel(float x, float y, float notches)
{
    Ask("mouse", {{"x", x}, {"y", y}, {"wheel", notches}});
}

void GameClient::TapAt(float x, float y)
{
    for (const char* phase : {"down", "up"}) {
        Touch(phase, x, y);
        // Lets frames pass between down and up, and again after up, before the caller's next
        // request.
        WaitFrames(2);
    }
}

void GameClient::Tap(const std::string& nameOrText, std::size_t index, double timeout)
{
    std::optional<SeenWidget> last;
    // Compares this look with the one before, a tenth of a second earlier. Centres at x 100, 160
    // and 162 pass on the third look, as 2 is below 4. A button that is missing, or an `index`
    // past the end, empties `last`, and two new looks are needed.
    const auto settled = [&] {
        const std::vector<SeenWidget> buttons = Buttons(nameOrText);
        const auto before = std::exchange(last, index < buttons.size() ? std::optional(buttons[index]) : std::nullopt);
        return before && last &&
               std::hypot(last->CentreX() - before->CentreX(), last->CentreY() - before->CentreY()) < 4;
    };
    WaitUntil("the button " + nameOrText, settled, timeout);
    TapAt(last->CentreX(), last->CentreY());
}

void GameClient::Drag(float fromX, float fromY, float toX, float toY, int frames)
{
    // With 10 frames there are 11 steps: down at the start, then moves, with step 3 at t = 0.3 and
    // step 10 on the target. `frames` must be above zero, since t divides by it.
    for (int frame = 0; frame <= frames; ++frame) {
        const float t = static_cast<float>(frame) / frames;
        Touch(frame == 0 ? "down" : "move", std::lerp(fromX, toX, t), std::lerp(fromY, toY, t));
        WaitFrames(1);
    }
    Touch("up", toX, toY);
    WaitFrames(1);
}

void GameClient::Key(const std::string& name, bool down)
{
    Ask("key", {{"name", name}, {"down", down}});
}

void GameClient::PressKey(const std::string& name)
{
    Key(name, true);
    Key(name, false);
    WaitFrames(2);
}

Json GameClient::StoredRecord()
{
    // The value is itself a string of JSON, hence the second parse.
    return Json::parse(Get("userData").get<std::string>());
}

Json GameClient::Record()
{
    Ask("device", {{"focus", false}});
    Ask("device", {{"focus", true}});
    return StoredRecord();
}

void GameClient::Quit()
{
    Ask("quit");
    if (const int exitStatus = std::exchange(process, nullptr)->Wait(); exitStatus != 0)
        Fail(fmt::format("The game quit with status {}", exitStatus));
}

// Sleeps in real time, not game time. The unread replies would be taken for answers to later
// requests, but they vanish with the process and its pipes.
void GameClient::KillDuring(const std::vector<Json>& requests, std::chrono::microseconds delay)
{
    if (!process)
        Fail("The game is not running");
    for (const Json& request : requests)
        process->WriteLine(request.dump());
    std::this_thread::sleep_for(delay);
    Kill();
}

void GameClient::Relaunch()
{
    // After a kill there is nothing to quit. If Quit throws, no new game is started.
    if (process)
        Quit();
    Launch();
}

} // namespace torvask
