#include "engine/render/gl/GpuTexture.h"

#include <algorithm>

namespace torvask {
namespace {

// Large pictures from files share a budget that holds all of one scene's; small ones are not worth unloading while
// their scene lasts.
constexpr std::size_t largeBytes = 2 << 20;
constexpr std::size_t budgetBytes = 18 << 20;

// A new scene has this many frames to draw the pictures that it shares with the one before, which then loses the
// others.
constexpr std::int64_t settleFrames = 2;

std::int64_t frame = 0;
// Pictures from files that are not resident. Textures from files live as long as the program.
std::vector<Texture*> uploadedFiles;
std::optional<std::int64_t> sceneFirstFrame;

std::size_t BytesOf(const Texture& texture)
{
    return static_cast<std::size_t>(texture.Width() * texture.Height()) * 4;
}

bool IsLarge(const Texture* texture)
{
    return BytesOf(*texture) >= largeBytes;
}

Texture& White()
{
    static const TexturePtr white = [] {
        auto texture = std::make_shared<Texture>(1, 1);
        const std::uint8_t pixel[] = {255, 255, 255, 255};
        texture->Update(0, 0, 1, 1, pixel);
        return texture;
    }();
    return *white;
}

void SetSampling(const TextureSampling& sampling, PixelFormat format)
{
    const GLint filter = sampling.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapFilter = sampling.blendMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? mipmapFilter : filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (format == PixelFormat::Alpha) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
}

} // namespace

GpuTexture& GpuTexture::Of(Texture& texture)
{
    if (!texture.gpu || static_cast<GpuTexture&>(*texture.gpu).name.IsStale())
        texture.gpu = std::make_unique<GpuTexture>();
    return static_cast<GpuTexture&>(*texture.gpu);
}

void GpuTexture::Bind(Texture* texture, int unit)
{
    Texture& source = texture ? *texture : White();
    GpuTexture& gpu = Of(source);
    gpu.lastDrawn = frame;
    if (gpu.target)
        return gpu.target->BindTexture(unit);
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    if (gpu.sampling != source.sampling || source.changedTop < source.changedBottom)
        gpu.Upload(source);
}

void GpuTexture::Upload(Texture& texture)
{
    const bool rgba = texture.format == PixelFormat::Rgba;
    const GLenum layout = rgba ? GL_RGBA : GL_RED;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (!sampling)
        glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, texture.width, texture.height, 0, layout,
                     GL_UNSIGNED_BYTE, texture.file.empty() ? texture.Pixels().data() : texture.Decode().get());
    else if (texture.changedTop < texture.changedBottom)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.changedTop, texture.width,
                        texture.changedBottom - texture.changedTop, layout, GL_UNSIGNED_BYTE,
                        &texture.Pixels()[static_cast<std::size_t>(texture.changedTop) * texture.RowBytes()]);
    texture.changedTop = texture.changedBottom = 0;

    sampling = texture.sampling;
    SetSampling(texture.sampling, texture.format);
    if (texture.sampling.mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);

    const bool unloadable = !texture.file.empty() && !texture.resident;
    if (unloadable && std::ranges::find(uploadedFiles, &texture) == uploadedFiles.end())
        uploadedFiles.push_back(&texture);
}

gl::RenderTarget& GpuTexture::TargetFor(Texture& texture, int samples)
{
    return gl::RenderTarget::Fit(Of(texture).target, {texture.width, texture.height, true, samples});
}

bool GpuTexture::IsCameraPicture(const Texture& texture)
{
    return texture.gpu && static_cast<const GpuTexture&>(*texture.gpu).target;
}

void Texture::SceneChanged()
{
    sceneFirstFrame = frame + 1;
}

void GpuTexture::Trim()
{
    ++frame;
    if (sceneFirstFrame && frame == *sceneFirstFrame + settleFrames) {
        std::erase_if(uploadedFiles, [](Texture* texture) {
            const bool unseen = Of(*texture).lastDrawn < *sceneFirstFrame;
            if (unseen)
                texture->gpu.reset();
            return unseen;
        });
        sceneFirstFrame.reset();
    }
    std::size_t bytes = 0;
    auto oldest = uploadedFiles.end();
    for (auto file = uploadedFiles.begin(); file != uploadedFiles.end(); ++file) {
        if (!IsLarge(*file))
            continue;
        bytes += BytesOf(**file);
        if (oldest == uploadedFiles.end() || Of(**file).lastDrawn < Of(**oldest).lastDrawn)
            oldest = file;
    }
    if (bytes <= budgetBytes)
        return;
    if (Of(**oldest).lastDrawn < frame - 1) {
        (*oldest)->gpu.reset();
        uploadedFiles.erase(oldest);
    }
}

} // namespace torvask
