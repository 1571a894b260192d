/*
 * Holds the scene builders by name and swaps scenes at the start of a frame. Load just records a
 * request; BeginFrame clears the old objects and then runs the builder.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace torvask {

void Scenes::Register(std::string name, std::function<void()> build)
{
    Engine::Get<Scenes>().builders[std::move(name)] = std::move(build);
}

bool Scenes::Exists(std::string_view name)
{
    return Engine::Get<Scenes>().builders.contains(name);
}

void Scenes::Load(std::string_view name)
{
    if (Exists(name))
        Engine::Get<Scenes>().requested = name;
    else
        Log::Error("There is no scene \"{}\"", name);
}

const std::string& Scenes::Active()
{
    return Engine::Get<Scenes>().active;
}

bool Scenes::IsLoading()
{
    return Engine::Get<Scenes>().requested.has_value();
}

void Scenes::BeginFrame()
{
    if (!requested)
        return;
    // The request is cleared before building, so a Load made by the builder stands for the next
    // frame.
    const std::string name = *std::exchange(requested, std::nullopt);
    Engine::Get<World>().DestroyScene();
    Model::ForgetUnused();
    active = name;
    // Lasts to the end of the function, so the new components are Created after the builder and
    // the texture call are done.
    const Assembly assembly;
    builders.at(active)();
    Texture::SceneChanged();
}

} // namespace torvask
