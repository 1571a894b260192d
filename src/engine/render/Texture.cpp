/*
 * Holds a picture's pixels in main memory, or queues pieces of it when `remake` is set. A file
 * gives only its size at first and is decoded on demand; without `remake`, the first update cuts
 * the picture loose from its file. Each update takes a new revision and records what changed.
 */
#include "engine/render/Texture.h"

#include "engine/content/Content.h"

#include <map>
#include <stb_image.h>

namespace torvask {

namespace {

std::uint64_t NextRevision()
{
    // One count for all textures, so that no two share a revision; the first gets 1.
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

Texture::Texture(int columns, int rows, PixelFormat pixelFormat)
    : width(columns), height(rows), format(pixelFormat), revision(NextRevision())
{
}

TexturePtr Texture::Load(const std::string& path)
{
    // The map holds a share of each texture, so one stays loaded after its last user lets go.
    static std::map<std::string, TexturePtr> loaded;
    if (const auto known = loaded.find(path); known != loaded.end())
        return known->second;

    int columns = 0, rows = 0, channels = 0;
    if (!stbi_info(Content::FullPath(path).c_str(), &columns, &rows, &channels))
        throw ContentError(path + ": is missing, or is no image");
    auto texture = std::make_shared<Texture>(columns, rows);
    texture->file = path;
    // Grey or colour with no alpha, as a JPEG always is.
    texture->opaque = channels == 1 || channels == 3;
    return loaded[path] = texture;
}

std::size_t Texture::RowBytes() const
{
    return static_cast<std::size_t>(width) * PixelBytes();
}

void Texture::Update(int x, int y, int columns, int rows, std::span<const std::uint8_t> source)
{
    const std::size_t length = static_cast<std::size_t>(columns) * PixelBytes();
    if (std::min({x, y, columns, rows}) < 0 || x + columns > width || y + rows > height ||
        source.size() < length * static_cast<std::size_t>(rows))
        throw std::out_of_range("the rectangle does not fit the texture");
    revision = NextRevision();
    if (remake) {
        waiting.push_back({x, y, columns, rows});
        waitingPixels.insert(waitingPixels.end(), source.begin(),
                             source.begin() + static_cast<std::ptrdiff_t>(length * static_cast<std::size_t>(rows)));
        return;
    }
    // The file must be decoded before its name is cleared, or the pixels outside the rectangle
    // would be lost.
    Pixels();
    file.clear();
    opaque = false;
    for (std::size_t row = 0; row < static_cast<std::size_t>(rows); ++row)
        std::ranges::copy(source.subspan(row * length, length), pixels.data() +
                                                                    static_cast<std::size_t>(x) * PixelBytes() +
                                                                    (static_cast<std::size_t>(y) + row) * RowBytes());
    // An empty range means that no rows are waiting. Otherwise the range grows to span both: rows
    // 10 to 20 and an update of 5 rows at 30 give 10 to 35, the rows between included.
    const bool clean = changedTop >= changedBottom;
    changedTop = clean ? y : std::min(changedTop, y);
    changedBottom = clean ? y + rows : std::max(changedBottom, y + rows);
}

std::unique_ptr<std::uint8_t, void (*)(void*)> Texture::Decode() const
{
    int columns = 0, rows = 0, channels = 0;
    std::unique_ptr<std::uint8_t, void (*)(void*)> decoded(
        stbi_load(Content::FullPath(file).c_str(), &columns, &rows, &channels, 4), stbi_image_free);
    // Pixels() copies as many bytes as the size read by Load() calls for, so a file whose size has
    // changed since must not pass.
    if (!decoded || columns != width || rows != height)
        throw ContentError(file + ": cannot be decoded");
    return decoded;
}

std::span<const std::uint8_t> Texture::Pixels()
{
    if (pixels.empty()) {
        pixels.resize(RowBytes() * static_cast<std::size_t>(height));
        if (!file.empty())
            std::copy_n(Decode().get(), pixels.size(), pixels.data());
    }
    return pixels;
}

} // namespace torvask
