// torvask-view: draws models and layouts with the game's renderer and writes a PNG, for those who make them.
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldBend.h"
#include "engine/scene/Object.h"
#include "engine/ui/Ui.h"
#include "engine/window/Window.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <fmt/core.h>

namespace torvask {
namespace {

struct Options {
    std::vector<std::string> models;
    std::string out = "view.png";
    std::string environment = "night";
    std::vector<std::string> swaps;
    std::vector<std::string> layouts;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    std::string language = "en";
    std::array<int, 2> size{1280, 720};
    std::array<float, 3> eye{4.5f, 1.8f, 5.5f};
    std::array<float, 3> look{0, 0.6f, 0};
    float fieldOfView = 40;
    float bend = 0;
    float rise = 0;
    bool clear = false;
    int timedFrames = 0;
    PostEffects post;
};

void Describe(CLI::App& app, Options& options)
{
    app.add_option("models", options.models, "models/x.glb or models/x.glb@X,Y,Z[,YAW], relative to content/");
    app.add_option("-o,--out", options.out, "The PNG to write");
    app.add_option("--env", options.environment, "An entry of content/environments");
    app.add_option("--swap", options.swaps, "OLD=NEW: draws one material in place of another")->allow_extra_args(false);
    app.add_option("--layout", options.layouts, "Layouts to draw on top, such as race/hud")->delimiter(',');
    app.add_option("--show", options.shown, "Widgets to make active, opaque and of full size")->delimiter(',');
    app.add_option("--hide", options.hidden, "Widgets to leave out")->delimiter(',');
    app.add_option("--language", options.language, "Of the layouts' texts");
    app.add_option("--size", options.size, "WIDTHxHEIGHT")->delimiter('x');
    app.add_option("--eye", options.eye, "X,Y,Z of the camera")->delimiter(',');
    app.add_option("--look", options.look, "X,Y,Z that it looks at")->delimiter(',');
    app.add_option("--fov", options.fieldOfView, "Vertical field of view in degrees");
    app.add_option("--bend", options.bend, "Horizontal bend size");
    app.add_option("--rise", options.rise, "Vertical bend size");
    app.add_option("--samples", Graphics::samples, "Anti-aliasing samples");
    app.add_option("--scale", Graphics::resolutionScale, "Resolution scale");
    app.add_option("--blur", options.post.blurAmount, "Speed blur");
    app.add_option("--glitch", options.post.glitchAmount, "Glitch amount");
    app.add_flag("--bloom", options.post.bloom, "Bloom");
    app.add_flag("--no-sky", options.clear, "A plain background and no fog");
    app.add_option("--time", options.timedFrames, "Draws this many frames and prints the median time");
}

void Place(const std::string& argument, const std::vector<std::string>& swaps)
{
    const std::size_t at = std::min(argument.find('@'), argument.size());
    Vec4 pose;
    std::sscanf(argument.c_str() + at, "@%f,%f,%f,%f", &pose.x, &pose.y, &pose.z, &pose.w);
    Object& model = SpawnModel(argument.substr(0, at));
    model.SetPosition(pose);
    model.SetRotation(Euler(0, pose.w, 0));
    model.ForEachInTree<MeshRenderer>([&swaps](MeshRenderer& renderer) {
        for (MaterialPtr& material : renderer.materials)
            for (const std::string& swap : swaps)
                if (swap.starts_with(material->name + "="))
                    material = Material::Named(swap.substr(material->name.size() + 1));
    });
}

void BuildScene(const Options& options)
{
    Environment::Active() = Environment::Named(options.environment);
    for (const std::string& model : options.models)
        Place(model, options.swaps);

    Object& rig = Object::Create("Camera");
    rig.SetPosition({options.eye[0], options.eye[1], options.eye[2]});
    rig.LookAt({options.look[0], options.look[1], options.look[2]});
    auto& camera = rig.Add<Camera>();
    camera.fieldOfView = options.fieldOfView;
    camera.clear = options.clear ? CameraClear::SolidColor : CameraClear::Sky;
    camera.fog = !options.clear;
    camera.post = options.post;
    camera.post.blur = camera.post.chromaticAberration = true;
    auto& bend = rig.Add<WorldBend>();
    bend.horizontal = options.bend;
    bend.vertical = options.rise;
}

Canvas DrawLayouts(const Options& options)
{
    ui::Ui::SetLanguage(options.language);
    for (const std::string& layout : options.layouts)
        ui::Load(layout);
    for (const std::string& name : options.shown) {
        ui::Widget& widget = ui::Ui::Root().Get(name);
        widget.SetActive(true);
        widget.SetShown(true);
        widget.scale = Vec2(1);
    }
    for (const std::string& name : options.hidden)
        ui::Ui::Root().Get(name).SetActive(false);
    Canvas canvas;
    ui::Ui::Draw(canvas);
    return canvas;
}

int Show(const Options& options)
{
    const Window window({.title = "View", .size = {options.size[0], options.size[1]}, .offscreen = true});
    Renderer renderer;
    Engine engine;
    engine.Add<ui::Ui>();
    Engine::Get<Input>().SetScreenPixels(window.Pixels());
    BuildScene(options);
    const Canvas canvas = DrawLayouts(options);

    std::vector<double> times;
    for (int frame = 0; frame <= options.timedFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        renderer.Draw(window.Pixels(), canvas);
        renderer.Finish();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    fmt::print("{} draw calls, {} triangles, {:.1f} ms\n", renderer.Stats().drawCalls, renderer.Stats().triangles,
               times[times.size() / 2]);
    if (!renderer.Capture().SavePng(options.out))
        throw std::runtime_error(options.out + ": cannot be written");
    return 0;
}

} // namespace
} // namespace torvask

int main(int argc, char** argv)
{
    CLI::App app("Draws models and layouts with the game's renderer and writes a PNG.");
    torvask::Options options;
    torvask::Describe(app, options);
    CLI11_PARSE(app, argc, argv);
    try {
        return torvask::Show(options);
    } catch (const std::exception& problem) {
        fmt::print(stderr, "{}\n", problem.what());
        return 1;
    }
}
