// The requests that stand in for the player's hands and the device.
#include "driver/Driver.h"
#include "engine/input/DesktopMapping.h"
#include "engine/input/Input.h"

namespace torvask {

Json Commands::Touch(Driver&, const Json& request)
{
    using Action = Input::FingerAction;
    static const std::map<std::string, Action> phases = {
        {"down", Action::Down}, {"move", Action::Move}, {"up", Action::Up}};
    const auto phase = phases.find(request.at("phase"));
    if (phase == phases.end())
        throw Refusal("a touch's phase is down, move or up");
    const Vec2 pixel(request.at("x").get<float>(), request.at("y").get<float>());
    Engine::Get<Input>().FeedTouch(request.value("id", 0), phase->second, pixel / Input::PixelsPerUnit());
    return {};
}

Json Commands::Key(Driver&, const Json& request)
{
    Engine::Get<Input>().FeedKey(request.at("name").get<std::string>(), request.at("down"));
    return {};
}

Json Commands::Mouse(Driver&, const Json& request)
{
    // As the window feeds it: the left button is a finger of its own, the right one a key, the wheel notches.
    constexpr int mouseFinger = 999;
    Input& input = Engine::Get<Input>();
    const Vec2 position = Vec2(request.at("x").get<float>(), request.at("y").get<float>()) / Input::PixelsPerUnit();
    input.FeedHover(position);
    input.SetOnDesktop(true);
    const std::string button = request.value("button", "");
    if (button == "left")
        input.FeedTouch(mouseFinger, request.at("down") ? Input::FingerAction::Down : Input::FingerAction::Up,
                        position);
    else if (button == "right")
        input.FeedKey(DesktopMapping::rightButton, request.at("down"));
    else if (!button.empty())
        throw Refusal("a mouse button is left or right");
    else
        input.FeedTouch(mouseFinger, Input::FingerAction::Move, position);
    if (request.contains("wheel"))
        input.FeedWheel(request["wheel"].get<float>());
    return {};
}

Json Commands::Type(Driver&, const Json& request)
{
    Engine::Get<Input>().FeedText(request.at("text").get<std::string>());
    return {};
}

Json Commands::Tilt(Driver&, const Json& request)
{
    Engine::Get<Input>().FeedTilt({request.at("x").get<float>(), request.value("y", 0.0f), request.value("z", 0.0f)});
    return {};
}

Json Commands::Device(Driver& driver, const Json& request)
{
    driver.network.reachable = request.value("online", driver.network.reachable);
    driver.clock.Advance(std::llround(request.value("hours", 0.0) * 3600) * DateTime::ticksPerSecond);
    if (request.contains("focus") && driver.game.IsRunning())
        driver.platform.application.SetFocus(request["focus"]);
    return {};
}

Json Commands::Get(Driver& driver, const Json& request)
{
    const auto value = driver.platform.store.Get(request.at("key").get<std::string>());
    return {{"value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json()}};
}

Json Commands::Set(Driver& driver, const Json& request)
{
    Store& store = driver.platform.store;
    const std::string key = request.at("key");
    const Json& value = request.at("value");
    if (value.is_null())
        store.Delete(key);
    else if (value.is_number_integer())
        store.SetInt(key, value);
    else
        store.SetString(key, value.get<std::string>());
    if (!store.Save())
        throw Refusal(store.LastError());
    return {};
}

Json Commands::Quit(Driver& driver, const Json&)
{
    driver.finished = true;
    if (!driver.game.Quit())
        throw StoreError(driver.platform.store.LastError());
    return {};
}

} // namespace torvask
