/*
 * Keeps a texture to be read and, when samples are asked for, a second framebuffer of multisampled
 * renderbuffers to be drawn into. Begin picks the one that is drawn into, and Resolve brings
 * samples down into the texture's framebuffer. BindTexture, StretchOnto and CopyDepthOnto read
 * that resolved side, so with samples they show only what the last Resolve left there. Most
 * methods change the framebuffer binding and do not put the old one back.
 */
#include "engine/render/gl/RenderTarget.h"

#include <algorithm>

namespace torvask::gl {

RenderTarget::RenderTarget(TargetShape shape) : shape(shape)
{
    BindTexture(0);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, shape.width, shape.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);

    // Attached while the texture's framebuffer is still bound; after the switch below it would
    // land on the sampled one.
    if (shape.depth && shape.samples > 0)
        AttachRenderbuffer(resolvedDepth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, 0);
    if (shape.samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampledFramebuffer);
        AttachRenderbuffer(sampledColor, GL_RGBA8, GL_COLOR_ATTACHMENT0, shape.samples);
    }
    // Goes to whichever framebuffer is bound by now: the sampled one with samples, else the
    // texture's own.
    if (shape.depth) {
        AttachRenderbuffer(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, shape.samples);
    }
}

void RenderTarget::AttachRenderbuffer(GLuint buffer, GLenum format, GLenum attachment, int samples) const
{
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Asking for 8 where the driver allows 4 gives 4, though `shape.samples` still says 8. With 0
    // this is plain storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, mostSamples), format, shape.width,
                                     shape.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

// A remade target leaves its framebuffer bound, while one that fits leaves the binding alone.
// Remaking also ends references from earlier calls.
RenderTarget& RenderTarget::Fit(std::unique_ptr<RenderTarget>& slot, TargetShape shape)
{
    if (!slot || slot->shape != shape || slot->IsStale()) {
        // Frees the old target first, so that both never take memory at once.
        slot.reset();
        slot = std::make_unique<RenderTarget>(shape);
    }
    return *slot;
}

void RenderTarget::Begin() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, shape.samples > 0 ? sampledFramebuffer : framebuffer);
    glViewport(0, 0, shape.width, shape.height);
}

void RenderTarget::BeginResolved() const
{
    // What is drawn here never reaches the sampled buffers, so another Resolve overwrites it.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, shape.width, shape.height);
}

void RenderTarget::Resolve() const
{
    if (shape.samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFramebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
        const GLbitfield depthAndStencil = shape.depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0;
        // Depth and stencil can only be blitted with GL_NEAREST.
        glBlitFramebuffer(0, 0, shape.width, shape.height, 0, 0, shape.width, shape.height,
                          GL_COLOR_BUFFER_BIT | depthAndStencil, GL_NEAREST);
    }
}

bool RenderTarget::CanCopy()
{
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    // 3.1 fails, 3.2 and 4.0 pass: glCopyImageSubData entered OpenGL ES with 3.2.
    return major > 3 || (major == 3 && minor >= 2);
}

void RenderTarget::CopyTo(const RenderTarget& to) const
{
    const auto copy = [&](GLuint from, GLuint into, GLenum kind) {
        glCopyImageSubData(from, kind, 0, 0, 0, 0, into, kind, 0, 0, 0, 0, shape.width, shape.height, 1);
    };
    if (shape.samples > 0)
        copy(sampledColor, to.sampledColor, GL_RENDERBUFFER);
    else
        copy(color, to.color, GL_TEXTURE_2D);
    // Without depth in its shape, a target's `depth` has no storage to copy.
    if (shape.depth && to.shape.depth)
        copy(depth, to.depth, GL_RENDERBUFFER);
}

void RenderTarget::StretchOnto(const RenderTarget* to, glm::ivec2 size) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to ? GLuint(to->framebuffer) : 0);
    glBlitFramebuffer(0, 0, shape.width, shape.height, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // Binds `to` for reading as well, so that the caller can go on drawing over the stretched
    // picture.
    glBindFramebuffer(GL_FRAMEBUFFER, to ? GLuint(to->framebuffer) : 0);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyDepthOnto(const RenderTarget& onto, glm::ivec4 area, glm::ivec4 ontoArea) const
{
    // The scissor test would clip the blit too.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, onto.framebuffer);
    glBlitFramebuffer(area.x, area.y, area.z, area.w, ontoArea.x, ontoArea.y, ontoArea.z, ontoArea.w,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::BindTexture(int unit) const
{
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, color);
}

} // namespace torvask::gl
