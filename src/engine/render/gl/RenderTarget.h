// A picture on the GPU that can be drawn into and then read as a texture.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/gl/Gl.h"

#include <memory>

namespace torvask::gl {

struct TargetShape {
    int width = 0;
    int height = 0;
    bool depth = false;
    int samples = 0;

    bool operator==(const TargetShape&) const = default;
};

class RenderTarget {
public:
    explicit RenderTarget(TargetShape shape);

    /// The target in `slot`, made anew when it is missing or has another shape.
    static RenderTarget& Fit(std::unique_ptr<RenderTarget>& slot, TargetShape shape);

    /// Directs drawing here, over the whole picture.
    void Begin() const;
    /// Needed between drawing and reading when the target has samples. The resolved picture takes the depth and
    /// stencil of one sample in each pixel.
    void Resolve() const;
    /// Directs drawing to the resolved picture of a target with samples.
    void BeginResolved() const;
    void BindTexture(int unit) const;
    /// Stretches the picture, smoothly, over `to` (null is the window), which is `size` large.
    void StretchOnto(const RenderTarget* to, glm::ivec2 size) const;
    /// Copies the depth of `area` onto `ontoArea` of `onto`, a target with depth and no samples, each of its pixels
    /// taking the depth of the nearest one here (resolved, with samples). Areas are corners: x and y from, then x and
    /// y to. Leaves the scissor test off.
    void CopyDepthOnto(const RenderTarget& onto, glm::ivec4 area, glm::ivec4 ontoArea) const;
    bool IsStale() const { return color.IsStale(); }
    /// Whether CopyTo works in this context.
    static bool CanCopy();
    /// Copies the picture that is drawn into, with its samples, to a target of the same size and samples, and the
    /// depth and stencil too when both have them.
    void CopyTo(const RenderTarget& to) const;

    const TargetShape shape;

private:
    void AttachRenderbuffer(GLuint buffer, GLenum format, GLenum attachment, int samples) const;

    Name color{Kind::Texture};
    Name framebuffer{Kind::Framebuffer};
    Name sampledFramebuffer{Kind::Framebuffer};
    Name sampledColor{Kind::Renderbuffer};
    Name depth{Kind::Renderbuffer};
    /// With samples, the resolved picture's.
    Name resolvedDepth{Kind::Renderbuffer};
};

} // namespace torvask::gl
