// Draws a frame: every live camera's picture, the effects over it, then the interface.
#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace torvask {

class Canvas;

/// Of one frame, the interface and the effects included. Triangles that face away count too.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Of the draw calls, those that drew the interface's shapes: none where it is as the frame before.
    int interfaceCalls = 0;
};

/// Where the drawing time of the frames since it was switched on went, for the benchmark. While it is on, each pass
/// and each draw waits for the one before, which makes the whole slower and shows the share of each part.
struct DrawProfile {
    bool on = false;
    /// Draws whose label begins with this are left out, which tells what they cost without waiting between draws.
    std::string skip;
    int frames = 0;
    /// "pass world", "draw street city_block": milliseconds summed over the frames.
    std::map<std::string, double, std::less<>> ms;
    std::map<std::string, int, std::less<>> draws;
};

/// Red, green and blue bytes, top row first.
struct Screenshot {
    /// False when the file cannot be written.
    [[nodiscard]] bool SavePng(const std::string& path) const;

    glm::ivec2 size;
    std::vector<std::uint8_t> pixels;
};

/// Needs a current OpenGL ES 3 context for all its life. Nothing else in the game needs a Renderer.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Into the context's own framebuffer, which is `pixels` large.
    void Draw(glm::ivec2 pixels, const Canvas& canvas);
    /// Waits until the frame is complete.
    void Finish() const;
    /// The frame drawn last; call it before the window presents.
    Screenshot Capture() const;
    RenderStats Stats() const;
    /// The next frame first gives back the programs of the materials and the programs and pictures of the effects
    /// over the whole picture (the finish's variants, bloom, the glitch), and builds again those it uses: a scene that
    /// takes over from another keeps none of those that only the other used.
    static void ForgetEffects();
    static DrawProfile profile;

private:
    struct Passes;
    std::unique_ptr<Passes> passes;
};

} // namespace torvask
