#include "engine/render/gl/GpuTexture.h"

#include "engine/render/gl/CanvasPass.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

namespace torvask {
namespace {

// Large pictures from files share a budget that holds all of one scene's; small ones are not worth unloading while
// their scene lasts.
constexpr std::size_t largeBytes = 2 << 20;
constexpr std::size_t wholeOnceGrownBytes = 1 << 20;
constexpr std::size_t budgetBytes = 18 << 20;

// A new scene has this many frames to draw the pictures that it shares with the one before, which then loses the
// others.
constexpr std::int64_t settleFrames = 2;

std::int64_t frame = 0;

// The atlas: a square of shelves. Each picture keeps a border of copies of its edge pixels, wide enough for the
// mipmaps that an icon drawn at a third of its size reads, and starts on a multiple of the alignment.
constexpr int atlasSide = 1024;
constexpr int atlasLargest = 256;
constexpr int atlasBorder = 4;
constexpr int atlasAlignment = 8;

struct Shelf {
    int top = 0;
    int height = 0;
    int filled = 0;
};

struct AtlasPlan {
    std::vector<Shelf> shelves;
    std::unordered_map<const Texture*, Rect> places;
    bool full = false;
    bool mipmapsStale = false;
};

AtlasPlan atlasPlan;

int Aligned(int length)
{
    return (length + atlasAlignment - 1) / atlasAlignment * atlasAlignment;
}

/// The top left corner of a free cell, if one is left.
std::optional<glm::ivec2> FindCell(AtlasPlan& plan, glm::ivec2 cell)
{
    for (Shelf& shelf : plan.shelves) {
        if (cell.y <= shelf.height && cell.y * 4 >= shelf.height * 3 && shelf.filled + cell.x <= atlasSide) {
            shelf.filled += cell.x;
            return glm::ivec2(shelf.filled - cell.x, shelf.top);
        }
    }
    const int top = plan.shelves.empty() ? 0 : plan.shelves.back().top + plan.shelves.back().height;
    if (top + cell.y > atlasSide)
        return std::nullopt;
    plan.shelves.push_back({top, cell.y, cell.x});
    return glm::ivec2(0, top);
}

/// The picture with its border, rows top first.
std::vector<std::uint8_t> Bordered(const std::uint8_t* pixels, int width, int height)
{
    const int outerWidth = width + 2 * atlasBorder;
    const int outerHeight = height + 2 * atlasBorder;
    std::vector<std::uint8_t> bordered(static_cast<std::size_t>(outerWidth * outerHeight) * 4);
    for (int y = 0; y < outerHeight; ++y) {
        const int fromY = std::clamp(y - atlasBorder, 0, height - 1);
        for (int x = 0; x < outerWidth; ++x) {
            const int fromX = std::clamp(x - atlasBorder, 0, width - 1);
            std::copy_n(pixels + static_cast<std::size_t>(fromY * width + fromX) * 4, 4,
                        bordered.data() + static_cast<std::size_t>(y * outerWidth + x) * 4);
        }
    }
    return bordered;
}
struct InterfacePicture {
    TexturePtr texture;
    bool inAtlas;
    float texelsPerPixel;
};
std::vector<InterfacePicture> interfacePictures;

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

/// The finest mipmap worth keeping for a picture of that size of which `finest` is the finest ever read.
int LevelToKeep(int width, int height, int finest)
{
    int level = 0;
    while (level < finest && (width >> (level + 1)) >= 1 && (height >> (level + 1)) >= 1)
        ++level;
    return level;
}

struct Shrunk {
    glm::ivec2 size;
    /// Empty when the picture is kept whole.
    std::vector<std::uint8_t> pixels;
};

/// Halves an RGBA picture `times` times, each pixel the mean of the two by two it covers, as mipmaps are made.
Shrunk Shrink(const std::uint8_t* whole, glm::ivec2 size, int times)
{
    Shrunk shrunk{size, {}};
    std::vector<std::uint8_t> from;
    for (int step = 0; step < times; ++step) {
        const std::uint8_t* source = step == 0 ? whole : from.data();
        const glm::ivec2 half = glm::max(shrunk.size / 2, 1);
        std::vector<std::uint8_t> to(static_cast<std::size_t>(half.x * half.y) * 4);
        for (int y = 0; y < half.y; ++y) {
            for (int x = 0; x < half.x; ++x) {
                for (int channel = 0; channel < 4; ++channel) {
                    int sum = 0;
                    for (const auto& [dx, dy] : {std::pair(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
                        const int sx = std::min(2 * x + dx, shrunk.size.x - 1);
                        const int sy = std::min(2 * y + dy, shrunk.size.y - 1);
                        sum += source[static_cast<std::size_t>(sy * shrunk.size.x + sx) * 4 + channel];
                    }
                    to[static_cast<std::size_t>(y * half.x + x) * 4 + channel] =
                        static_cast<std::uint8_t>((sum + 2) / 4);
                }
            }
        }
        from = std::move(to);
        shrunk.size = half;
    }
    shrunk.pixels = std::move(from);
    return shrunk;
}

/// A picture at 16 bits a pixel: half the memory. Each pixel is nudged by its place in a 4 by 4 pattern before its
/// bits are cut, so that smooth gradients keep no bands.
struct SixteenBits {
    GLenum format = GL_RGB565;
    GLenum layout = GL_RGB;
    GLenum type = GL_UNSIGNED_SHORT_5_6_5;
    std::vector<std::uint16_t> pixels;
};

/// For each place in the 4 by 4 pattern and each 8-bit value: the value on a scale of 16, 32 and 64 levels, rounded
/// up where the pattern's threshold is passed. Looked up, not worked out, for a large picture has millions of pixels.
struct DitherTables {
    std::array<std::array<std::array<std::uint8_t, 256>, 16>, 3> levels{};

    DitherTables()
    {
        static constexpr int pattern[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
        static constexpr int steps[3] = {15, 31, 63};
        for (std::size_t scale = 0; scale < 3; ++scale)
            for (std::size_t place = 0; place < 16; ++place)
                for (int value = 0; value < 256; ++value)
                    levels[scale][place][static_cast<std::size_t>(value)] = static_cast<std::uint8_t>(
                        (value * steps[scale] * 16 + (2 * pattern[place] + 1) * 255 / 2) / (255 * 16));
    }
};

/// An opaque picture in five bits of red and blue and six of green, which the eye cannot tell from eight; one with
/// transparency in four bits a channel where the texture allows it, and otherwise none (it keeps all its bits).
std::optional<SixteenBits> Packed(const std::uint8_t* rgba, glm::ivec2 size, bool fourBits)
{
    const std::size_t count = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    bool opaque = true;
    for (std::size_t pixel = 0; pixel < count && opaque; ++pixel)
        opaque = rgba[pixel * 4 + 3] == 255;
    if (!opaque && !fourBits)
        return std::nullopt;
    static const DitherTables tables;
    const auto& [four, five, six] = tables.levels;
    SixteenBits packed;
    if (!opaque)
        packed = {.format = GL_RGBA4, .layout = GL_RGBA, .type = GL_UNSIGNED_SHORT_4_4_4_4};
    packed.pixels.resize(count);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            const std::size_t pixel = static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + x;
            const std::uint8_t* from = rgba + pixel * 4;
            const std::size_t place = static_cast<std::size_t>((y & 3) * 4 + (x & 3));
            packed.pixels[pixel] = static_cast<std::uint16_t>(
                opaque ? five[place][from[0]] << 11 | six[place][from[1]] << 5 | five[place][from[2]]
                       : four[place][from[0]] << 12 | four[place][from[1]] << 8 | four[place][from[2]] << 4 |
                             four[place][from[3]]);
        }
    return packed;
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

void GpuTexture::Bind(Texture* texture, int unit, int finestLevel)
{
    Texture& source = texture ? *texture : White();
    GpuTexture& gpu = &source == &Atlas() ? AtlasOnGpu() : Of(source);
    gpu.finestLevel = std::min(gpu.finestLevel, std::max(finestLevel, 0));
    // Drawn larger than ever before, or changed in memory after a smaller copy went up: it is uploaded again. A small
    // picture goes up whole then, for one that grows as it appears would be decoded again in each frame of its growth.
    if (gpu.sampling && (gpu.finestLevel < gpu.uploadedLevel || (gpu.uploadedLevel > 0 && source.file.empty()))) {
        gpu.sampling.reset();
        if (BytesOf(source) <= wholeOnceGrownBytes)
            gpu.finestLevel = 0;
    }
    gpu.lastDrawn = frame;
    gpu.letGo = false;
    if (gpu.target)
        return gpu.target->BindTexture(unit);
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    if (&source == &Atlas()) {
        if (std::exchange(atlasPlan.mipmapsStale, false))
            glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    if (gpu.sampling != source.sampling || source.changedTop < source.changedBottom || !source.waiting.empty())
        gpu.Upload(source);
}

void GpuTexture::UploadPieces(Texture& texture, GLenum layout)
{
    if (!sampling) {
        const std::vector<std::uint8_t> blank(texture.RowBytes() * static_cast<std::size_t>(texture.height));
        glTexImage2D(GL_TEXTURE_2D, 0, layout == GL_RGBA ? GL_RGBA8 : GL_R8, texture.width, texture.height, 0, layout,
                     GL_UNSIGNED_BYTE, blank.data());
        // A new context has none of the pieces that earlier ones took.
        if (std::exchange(texture.everUploaded, true)) {
            texture.waiting.clear();
            texture.waitingPixels.clear();
            texture.remake(texture);
        }
    }
    const std::uint8_t* pixels = texture.waitingPixels.data();
    for (const Texture::Piece& piece : texture.waiting) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, piece.x, piece.y, piece.columns, piece.rows, layout, GL_UNSIGNED_BYTE,
                        pixels);
        pixels += static_cast<std::size_t>(piece.columns * piece.rows) * texture.PixelBytes();
    }
    texture.waiting = std::vector<Texture::Piece>();
    texture.waitingPixels = std::vector<std::uint8_t>();
}

void GpuTexture::Upload(Texture& texture)
{
    const bool rgba = texture.format == PixelFormat::Rgba;
    const GLenum layout = rgba ? GL_RGBA : GL_RED;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (texture.remake) {
        uploadedLevel = 0;
        UploadPieces(texture, layout);
    } else if (!sampling && texture.file.empty()) {
        uploadedLevel = 0;
        glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, texture.width, texture.height, 0, layout,
                     GL_UNSIGNED_BYTE, texture.Pixels().data());
    } else if (!sampling) {
        uploadedLevel = KeepsOnlyMipmapsRead(texture) ? LevelToKeep(texture.width, texture.height, finestLevel) : 0;
        const auto decoded = texture.Decode();
        const Shrunk picture = Shrink(decoded.get(), {texture.width, texture.height}, uploadedLevel);
        const std::uint8_t* pixels = picture.pixels.empty() ? decoded.get() : picture.pixels.data();
        if (const auto packed =
                rgba && !texture.eightBits ? Packed(pixels, picture.size, texture.fourBits) : std::nullopt)
            glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(packed->format), picture.size.x, picture.size.y, 0,
                         packed->layout, packed->type, packed->pixels.data());
        else
            glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, picture.size.x, picture.size.y, 0, layout,
                         GL_UNSIGNED_BYTE, pixels);
    } else if (texture.changedTop < texture.changedBottom)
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
    // A new scene packs the atlas again from the start, once the old one has filled it.
    if (atlasPlan.full)
        atlasPlan = {};
}

void Texture::PrepareForInterface(std::shared_ptr<Texture> texture, bool inAtlas, float texelsPerPixel)
{
    if (texture)
        interfacePictures.push_back({std::move(texture), inAtlas, texelsPerPixel});
}

void Texture::LetGo(Texture& texture)
{
    GpuTexture::LetGo(texture);
}

void GpuTexture::LetGo(Texture& texture)
{
    if (texture.gpu)
        static_cast<GpuTexture&>(*texture.gpu).letGo = true;
}

void GpuTexture::GiveBackLetGo()
{
    std::erase_if(uploadedFiles, [](Texture* texture) {
        const GpuTexture& gpu = Of(*texture);
        const bool undrawn = gpu.letGo && gpu.lastDrawn < frame;
        if (undrawn)
            texture->gpu.reset();
        return undrawn;
    });
}

void GpuTexture::PrepareRequested()
{
    for (const auto& [texture, inAtlas, texelsPerPixel] : interfacePictures)
        if (!(inAtlas && PlaceInAtlas(*texture)))
            Bind(texture.get(), 0, gl::CanvasPass::FinestLevelAt(texelsPerPixel));
    interfacePictures.clear();
}

bool GpuTexture::KeepsOnlyMipmapsRead(const Texture& texture)
{
    return !texture.file.empty() && texture.sampling.mipmaps && texture.format == PixelFormat::Rgba;
}

Texture& GpuTexture::Atlas()
{
    static Texture atlas = [] {
        Texture texture(atlasSide, atlasSide);
        texture.sampling = {.mipmaps = true, .blendMipmaps = false};
        texture.resident = true;
        return texture;
    }();
    return atlas;
}

// The atlas lives on the GPU alone: pictures go straight there, and a new context starts it empty.
GpuTexture& GpuTexture::AtlasOnGpu()
{
    Texture& atlas = Atlas();
    GpuTexture& gpu = Of(atlas);
    if (!gpu.sampling) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, gpu.name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlasSide, atlasSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(atlas.sampling, atlas.format);
        gpu.sampling = atlas.sampling;
        atlasPlan = {.mipmapsStale = true};
    }
    return gpu;
}

std::optional<Rect> GpuTexture::PlaceInAtlas(Texture& texture)
{
    const GpuTexture& gpu = AtlasOnGpu();
    const Texture& atlas = Atlas();
    const bool suits = !texture.file.empty() && texture.format == PixelFormat::Rgba &&
                       texture.sampling == atlas.sampling && texture.width <= atlasLargest &&
                       texture.height <= atlasLargest;
    if (!suits)
        return std::nullopt;
    if (const auto known = atlasPlan.places.find(&texture); known != atlasPlan.places.end())
        return known->second;
    if (atlasPlan.full)
        return std::nullopt;
    const glm::ivec2 size(texture.width, texture.height);
    const glm::ivec2 outer = size + 2 * atlasBorder;
    const std::optional<glm::ivec2> cell = FindCell(atlasPlan, {Aligned(outer.x), Aligned(outer.y)});
    if (!cell) {
        atlasPlan.full = true;
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bordered = Bordered(texture.Decode().get(), size.x, size.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gpu.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, cell->x, cell->y, outer.x, outer.y, GL_RGBA, GL_UNSIGNED_BYTE, bordered.data());
    atlasPlan.mipmapsStale = true;
    const Rect place{Vec2(*cell + atlasBorder) / float(atlasSide), Vec2(size) / float(atlasSide)};
    return atlasPlan.places[&texture] = place;
}

bool GpuTexture::Trim()
{
    ++frame;
    const bool settled = sceneFirstFrame && frame == *sceneFirstFrame + settleFrames;
    if (settled) {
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
    if (bytes > budgetBytes && Of(**oldest).lastDrawn < frame - 1) {
        (*oldest)->gpu.reset();
        uploadedFiles.erase(oldest);
    }
    return settled;
}

} // namespace torvask
