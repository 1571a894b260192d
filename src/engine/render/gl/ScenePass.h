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
    /// later one will.
    void Draw(const Camera& camera, const RenderTarget& target, bool first, bool last);
    /// Needed between drawing and reading the target. With samples, the sky and what is blended are drawn then,
    /// over the resolved picture.
    void Resolve(const RenderTarget& target);

private:
    void Upload(const View& view);
    /// The sky, what is blended and the outlines, over the picture resolved or not.
    void DrawOver(const RenderTarget& target, bool resolved = false);
    void BeginOver(const RenderTarget& target) const;
    void DrawSky(const RenderTarget& target, bool resolved);
    void DrawOutline(const Batch& batch, Vec2 unit);
    void DrawAll(std::span<const Batch> batches);
    /// Blended batches in order. Those of half-size materials are drawn into a layer of their own beforehand, which
    /// is laid over the world where the first of them comes.
    void DrawBlended(const RenderTarget& target);
    struct Covering {
        glm::ivec2 from, to;
    };
    Covering HalfSizeCovering(glm::ivec2 pixels) const;
    /// Returns whether it drew, and so left the target.
    bool DrawHalfSize(const RenderTarget& target);
    void LayHalfSize(const RenderTarget& target);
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
    Program layer{"screen.vert", "layer.frag"};
    std::unique_ptr<RenderTarget> halfSize;
    /// Where the layer goes over the target this frame, in its pixels: x, y, width, height. Empty without one.
    glm::ivec4 halfSizeArea{};
    /// A texture's first row is its top, so a camera draws into one upside down.
    bool flipped = false;
    Mat4 viewProjection;
};

} // namespace torvask::gl
