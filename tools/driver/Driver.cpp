#include "driver/Driver.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "hub/GameManager.h"
#include "platform/Backend.h"
#include "platform/Platform.h"

namespace torvask {
namespace {

const std::map<std::string, Json (*)(Driver&, const Json&)> commands = {
    {"wait", Commands::Wait},      {"record", Commands::Record},   {"stats", Commands::Stats},
    {"shot", Commands::Shot},      {"widgets", Commands::Widgets}, {"road", Commands::Road},
    {"touch", Commands::Touch},    {"key", Commands::Key},         {"type", Commands::Type},
    {"tilt", Commands::Tilt},      {"device", Commands::Device},   {"get", Commands::Get},
    {"set", Commands::Set},        {"quit", Commands::Quit},       {"points", Commands::Points},
    {"race", Commands::StartRace}, {"car", Commands::Car},         {"mouse", Commands::Mouse},
};

Json Refuse(const std::exception& reason)
{
    return {{"ok", false}, {"error", reason.what()}};
}

} // namespace

Driver::Driver(const std::string& dataFolder, const GameOptions& options)
    : platform(dataFolder, clock, network), game(platform, options)
{
}

Json Driver::Answer(const std::string& line)
{
    try {
        const Json request = Json::parse(line);
        const auto command = commands.find(request.at("do"));
        if (command == commands.end())
            throw Refusal("unknown command " + request["do"].dump());
        Json reply = command->second(*this, request);
        reply["ok"] = true;
        return reply;
    } catch (const Refusal& refusal) {
        return Refuse(refusal);
    } catch (const Json::exception& malformed) {
        return Refuse(malformed);
    }
}

void Driver::RequireRunning() const
{
    if (Time::FrameCount() == 0 || !game.IsRunning())
        throw Refusal("the game is not running");
}

void Driver::RunFrame()
{
    const auto ticksAt = [](std::int64_t frame) { return frame * DateTime::ticksPerSecond / 60; };
    clock.Advance(ticksAt(Time::FrameCount() + 1) - ticksAt(Time::FrameCount()));
    // Time runs as fast as the machine allows, but not past the back end: a frame that a request is waiting through
    // lasts as long as a real one, so that the game's limits on waiting mean what they mean to a player.
    if (const auto& backend = Platform::Get().backend)
        backend->AwaitReply(std::chrono::microseconds(1'000'000 / 60));
    game.RunFrame();
}

Json Driver::Status() const
{
    const GameManager* hub = GameManager::instance;
    return {{"scene", Scenes::Active()},
            {"menu", hub ? Json(NameOf(hub->MState)) : Json()},
            {"race", hub ? Json(NameOf(hub->RState)) : Json()},
            {"frame", Time::FrameCount()},
            {"running", game.IsRunning()},
            {"errors", Log::ErrorCount()}};
}

} // namespace torvask
