// A picture that materials and the interface draw with. It needs no graphics context: the renderer uploads it
// when it is first drawn, and again after it changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace torvask {

/// `Alpha` is one byte a pixel, drawn as white with that alpha (glyphs). `Rgba` has straight alpha.
enum class PixelFormat { Rgba, Alpha };

struct TextureSampling {
    bool repeat = false;
    bool mipmaps = false;
    bool smooth = true;
    /// Reads two mipmaps and not one: smoother, and in software half as dear again.
    bool blendMipmaps = true;

    bool operator==(const TextureSampling&) const = default;
};

/// What the renderer keeps for a texture or mesh; freed with its owner.
struct GpuResource {
    virtual ~GpuResource() = default;
};

class Texture {
public:
    /// A blank (transparent) picture.
    Texture(int columns, int rows, PixelFormat pixelFormat = PixelFormat::Rgba);

    /// The PNG or JPEG at `path` under the content folder ("images/ui/coin.png"), shared between callers. Only its
    /// size is read now; it is decoded when first drawn. Throws when the file is missing or no image.
    static std::shared_ptr<Texture> Load(const std::string& path);

    int Width() const { return width; }
    int Height() const { return height; }
    PixelFormat Format() const { return format; }
    /// Whether every pixel has full alpha, as in a file without an alpha channel. Unknown for any other, so false.
    bool Opaque() const { return opaque; }

    /// Replaces a rectangle with tightly packed rows, top row first.
    void Update(int x, int y, int columns, int rows, std::span<const std::uint8_t> source);
    /// Whether its pixels take main memory, those of updates that the GPU has not taken yet included.
    bool HoldsPixels() const { return !pixels.empty() || !waiting.empty(); }

    /// All rows, top row first.
    std::span<const std::uint8_t> Pixels();
    /// Unique to this texture's pixels as they stand: a new texture and each update take a new one.
    std::uint64_t Revision() const { return revision; }
    /// Whether the renderer holds a copy of it.
    bool OnGpu() const { return gpu != nullptr; }

    /// Call when a new scene is built: the large pictures from files that it does not draw in its first frames are
    /// then unloaded, so that the scene left behind keeps no memory.
    static void SceneChanged();
    /// The interface is to show it: the next frame drawn puts it in the interface's atlas where `inAtlas` allows and
    /// it fits, or else uploads the mipmaps that the interface reads where a pixel spans `texelsPerPixel` of it, so
    /// that showing it later uploads nothing, even when it grows into sight from a speck.
    static void PrepareForInterface(std::shared_ptr<Texture> texture, bool inAtlas, float texelsPerPixel);
    /// It is not to be drawn for a while, as a cover's picture once the cover has faded: the first frame drawn without
    /// it gives its copy on the GPU back, which it would otherwise keep until the scene changes.
    static void LetGo(Texture& texture);

    TextureSampling sampling;
    /// Stays on the GPU once it is there, however long ago it was drawn.
    bool resident = false;
    /// A picture from a file goes to the GPU at 16 bits a pixel where nobody could tell: always when it is opaque, and
    /// with transparency too (four bits a channel, dithered) when this is set, for a busy picture such as an atlas of
    /// facades and signs.
    bool fourBits = false;
    /// Keeps all eight bits a channel even when opaque: for a picture that soft glows read over much of the window,
    /// where this renderer spends more unpacking a 16-bit texel at every pixel than the memory saved is worth.
    bool eightBits = false;
    /// Set for a picture that is drawn into piece by piece and never read, as a page of glyphs: it then keeps no
    /// pixels of its own. Each update waits only until the GPU has it, and the pieces start blank; a new graphics
    /// context (a new renderer) calls this to update every piece again.
    std::function<void(Texture&)> remake;

private:
    friend class GpuTexture;

    std::size_t PixelBytes() const { return format == PixelFormat::Rgba ? 4 : 1; }
    std::size_t RowBytes() const;
    /// The file's pixels, which the texture does not keep.
    std::unique_ptr<std::uint8_t, void (*)(void*)> Decode() const;

    int width;
    int height;
    PixelFormat format;
    std::string file;
    bool opaque = false;
    std::vector<std::uint8_t> pixels;
    // The rows that the GPU has not seen yet.
    int changedTop = 0;
    int changedBottom = 0;
    /// With `remake`, what the GPU has not seen yet, each update's pixels after the last's.
    struct Piece {
        int x, y, columns, rows;
    };
    std::vector<Piece> waiting;
    std::vector<std::uint8_t> waitingPixels;
    bool everUploaded = false;
    std::uint64_t revision;
    std::unique_ptr<GpuResource> gpu;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace torvask
