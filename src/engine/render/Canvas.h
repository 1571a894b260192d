// The interface's 2D draw list: filled afresh for each drawn frame, and drawn in order over the 3D picture at the
// window's full resolution.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <span>
#include <vector>

namespace torvask {

class Texture;

/// Positions are canvas units from the top left, y down. Texture coordinates have (0, 0) at the picture's top left,
/// a camera's picture too. The colour has straight alpha and multiplies the texture.
struct CanvasVertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct CanvasClip {
    static constexpr float far = std::numeric_limits<float>::max();
    float left = -far, top = -far, right = far, bottom = far;

    bool operator==(const CanvasClip&) const = default;
};

enum class CanvasBlend { Alpha, Add };

/// How shapes are drawn. The texture must live until the frame is drawn; none means plain colour.
struct CanvasBrush {
    Texture* texture = nullptr;
    CanvasClip clip = {};
    CanvasBlend blend = CanvasBlend::Alpha;
    /// Drawn beneath every shape that is not, in a picture of its own that fades as a whole by the canvas's
    /// `beneathAlpha`: a glow that pulses so costs only its own pixels, and the rest is not redrawn.
    bool beneath = false;

    bool operator==(const CanvasBrush&) const = default;
};

/// Neighbouring shapes with one brush share a draw call, and so do those that differ only in texture (up to a few
/// textures a call), so there is no need to sort or to build atlases.
class Canvas {
public:
    struct Run {
        CanvasBrush brush;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Room for the busiest interface, the race's HUD with its plates and prompts (about 200 runs and 6000 corners),
    /// and more, so that a screen first shown in a race takes no memory.
    static constexpr std::size_t roomForRuns = 512, roomForCorners = 8192;

    Canvas()
    {
        vertices.reserve(roomForCorners);
        indices.reserve(roomForCorners * 3 / 2);
        runs.reserve(roomForRuns);
    }

    /// Empties the list, keeping its memory. The given size in canvas units is stretched over the whole window.
    void Reset(float newWidth, float newHeight)
    {
        width = newWidth;
        height = newHeight;
        vertices.clear();
        indices.clear();
        runs.clear();
        beneathAlpha = 1;
    }

    /// A convex polygon, or any fan around its first corner. Either winding.
    void AddFan(const CanvasBrush& brush, std::span<const CanvasVertex> corners)
    {
        const auto first = Append(brush, corners);
        for (std::uint32_t i = 2; i < corners.size(); ++i) {
            indices.insert(indices.end(), {first, first + i - 1, first + i});
        }
        CloseRun();
    }

    /// Corners in order around the quad.
    void AddQuad(const CanvasBrush& brush, CanvasVertex a, CanvasVertex b, CanvasVertex c, CanvasVertex d)
    {
        const CanvasVertex corners[] = {a, b, c, d};
        AddFan(brush, corners);
    }

    /// Three entries of `triangles` to a triangle, each an index into `corners`.
    void AddTriangles(const CanvasBrush& brush, std::span<const CanvasVertex> corners,
                      std::span<const std::uint16_t> triangles)
    {
        const auto first = Append(brush, corners);
        for (const auto index : triangles) {
            indices.push_back(first + index);
        }
        CloseRun();
    }

    float width = 1280;
    float height = 720;
    std::vector<CanvasVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    /// What the shapes beneath are multiplied by, alpha and colour.
    float beneathAlpha = 1;

private:
    std::uint32_t Append(const CanvasBrush& brush, std::span<const CanvasVertex> corners)
    {
        if (runs.empty() || runs.back().brush != brush) {
            runs.push_back({brush, static_cast<std::uint32_t>(indices.size()), 0});
        }
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.insert(vertices.end(), corners.begin(), corners.end());
        return first;
    }

    void CloseRun() { runs.back().indexCount = static_cast<std::uint32_t>(indices.size()) - runs.back().firstIndex; }
};

} // namespace torvask
