// The real game on a virtual clock with no display, answering one JSON request at a time. See README.md.
#pragma once

#include "app/Game.h"
#include "platform/Platform.h"

#include <nlohmann/json.hpp>

namespace torvask {

using Json = nlohmann::json;

/// A request that cannot be carried out. It is answered, and the driver goes on.
class Refusal : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class Driver {
public:
    Driver(const std::string& dataFolder, const GameOptions& options);

    /// Any failure but a Refusal or a malformed request is the game's own, and is thrown.
    Json Answer(const std::string& line);

    /// Refuses when time has not yet begun, or the game has quit.
    void RequireRunning() const;
    /// Where the game is now: the reply to every request in which time passes.
    Json Status() const;

    ManualClock clock;
    ManualNetwork network;
    Platform platform;
    Game game;
    bool finished = false;

    void RunFrame();
};

/// Each takes the request and returns the reply's fields.
namespace Commands {

/// From "frames" or "seconds".
int FramesAsked(const Json& request);

Json Wait(Driver& driver, const Json& request);
Json Record(Driver& driver, const Json& request);
Json Stats(Driver& driver, const Json& request);
Json Shot(Driver& driver, const Json& request);
Json Widgets(Driver& driver, const Json& request);
Json Road(Driver& driver, const Json& request);
/// How the player's race car looks: its `model`, its `kit` and the material of its `paint`.
Json Car(Driver& driver, const Json& request);

Json Points(Driver& driver, const Json& request);
Json StartRace(Driver& driver, const Json& request);

Json Touch(Driver& driver, const Json& request);
Json Key(Driver& driver, const Json& request);
/// The mouse, as the window feeds it: `x`, `y` (pixels), and a `button` ("left" or "right") going `down` or up, or
/// `wheel` notches.
Json Mouse(Driver& driver, const Json& request);
Json Type(Driver& driver, const Json& request);
Json Tilt(Driver& driver, const Json& request);
Json Device(Driver& driver, const Json& request);
Json Get(Driver& driver, const Json& request);
Json Set(Driver& driver, const Json& request);
Json Quit(Driver& driver, const Json& request);

} // namespace Commands
} // namespace torvask
