// Plays the game through torvask-drive. Whatever goes wrong throws, with what was on the screen and the end of the log.
#pragma once

#include "client/Process.h"
#include "client/TempFolder.h"

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

namespace torvask {

using Json = nlohmann::json;

struct GameStatus {
    std::string scene;
    std::string menu; ///< empty before the hub exists
    std::string race;
    std::int64_t frame = 0;
    bool running = true;
    int errors = 0;
};

struct SeenWidget {
    std::string name;
    std::string text;
    float x = 0, y = 0, width = 0, height = 0;
    bool tappable = false;

    float CentreX() const { return x + width / 2; }
    float CentreY() const { return y + height / 2; }
};

struct ClientOptions {
    int seed = 1;
    int width = 1280;
    int height = 720;
    std::vector<std::string> environment;
};

/// Starts on an empty data folder of its own.
class GameClient {
public:
    explicit GameClient(ClientOptions launchOptions = {});

    const ClientOptions& Options() const { return options; }
    const TempFolder& DataFolder() const { return folder; }
    std::string Log() const;

    /// Any request of the driver's, such as Ask("device", {{"online", false}}).
    Json Ask(const std::string& command, Json arguments = Json::object());

    const GameStatus& Status() const { return status; }
    const GameStatus& Wait(double seconds);
    const GameStatus& WaitFrames(int frames);
    /// Looks every tenth of a second of game time. `what` names the condition in the failure.
    void WaitUntil(const std::string& what, const std::function<bool()>& holds, double timeout = 30);
    void WaitForMenu(const std::string& menu, double timeout = 30);
    void WaitForText(const std::string& text, double timeout = 30);

    std::vector<SeenWidget> Widgets();
    /// The tappable widgets of that name or text.
    std::vector<SeenWidget> Buttons(const std::string& nameOrText);
    bool CanTap(const std::string& nameOrText) { return !Buttons(nameOrText).empty(); }
    /// Whether any text on the screen contains this.
    bool Shows(const std::string& text);
    /// The text of the visible widget of that name; empty when there is none.
    std::string TextOf(const std::string& name);

    /// `phase` is "down", "move" or "up".
    /// Finger 0 is the mouse's left button from here on, and a touch is a click, a drag or a hover.
    void UseMouse(bool on = true) { mouse = on; }
    void Touch(const std::string& phase, float x, float y, int id = 0);
    /// Notches of the mouse wheel at a point.
    void Wheel(float x, float y, float notches);
    void TapAt(float x, float y);
    /// Waits until the button can be tapped and has stopped moving; `index` picks among several of one name.
    void Tap(const std::string& nameOrText, std::size_t index = 0, double timeout = 30);
    void Drag(float fromX, float fromY, float toX, float toY, int frames = 10);
    void Key(const std::string& name, bool down);
    void PressKey(const std::string& name);
    void Type(const std::string& text) { Ask("type", {{"text", text}}); }

    Json Get(const std::string& key) { return Ask("get", {{"key", key}})["value"]; }
    void Set(const std::string& key, const Json& value) { Ask("set", {{"key", key}, {"value", value}}); }
    /// The player's record as it is stored now.
    Json StoredRecord();
    /// The record as it is in play: takes the focus away and back, which saves it.
    Json Record();
    void Shot(const std::string& path) { Ask("shot", {{"path", path}}); }

    /// As closing the window. Throws unless the process exits with 0.
    void Quit();
    /// As a power cut.
    void Kill() { process.reset(); }
    /// Sends these requests without waiting for their replies, and cuts the power `delay` later.
    void KillDuring(const std::vector<Json>& requests, std::chrono::microseconds delay);
    /// Quits, when the game is still there, and starts it again on the same data.
    void Relaunch();
    /// For the launches from now on: "NAME=value" each.
    void SetEnvironment(std::vector<std::string> environment) { options.environment = std::move(environment); }

    [[noreturn]] void Fail(const std::string& problem);

private:
    void Launch();
    const GameStatus& TakeStatus(const Json& reply);

    ClientOptions options;
    bool mouse = false;
    TempFolder folder;
    std::unique_ptr<Process> process;
    GameStatus status;
};

} // namespace torvask
