// A Texture's copy on the GPU, or the picture that a camera draws in its place.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/RenderTarget.h"

#include <limits>
#include <optional>

namespace torvask {

class GpuTexture : public GpuResource {
public:
    /// Uploads whatever the GPU lacks. No texture reads as white. `finestLevel` is the finest mipmap that this use
    /// reads: a picture from a file that has only ever been drawn small keeps only the mipmaps it needs.
    static void Bind(Texture* texture, int unit, int finestLevel = 0);
    static gl::RenderTarget& TargetFor(Texture& texture, int samples);
    /// A camera's picture has its colour multiplied by its alpha already.
    static bool IsCameraPicture(const Texture& texture);
    /// Call once a frame. While pictures from files take too much memory, drops the one drawn longest ago; a few frames
    /// after a scene change, drops those that the new scene has not drawn, and then returns true.
    static bool Trim();
    /// Puts up the pictures that the interface has asked to have ready.
    static void PrepareRequested();
    /// As Texture::LetGo.
    static void LetGo(Texture& texture);
    /// Call once a frame is drawn: gives back the pictures let go of that it did not draw.
    static void GiveBackLetGo();

    /// Small pictures from files that the interface draws are gathered into one texture, the atlas, so that a draw
    /// call reads one texture where it would read several. Where `texture` lies in the atlas, in its texture
    /// coordinates; empty when it is not for the atlas or the atlas is full.
    static std::optional<Rect> PlaceInAtlas(Texture& texture);
    static Texture& Atlas();
    /// Whether the picture is one that keeps only the mipmaps its uses read: a picture from a file, with mipmaps.
    static bool KeepsOnlyMipmapsRead(const Texture& texture);

private:
    static GpuTexture& Of(Texture& texture);
    static GpuTexture& AtlasOnGpu();
    void Upload(Texture& texture);
    /// For a texture that keeps no pixels: what it has waiting, over a blank picture when the GPU has none yet.
    void UploadPieces(Texture& texture, GLenum layout);

    gl::Name name{gl::Kind::Texture};
    std::unique_ptr<gl::RenderTarget> target;
    /// As last uploaded; empty until then.
    std::optional<TextureSampling> sampling;
    std::int64_t lastDrawn = 0;
    /// Given back at the end of the next frame that does not draw it.
    bool letGo = false;
    /// The finest mipmap that any use has read, and the one that the GPU holds as its largest picture.
    int finestLevel = std::numeric_limits<int>::max();
    int uploadedLevel = 0;
};

} // namespace torvask
