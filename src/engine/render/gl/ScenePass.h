// Draws what one camera sees: solid things, the sky, blended things, then outlines.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Draw.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/RenderTarget.h"

#include <array>
#include <map>
#include <span>

namespace torvask::gl {

class ScenePass {
public:
    /// `first` is false when an earlier camera has drawn into the target in this frame, and `last` is false when a
    /// later one will. `meanwhile` runs once the solid things are handed to the rendering threads, so that what it
    /// draws elsewhere is made ready while they draw them; it may leave another target bound.
    template <class Work>
    void Draw(const Camera& camera, const RenderTarget& target, bool first, bool last, Work&& meanwhile)
    {
        DrawSolid(camera, target, first, last);
        meanwhile();
        DrawRest(target);
    }
    void Draw(const Camera& camera, const RenderTarget& target, bool first, bool last)
    {
        Draw(camera, target, first, last, [] {});
    }
    /// Needed between drawing and reading the target. With samples, the sky and what is blended are drawn then,
    /// over the resolved picture.
    void Resolve(const RenderTarget& target);
    /// Gives back what was kept of a still view, in a frame that does not draw the window's cameras.
    void ForgetStill();
    /// Gives back the programs of the materials drawn so far; those drawn or prepared next are built again.
    void ForgetPrograms();
    /// When it has been asked for, uploads the meshes and pictures of every drawable in the world and builds the
    /// programs of their materials.
    void PrepareRequested();

private:
    void DrawSolid(const Camera& camera, const RenderTarget& target, bool first, bool last);
    void DrawRest(const RenderTarget& target);
    /// Hands what has been drawn so far to the rendering threads once enough triangles have come since the last time.
    void HandOver(const Batch& batch);
    void Upload(const View& view);
    /// The target's samples averaged into its picture, timed apart in a profile.
    static void ResolveProfiled(const RenderTarget& target);
    /// The sky, what is blended and the outlines, over the picture resolved or not.
    void DrawOver(const RenderTarget& target, bool resolved = false);
    void BeginOver(const RenderTarget& target) const;
    void DrawSky(const RenderTarget& target, bool resolved);
    void DrawOutline(const Batch& batch, Vec2 unit);
    void DrawAll(std::span<const Batch> batches);
    /// Blended batches in order. Those of half-size materials are drawn into a layer of their own beforehand, which
    /// is laid over the world where the first of them comes, when the layer pays; otherwise they are drawn whole.
    void DrawBlended(const RenderTarget& target);
    struct Covering {
        glm::ivec2 from, to;
        /// The pixels of all the batches' triangles, summed: how many times over they cover the rectangle.
        float area = 0;
    };
    Covering HalfSizeCovering(glm::ivec2 pixels) const;
    /// Returns whether it drew, and so left the target. Decides whether the layer is used this frame.
    bool DrawHalfSize(const RenderTarget& target);
    void LayHalfSize(const RenderTarget& target);
    /// Whether a solid batch looks different from one frame to the next however still the camera is: a flowing
    /// texture, or a camera's picture. Only its colour changes, never the pixels that it covers, as long as the
    /// texture cuts nothing out.
    static bool Moves(const Batch& batch);
    /// What the solid batches that do not move draw, so that two frames with the same key draw them the same.
    std::uint64_t StillKey(const View& view, const Camera& camera, const TargetShape& shape) const;
    /// Clears the target and draws the solid batches that do not move, or copies back what they drew before.
    void DrawStill(const View& view, const Camera& camera, const RenderTarget& target, bool keeps);
    void DrawBatch(const Batch& batch);
    void UseMaterial(const Material& material);
    Program& ProgramFor(const std::string& shader, bool dissolving = false);

    DrawList list;
    Geometry sprites;
    Name instanceBuffer{Kind::Buffer};
    Name sceneBuffer{Kind::Buffer};
    /// By whether the material is dissolving: a software renderer runs both sides of a branch, so the dissolve is
    /// left out of the programs of everything whole.
    std::array<std::map<std::string, Program, std::less<>>, 2> programs;
    Program sky{"sky.vert", "sky.frag"};
    Program seeThrough{"screen.vert", "see_through.frag"};
    /// The stencil bit that marks where the sky shows through a resolved picture; outlines use the first.
    static constexpr GLuint openBit = 2;
    /// What the list was built for: the last camera drawn.
    std::optional<View> view;
    /// Whether Resolve owes the sky and what is blended.
    bool overResolved = false;
    bool drawingResolved = false;
    /// Triangles drawn since the rendering threads were last handed what was drawn.
    std::uint64_t notHandedOver = 0;
    Program layer{"screen.vert", "layer.frag"};
    std::unique_ptr<RenderTarget> halfSize;
    /// Set when what is made ready draws at half size: the next camera drawn makes the layer before it is needed.
    bool halfSizeWanted = false;
    /// Where the layer goes over the target this frame, in its pixels: x, y, width, height. Empty without one.
    glm::ivec4 halfSizeArea{};
    /// Whether the half-size batches go into the layer, or are drawn whole in their place among the blended.
    bool layered = false;
    /// The target's colour as it stood once the solid batches that do not move were drawn into it, for the first
    /// camera into the window, and the key of what they drew. A still view (the map, a showroom) then costs only what
    /// moves.
    std::unique_ptr<RenderTarget> still;
    std::uint64_t stillKey = 0;
    /// The key of the frame before, so that a view is kept only once it has held still for a frame.
    std::uint64_t lastKey = 0;
    /// A texture's first row is its top, so a camera draws into one upside down.
    bool flipped = false;
    Mat4 viewProjection;
};

} // namespace torvask::gl
