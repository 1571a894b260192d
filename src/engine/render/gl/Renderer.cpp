#include "engine/render/Renderer.h"

#include "engine/render/gl/CanvasPass.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/PostPass.h"
#include "engine/render/gl/ScenePass.h"

#include <fstream>
#include <stb_image_write.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace torvask {
namespace {

constexpr int panelSamples = 4;
/// Where the interface has something over more of the window than this, the composite lays it over: there it costs
/// one more read a pixel, where a blended draw of its own costs about three and a half times that, but only where it
/// has some.
constexpr float mostLaidOver = 0.3f;

/// A software rasteriser frees megabytes after each frame. Handing them back to the system and faulting them in again
/// triples the cost of a triangle.
void KeepFreedMemory()
{
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // The rasteriser's threads need no heaps of their own, each of which would keep its own freed megabytes.
    mallopt(M_ARENA_MAX, 2);
#endif
}

bool Shows(const Canvas& canvas, const Texture* texture)
{
    return std::ranges::any_of(canvas.runs, [=](const Canvas::Run& run) { return run.brush.texture == texture; });
}

/// The cameras that draw to the window share one picture, and so the effects of the first and the lens.
PostEffects SeenThroughLens(PostEffects effects)
{
    if (!effects.distortion) {
        effects.distortion = Graphics::lens.distortion;
        effects.lensDistortion = Graphics::lens.lensDistortion;
        effects.fishEye = Graphics::lens.fishEye;
    }
    return effects;
}

/// Once a new scene has settled, what its loading freed (files, decoded pictures, the scene left behind) goes back to
/// the system, and again once it has first drawn its world, which builds the rasteriser's code for each new state of a
/// program (the compiler frees megabytes). The memory that each frame takes and frees again is soon taken back, and
/// then kept.
void ReturnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

/// Set by ForgetEffects, for the next frame.
bool effectsForgotten = false;

} // namespace

DrawProfile Renderer::profile;

void Renderer::ForgetEffects()
{
    effectsForgotten = true;
}

struct Renderer::Passes {
    void DrawPanelCameras(const Canvas& canvas);
    /// Redraws what changed of the interface while the solid things of the last camera are drawn.
    const gl::RenderTarget& DrawWindowCameras();
    /// What Update found changed in the interface and what lies beneath it, drawn into their pictures once a frame.
    void DrawInterfaceChanges();
    /// Returns whether the interface was drawn too.
    bool DrawWorld(const gl::RenderTarget* destination);
    /// Lays the interface over what is bound, which is the window's size: what lies beneath the rest, then the rest.
    void DrawInterface();
    /// Null is the window.
    void Begin(const gl::RenderTarget* destination) const;
    const gl::RenderTarget* GlitchTarget(std::unique_ptr<gl::RenderTarget>& slot, const PostEffects& effects) const;

    glm::ivec2 size;
    gl::ScenePass scene;
    gl::PostPass post;
    gl::CanvasPass::Programs canvasPrograms;
    gl::CanvasPass interface {
        canvasPrograms
    };
    gl::CanvasPass beneath{canvasPrograms, true};
    /// How far what lies beneath the rest of the interface shows in this frame.
    float beneathShare = 1;
    /// The frame's interface, until its changes are drawn.
    const Canvas* interfaceToDraw = nullptr;
    std::unique_ptr<gl::RenderTarget> picture;
    std::unique_ptr<gl::RenderTarget> graded;
    std::unique_ptr<gl::RenderTarget> beforeCameraGlitch;
    std::unique_ptr<gl::RenderTarget> beforeLensGlitch;
    /// Whether this frame drew the window's cameras, and whether freed memory goes back once one does.
    bool worldDrawn = false;
    bool returnOnceWorldDrawn = false;
};

void Renderer::Passes::Begin(const gl::RenderTarget* destination) const
{
    if (destination)
        return destination->Begin();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

const gl::RenderTarget* Renderer::Passes::GlitchTarget(std::unique_ptr<gl::RenderTarget>& slot,
                                                       const PostEffects& effects) const
{
    return gl::PostPass::Glitches(effects) ? &gl::RenderTarget::Fit(slot, {size.x, size.y}) : nullptr;
}

void Renderer::Passes::DrawPanelCameras(const Canvas& canvas)
{
    for (const Camera* camera : Camera::AllLive()) {
        if (camera->target && Shows(canvas, camera->target.get())) {
            const gl::RenderTarget& target = GpuTexture::TargetFor(*camera->target, panelSamples);
            scene.Draw(*camera, target, true, true);
            scene.Resolve(target);
        }
    }
}

const gl::RenderTarget& Renderer::Passes::DrawWindowCameras()
{
    const int rows = Graphics::PictureRows(size.y, Graphics::resolutionScale);
    const gl::RenderTarget& target =
        gl::RenderTarget::Fit(picture, {std::max(size.x * rows / size.y, 1), rows, true, Graphics::samples});
    bool first = true;
    auto left = std::ranges::count_if(Camera::AllLive(), [](const Camera* camera) { return !camera->target; });
    gl::Profiled("pass world", [&] {
        for (const Camera* camera : Camera::AllLive())
            if (!camera->target) {
                const bool last = --left == 0;
                scene.Draw(*camera, target, std::exchange(first, false), last, [&] {
                    if (last)
                        DrawInterfaceChanges();
                });
            }
        scene.Resolve(target);
    });
    return target;
}

void Renderer::Passes::DrawInterfaceChanges()
{
    if (!interfaceToDraw)
        return;
    gl::Profiled("pass interface", [&] {
        interface.DrawChanges(*interfaceToDraw);
        beneath.DrawChanges(*interfaceToDraw);
    });
    interfaceToDraw = nullptr;
}

bool Renderer::Passes::DrawWorld(const gl::RenderTarget* destination)
{
    // Behind a backdrop that covers the window, the world would not show.
    if (interface.HidesAll() || !Camera::Main())
        scene.ForgetStill();
    if (interface.HidesAll() || (!Camera::Main() && !beneath.Picture())) {
        DrawInterfaceChanges();
        Begin(destination);
        interface.DrawPictureOverBlack();
        return true;
    }
    if (!Camera::Main()) {
        DrawInterfaceChanges();
        Begin(destination);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        DrawInterface();
        return true;
    }
    const PostEffects effects = SeenThroughLens(Camera::Main()->post);
    worldDrawn = true;
    const gl::RenderTarget& world = DrawWindowCameras();
    DrawInterfaceChanges();
    if (effects.bloom)
        post.GatherBloom(world);

    const gl::RenderTarget* unbroken = GlitchTarget(beforeCameraGlitch, effects);
    const gl::RenderTarget* window = unbroken ? unbroken : destination;
    // Edges are smoothed where the picture has no samples, pixel for pixel, before any stretch.
    const bool smooth = world.shape.samples == 0;
    const bool withInterface =
        world.shape.height == size.y && !unbroken && interface.LaidShare() + beneath.LaidShare() > mostLaidOver;
    if (world.shape.height == size.y) {
        Begin(window);
        post.Composite(world, effects, smooth,
                       withInterface ? gl::InterfacePictures{interface.Picture(), beneath.Picture(), beneathShare}
                                     : gl::InterfacePictures{});
    } else {
        // The effects cost less at the picture's own size than at the window's, and a stretch costs a software
        // renderer a third of a shader pass.
        const gl::RenderTarget& finished = gl::RenderTarget::Fit(graded, {world.shape.width, world.shape.height});
        finished.Begin();
        post.Composite(world, effects, smooth);
        gl::LabelDraws("post", "stretch");
        gl::Profiled(gl::drawLabel, [&] { finished.StretchOnto(window, size); });
    }
    if (unbroken) {
        Begin(destination);
        post.Glitch(*unbroken, effects);
    }
    return withInterface;
}

void Renderer::Passes::DrawInterface()
{
    beneath.DrawPicture(beneathShare);
    interface.DrawPicture();
}

Renderer::Renderer()
{
    KeepFreedMemory();
    gl::ForgetContext();
    passes = std::make_unique<Passes>();
}

Renderer::~Renderer()
{
    passes.reset();
    gl::ForgetContext();
}

void Renderer::Draw(glm::ivec2 pixels, const Canvas& canvas)
{
    passes->size = pixels;
    gl::frameStats = {};
    if (std::exchange(effectsForgotten, false)) {
        passes->post.Forget();
        passes->scene.ForgetPrograms();
    }
    if (GpuTexture::Trim()) {
        ReturnFreedMemory();
        passes->returnOnceWorldDrawn = true;
    }
    passes->worldDrawn = false;
    passes->scene.PrepareRequested();
    GpuTexture::PrepareRequested();
    profile.frames += profile.on;
    gl::Profiled("pass panels", [&] { passes->DrawPanelCameras(canvas); });

    const gl::RenderTarget* unbroken = passes->GlitchTarget(passes->beforeLensGlitch, Graphics::lens);
    gl::Profiled("pass interface", [&] {
        passes->interface.Update(canvas, pixels);
        passes->beneath.Update(canvas, pixels);
    });
    passes->beneathShare = canvas.beneathAlpha;
    passes->interfaceToDraw = &canvas;
    bool interfaceDrawn = false;
    gl::Profiled("pass world and effects", [&] { interfaceDrawn = passes->DrawWorld(unbroken); });
    passes->DrawInterfaceChanges();
    if (!interfaceDrawn)
        gl::Profiled("pass interface picture", [&] { passes->DrawInterface(); });
    if (unbroken) {
        passes->Begin(nullptr);
        passes->post.Glitch(*unbroken, Graphics::lens);
    }
    GpuTexture::GiveBackLetGo();
    if (passes->worldDrawn && std::exchange(passes->returnOnceWorldDrawn, false))
        ReturnFreedMemory();
}

void Renderer::Finish() const
{
    glFinish();
}

RenderStats Renderer::Stats() const
{
    return gl::frameStats;
}

Screenshot Renderer::Capture() const
{
    Screenshot shot{passes->size, {}};
    std::vector<PackedColor> row(static_cast<std::size_t>(shot.size.x));
    for (int y = shot.size.y - 1; y >= 0; --y) {
        glReadPixels(0, y, shot.size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
        for (const PackedColor& pixel : row)
            shot.pixels.insert(shot.pixels.end(), {pixel.r, pixel.g, pixel.b});
    }
    return shot;
}

bool Screenshot::SavePng(const std::string& path) const
{
    // The library's own file writer takes a full disk for success.
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    return stbi_write_png_to_func(write, &file, size.x, size.y, 3, pixels.data(), size.x * 3) != 0 && file.flush();
}

} // namespace torvask
