// Draws the interface's draw list.
#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/gl/Draw.h"
#include "engine/render/gl/Program.h"

#include <array>
#include <optional>

namespace torvask::gl {

class CanvasPass {
public:
    /// Into whatever is bound, which is `pixels` large.
    void Draw(const Canvas& canvas, glm::ivec2 pixels);

private:
    static constexpr std::size_t slotCount = 6;

    struct Vertex {
        CanvasVertex corner;
        /// The texture's slot, or 255 for none; whether it adds; whether the texture is premultiplied.
        std::array<std::uint8_t, 4> mode{};
    };

    /// Runs that go out in one draw call.
    struct Call {
        CanvasClip clip;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        std::array<Texture*, slotCount> textures{};
        std::size_t textureCount = 0;
        /// Screens' worth of pixels.
        float area = 0;
        /// For each slot, the finest mipmap that its shapes read.
        std::array<int, slotCount> finestLevels{};

        std::size_t SlotOf(const Texture* texture) const;
        bool Takes(const CanvasBrush& brush, float addedArea) const;
    };

    struct PlacedRun {
        Rect bounds;
        std::size_t call = 0;
    };

    /// A run may join an earlier call, as long as it overlaps nothing that is drawn after that call.
    std::size_t ChooseCall(const CanvasBrush& brush, const Rect& bounds, float area);
    void GatherIndices(const Canvas& canvas);
    void AddRun(const Canvas& canvas, const Canvas::Run& run);
    void Issue(const Call& call, const Canvas& canvas, glm::ivec2 pixels);

    /// Window pixels for each canvas unit, across and down.
    Vec2 pixelsPerUnit{1};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> orderedIndices;
    std::vector<Call> calls;
    /// One for each of the canvas's runs.
    std::vector<PlacedRun> placed;
    Geometry geometry;
    /// By the number of slots that a call fills.
    std::array<std::optional<Program>, slotCount + 1> programs;
};

} // namespace torvask::gl
