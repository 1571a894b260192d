// Draws the interface's draw list into a picture of its own, again only where the list has changed since the frame
// before, so that a still screen costs next to nothing. The composite lays the picture over the 3D picture, or
// DrawPicture lays it over the window only where it holds something.
#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/gl/Draw.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/RenderTarget.h"

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace torvask::gl {

class CanvasPass {
public:
    static constexpr std::size_t slotCount = 6;

    /// What draws the shapes and lays the picture, which the passes of one renderer share. All are built at once, so
    /// that no frame of play builds one when a shape first needs it.
    class Programs {
    public:
        Programs();
        /// For a call that fills that many texture slots.
        Program& Shapes(std::size_t slots) { return *shapes[slots]; }
        Program picture;

    private:
        std::array<std::optional<Program>, slotCount + 1> shapes;
    };

    /// It draws the shapes whose brushes are `beneath`, or the others. What lies beneath is soft glows, which it draws
    /// at half the window's width and height.
    explicit CanvasPass(Programs& programs, bool beneath = false);

    /// Window pixels across one of the picture's, for what lies beneath; the composite reads it so.
    static constexpr int beneathStep = 2;

    /// Finds what of the picture `canvas` changes, over a window `pixels` large; draws nothing yet.
    void Update(const Canvas& canvas, glm::ivec2 pixels);
    /// Redraws what Update found changed, from the same `canvas`. Leaves another target bound.
    void DrawChanges(const Canvas& canvas);
    /// Null while the interface shows nothing. Its colour is multiplied by its alpha.
    const RenderTarget* Picture() const;
    /// Whether the picture covers the whole window with full alpha, as a screen with a backdrop does, so that nothing
    /// drawn under it would show.
    bool HidesAll() const { return hidesAll; }
    /// Lays the picture over whatever is bound, which is the window's size, faded by `share`: only where it holds
    /// something.
    void DrawPicture(float share = 1);
    /// The share of the window that DrawPicture lays the picture over.
    float LaidShare() const;
    /// Draws the picture over black into whatever is bound, which is the window's size.
    void DrawPictureOverBlack();
    /// The finest mipmap that the interface reads from a picture where a pixel spans that many of its texels.
    static int FinestLevelAt(float texelsPerPixel);

private:
    /// How far ahead in either list a run is looked for, after which it counts as changed.
    static constexpr std::size_t lookAhead = 16;
    static constexpr std::size_t noMatch = std::numeric_limits<std::size_t>::max();
    /// More places that changed than this are redrawn as one.
    static constexpr std::size_t mostRegions = 6;
    /// How many are gathered before they are merged down to that.
    static constexpr std::size_t regionsGathered = 64;
    /// The picture is laid over so many places at most, found on a grid of squares this many of its pixels across.
    static constexpr std::size_t mostPlaces = 8;
    static constexpr int placeTile = 32;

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
        std::size_t run = 0;
    };

    /// What a run draws, and the window pixels that it may touch.
    struct RunKey {
        std::uint64_t hash = 0;
        Rect pixels;

        bool operator==(const RunKey&) const = default;
    };

    void PictureProgram(float share);
    void KeyRuns(const Canvas& canvas);
    /// The window pixels whose colour may differ from the frame before's.
    void FindChanges();
    /// How many runs of `list` after `from` come before `wanted`, looking only a little way ahead.
    static std::size_t Ahead(const std::vector<RunKey>& list, std::size_t from, const RunKey& wanted);
    /// Adds a place to `list`, joined with those it overlaps; once the list holds `gathered`, it is merged down to
    /// `most`.
    static void AddRegion(std::vector<Rect>& list, Rect region, std::size_t gathered = regionsGathered,
                          std::size_t most = mostRegions);
    static void MergeRegions(std::vector<Rect>& list, std::size_t most);
    /// The places that hold every shape drawn.
    void FindPlaces(const Canvas& canvas);
    /// Lays the picture over the target in use, `places` of it only.
    void DrawPlaces(std::span<const Rect> places);
    /// Clears `region` and draws into it every run that touches it.
    void Redraw(const Canvas& canvas, glm::ivec2 pixels, const Rect& region);
    /// A run may join an earlier call, as long as it overlaps nothing that is drawn after that call.
    std::size_t ChooseCall(const CanvasBrush& brush, const Rect& bounds, float area);
    void GatherIndices(const Canvas& canvas);
    void AddRun(const Canvas& canvas, std::size_t run);
    void Issue(const Call& call, const Canvas& canvas, glm::ivec2 pixels, const Rect& region);

    const bool beneath;
    const int step;
    std::unique_ptr<RenderTarget> picture;
    Programs& programs;
    Vec2 canvasSize{0};
    /// The window's pixels, which the picture is laid over.
    glm::ivec2 windowSize{0};
    std::vector<RunKey> keys, previousKeys;
    std::vector<Rect> regions;
    /// The pixels that anything covers.
    Rect covered;
    /// A few places that do not overlap and hold every shape's pixels.
    std::vector<Rect> used;
    /// The squares of the grid that some shape reaches, row by row.
    std::vector<std::uint8_t> reached;
    bool hidesAll = false;
    std::uint64_t frame = 0;

    /// Window pixels for each canvas unit, across and down.
    Vec2 pixelsPerUnit{1};
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> orderedIndices;
    std::vector<Call> calls;
    /// One for each of the canvas's runs that is drawn.
    std::vector<PlacedRun> placed;
    Geometry geometry;
};

} // namespace torvask::gl
