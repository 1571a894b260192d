#include "engine/render/gl/CanvasPass.h"

#include "engine/render/gl/GpuTexture.h"

#include <bit>
#include <fmt/core.h>
#include <limits>
#include <tuple>

namespace torvask::gl {
namespace {

/// The interface shader's lean toward the larger mipmap, which keeps small icons crisp.
constexpr float mipmapLean = -0.4f;

// A call with several textures reads all of them for every pixel, so only small shapes share one. In screens.
constexpr float largestSharedArea = 0.03f;
constexpr std::uint8_t yes = 255;

float AreaOf(const Canvas& canvas, std::span<const std::uint32_t> indices)
{
    float doubled = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const CanvasVertex& a = canvas.vertices[indices[i]];
        const CanvasVertex& b = canvas.vertices[indices[i + 1]];
        const CanvasVertex& c = canvas.vertices[indices[i + 2]];
        doubled += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    }
    return doubled / (2 * canvas.width * canvas.height);
}

Rect BoundsOf(const Canvas& canvas, std::span<const std::uint32_t> indices)
{
    Vec2 low(canvas.width, canvas.height), high;
    for (const std::uint32_t index : indices) {
        const Vec2 point(canvas.vertices[index].x, canvas.vertices[index].y);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

/// The finest mipmap that the shape's triangles read from a picture of that size, as the interface's shader picks
/// them: the level nearest to how many texels a pixel spans, after the shader's lean to the larger one, and a
/// little finer still for the renderer's own rounding.
int FinestLevel(const Canvas& canvas, std::span<const std::uint32_t> indices, Vec2 pixelsPerUnit, Vec2 texels)
{
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const CanvasVertex& a = canvas.vertices[indices[i]];
        const CanvasVertex& b = canvas.vertices[indices[i + 1]];
        const CanvasVertex& c = canvas.vertices[indices[i + 2]];
        const glm::mat2 onScreen(Vec2(b.x - a.x, b.y - a.y) * pixelsPerUnit,
                                 Vec2(c.x - a.x, c.y - a.y) * pixelsPerUnit);
        const glm::mat2 inPicture(Vec2(b.u - a.u, b.v - a.v) * texels, Vec2(c.u - a.u, c.v - a.v) * texels);
        if (std::abs(glm::determinant(onScreen)) < 1e-3f)
            continue;
        const glm::mat2 perPixel = inPicture * glm::inverse(onScreen);
        least = std::min(least, std::max(glm::length(perPixel[0]), glm::length(perPixel[1])));
    }
    return CanvasPass::FinestLevelAt(least);
}

/// Whether the shape reads only inside its picture, and not the copies of it that a repeating texture reads.
bool WithinPicture(const Canvas& canvas, std::span<const std::uint32_t> indices)
{
    // A corner that rounding puts a hair outside, as on a dial's edge, reads the border that the atlas keeps.
    constexpr float hair = 1e-4f;
    return std::ranges::all_of(indices, [&](std::uint32_t index) {
        const CanvasVertex& corner = canvas.vertices[index];
        return corner.u >= -hair && corner.u <= 1 + hair && corner.v >= -hair && corner.v <= 1 + hair;
    });
}

/// In window pixels from the top left.
Rect ClipInPixels(const CanvasClip& clip, Vec2 size, glm::ivec2 pixels)
{
    const auto toPixels = [&](float x, float y) {
        return glm::round(glm::clamp(Vec2(x, y), Vec2(), size) / size * Vec2(pixels));
    };
    const Vec2 low = toPixels(clip.left, clip.top);
    return {low, glm::max(toPixels(clip.right, clip.bottom), low) - low};
}

/// `region` is in window pixels from the top left, and whole.
void Scissor(const Rect& region, glm::ivec2 pixels)
{
    const glm::ivec2 low(region.position);
    const glm::ivec2 size(glm::max(region.size, Vec2()));
    glScissor(low.x, pixels.y - low.y - size.y, size.x, size.y);
}

/// The smallest whole rectangle around both.
Rect Union(const Rect& a, const Rect& b)
{
    if (a.Empty())
        return b;
    if (b.Empty())
        return a;
    const Vec2 low = glm::min(a.position, b.position);
    return {low, glm::max(a.Max(), b.Max()) - low};
}

float AreaOf(const Rect& rect)
{
    return rect.size.x * rect.size.y;
}

/// Whether one of the run's quads covers the whole canvas with full alpha, as a backdrop does.
bool CoversCanvas(const Canvas& canvas, const Canvas::Run& run)
{
    const CanvasBrush& brush = run.brush;
    const Texture* texture = brush.texture;
    const CanvasClip& clip = brush.clip;
    if (brush.blend != CanvasBlend::Alpha ||
        (texture && (!texture->Opaque() || GpuTexture::IsCameraPicture(*texture))) || clip.left > 0 || clip.top > 0 ||
        clip.right < canvas.width || clip.bottom < canvas.height)
        return false;
    const auto indices = std::span(canvas.indices).subspan(run.firstIndex, run.indexCount);
    // Two triangles a, b, c and a, c, d, as a fan makes them, with a and c at opposite corners of an upright rectangle.
    for (std::size_t i = 0; i + 5 < indices.size(); i += 3) {
        if (indices[i + 3] != indices[i] || indices[i + 4] != indices[i + 2])
            continue;
        const std::array<const CanvasVertex*, 4> corners{&canvas.vertices[indices[i]], &canvas.vertices[indices[i + 1]],
                                                         &canvas.vertices[indices[i + 2]],
                                                         &canvas.vertices[indices[i + 5]]};
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (const CanvasVertex* corner : corners) {
            low = glm::min(low, Vec2(corner->x, corner->y));
            high = glm::max(high, Vec2(corner->x, corner->y));
        }
        const auto atCorner = [&](const CanvasVertex* corner) {
            return (corner->x == low.x || corner->x == high.x) && (corner->y == low.y || corner->y == high.y) &&
                   corner->a == 255;
        };
        const auto opposite = [](const CanvasVertex* a, const CanvasVertex* b) { return a->x != b->x && a->y != b->y; };
        if (std::ranges::all_of(corners, atCorner) && opposite(corners[0], corners[2]) &&
            opposite(corners[1], corners[3]) && low.x <= 0 && low.y <= 0 && high.x >= canvas.width &&
            high.y >= canvas.height)
            return true;
    }
    return false;
}

} // namespace

std::size_t CanvasPass::Call::SlotOf(const Texture* texture) const
{
    return static_cast<std::size_t>(std::find(textures.data(), textures.data() + textureCount, texture) -
                                    textures.data());
}

bool CanvasPass::Call::Takes(const CanvasBrush& brush, float addedArea) const
{
    const std::size_t needed = textureCount + (brush.texture && SlotOf(brush.texture) == textureCount);
    return brush.clip == clip && needed <= slotCount && (needed <= 1 || area + addedArea <= largestSharedArea);
}

CanvasPass::Programs::Programs()
    : picture("screen.vert", "interface.frag", fmt::format("#define PLACES {}\n#define SETTINGS\n", mostPlaces))
{
    for (std::size_t slots = 0; slots < shapes.size(); ++slots)
        shapes[slots].emplace("canvas.vert", "canvas.frag",
                              fmt::format("#define SLOTS {}\n#define LEAN {}\n", slots, mipmapLean));
}

int CanvasPass::FinestLevelAt(float texelsPerPixel)
{
    constexpr float margin = 0.25f;
    const float finest = std::log2(std::max(texelsPerPixel, 1e-6f)) + mipmapLean - margin;
    return finest <= 0.5f ? 0 : static_cast<int>(std::ceil(finest + 0.5f)) - 1;
}

CanvasPass::CanvasPass(Programs& programs, bool beneath)
    : beneath(beneath), step(beneath ? beneathStep : 1), programs(programs)
{
    // As much room as the canvas has.
    constexpr std::size_t runs = Canvas::roomForRuns, corners = Canvas::roomForCorners;
    for (std::vector<RunKey>* list : {&keys, &previousKeys})
        list->reserve(runs);
    placed.reserve(runs);
    calls.reserve(runs / 8);
    vertices.reserve(corners);
    orderedIndices.reserve(corners * 3 / 2);
    regions.reserve(regionsGathered);
    used.reserve(regionsGathered);
}

void CanvasPass::Update(const Canvas& canvas, glm::ivec2 windowPixels)
{
    regions.clear();
    // A pass that has never had a shape to draw keeps no picture.
    if (!picture &&
        std::ranges::none_of(canvas.runs, [&](const Canvas::Run& run) { return run.brush.beneath == beneath; }))
        return;
    const glm::ivec2 pixels = (windowPixels + step - 1) / step;
    const bool fresh = !picture || picture->shape.width != pixels.x || picture->shape.height != pixels.y ||
                       canvasSize != Vec2(canvas.width, canvas.height);
    RenderTarget::Fit(picture, {pixels.x, pixels.y});
    canvasSize = {canvas.width, canvas.height};
    windowSize = windowPixels;
    pixelsPerUnit = Vec2(pixels) / canvasSize;
    std::swap(keys, previousKeys);
    KeyRuns(canvas);
    if (fresh)
        regions.push_back({{}, Vec2(pixels)});
    else
        FindChanges();
    if (!regions.empty())
        FindPlaces(canvas);
}

void CanvasPass::DrawChanges(const Canvas& canvas)
{
    if (regions.empty())
        return;
    const glm::ivec2 pixels(picture->shape.width, picture->shape.height);
    picture->Begin();
    vertices.resize(canvas.vertices.size());
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& region : regions)
        Redraw(canvas, pixels, region);
    regions.clear();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

const RenderTarget* CanvasPass::Picture() const
{
    return covered.Empty() ? nullptr : picture.get();
}

float CanvasPass::LaidShare() const
{
    if (!Picture())
        return 0;
    float area = 0;
    for (const Rect& place : used)
        area += AreaOf(place);
    return area / AreaOf({{}, Vec2(picture->shape.width, picture->shape.height)});
}

void CanvasPass::FindPlaces(const Canvas& canvas)
{
    // What no shape reaches is clear, and need not be laid over the window. A run's own rectangle would not do: one
    // brush may draw shapes all over it.
    const glm::ivec2 size(picture->shape.width, picture->shape.height);
    const glm::ivec2 grid = (size + placeTile - 1) / placeTile;
    reached.assign(static_cast<std::size_t>(grid.x * grid.y), 0);
    const auto squares = [](const Rect& pixels) {
        return std::pair(glm::ivec2(pixels.position) / placeTile,
                         (glm::ivec2(glm::ceil(pixels.Max())) - 1) / placeTile);
    };
    const auto reach = [&](const Rect& pixels) {
        const auto [first, last] = squares(pixels);
        for (int y = first.y; y <= last.y; ++y)
            std::fill_n(reached.begin() + y * grid.x + first.x, last.x - first.x + 1, 1);
    };
    // A run within a few squares reaches them all; only a wider one is looked at shape by shape.
    constexpr int fewSquares = 4;
    for (std::size_t run = 0; run < canvas.runs.size(); ++run) {
        const Rect& touched = keys[run].pixels;
        if (touched.Empty())
            continue;
        const auto [first, last] = squares(touched);
        if ((last.x - first.x + 1) * (last.y - first.y + 1) <= fewSquares) {
            reach(touched);
            continue;
        }
        const auto indices =
            std::span(canvas.indices).subspan(canvas.runs[run].firstIndex, canvas.runs[run].indexCount);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Rect bounds = BoundsOf(canvas, indices.subspan(i, 3));
            const Vec2 low = glm::floor(bounds.position * pixelsPerUnit) - 1.0f;
            const Vec2 high = glm::ceil(bounds.Max() * pixelsPerUnit) + 1.0f;
            const Rect pixels = Rect{low, high - low}.Intersect(touched);
            if (!pixels.Empty())
                reach(pixels);
        }
    }
    // Each row's stretches of reached squares; those that line up join first as the list is merged down.
    used.clear();
    const Rect whole{{}, Vec2(size)};
    for (int y = 0; y < grid.y; ++y)
        for (int x = 0; x < grid.x;) {
            if (!reached[static_cast<std::size_t>(y * grid.x + x)]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < grid.x && reached[static_cast<std::size_t>(y * grid.x + x)])
                ++x;
            const Rect stretch{Vec2(start, y) * float(placeTile), Vec2(x - start, 1) * float(placeTile)};
            AddRegion(used, stretch.Intersect(whole), regionsGathered / 2, mostPlaces);
        }
    MergeRegions(used, mostPlaces);
}

void CanvasPass::DrawPicture(float share)
{
    if (!Picture())
        return;
    PictureProgram(share);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawPlaces(used);
    glDisable(GL_BLEND);
}

void CanvasPass::DrawPictureOverBlack()
{
    if (!Picture()) {
        glClearColor(0, 0, 0, 1);
        return glClear(GL_COLOR_BUFFER_BIT);
    }
    // What the picture leaves clear is black already, so it is neither blended nor cleared under.
    PictureProgram(1);
    const Rect whole{{}, Vec2(picture->shape.width, picture->shape.height)};
    DrawPlaces(std::span(&whole, 1));
}

void CanvasPass::DrawPlaces(std::span<const Rect> places)
{
    // The places are the picture's own; the shader takes them as shares of the window, from its lowest corner.
    std::array<glm::vec4, mostPlaces> shares{};
    const Vec2 scale = static_cast<float>(step) / Vec2(windowSize);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Vec2 low = places[i].position * scale, high = places[i].Max() * scale;
        shares[i] = {low.x, 1 - high.y, high.x, 1 - low.y};
    }
    programs.picture.Set("places", shares);
    glBindVertexArray(0);
    const auto corners = static_cast<GLsizei>(places.size() * 6);
    Profiled(drawLabel, [&] { glDrawArrays(GL_TRIANGLES, 0, corners); });
    ++frameStats.drawCalls;
    frameStats.triangles += static_cast<int>(places.size() * 2);
}

void CanvasPass::PictureProgram(float share)
{
    programs.picture.Use();
    programs.picture.Set("settings", Vec4(share, 1.0f / static_cast<float>(step), 0, 0));
    LabelDraws("interface", "picture");
    picture->BindTexture(mainUnit);
}

void CanvasPass::KeyRuns(const Canvas& canvas)
{
    // A camera's picture is drawn anew each frame, so the runs that show one always count as changed.
    ++frame;
    keys.clear();
    covered = {};
    hidesAll = false;
    const Rect window{{}, canvasSize * pixelsPerUnit};
    for (const Canvas::Run& run : canvas.runs) {
        if (run.brush.beneath != beneath) {
            keys.emplace_back();
            continue;
        }
        const auto indices = std::span(canvas.indices).subspan(run.firstIndex, run.indexCount);
        std::uint64_t hash = 0xcbf29ce484222325ULL;
        if (const Texture* texture = run.brush.texture) {
            Mix(hash, GpuTexture::IsCameraPicture(*texture) ? ~frame : texture->Revision());
            const TextureSampling& sampling = texture->sampling;
            Mix(hash, sampling.repeat | sampling.mipmaps << 1 | sampling.smooth << 2 | sampling.blendMipmaps << 3);
        }
        const CanvasClip& clip = run.brush.clip;
        for (const float edge : {clip.left, clip.top, clip.right, clip.bottom})
            Mix(hash, std::bit_cast<std::uint32_t>(edge));
        Mix(hash, static_cast<std::uint64_t>(run.brush.blend));
        for (const std::uint32_t index : indices) {
            const auto words = std::bit_cast<std::array<std::uint32_t, 5>>(canvas.vertices[index]);
            Mix(hash, words[0] | std::uint64_t(words[1]) << 32);
            Mix(hash, words[2] | std::uint64_t(words[3]) << 32);
            Mix(hash, words[4]);
        }
        // A pixel more all round, for the edges that the rasteriser rounds outward.
        const Rect bounds = BoundsOf(canvas, indices);
        const Vec2 low = glm::floor(bounds.position * pixelsPerUnit) - 1.0f;
        const Vec2 high = glm::ceil(bounds.Max() * pixelsPerUnit) + 1.0f;
        const Rect touched =
            Rect{low, high - low}.Intersect(ClipInPixels(clip, canvasSize, glm::ivec2(window.size))).Intersect(window);
        if (!beneath && CoversCanvas(canvas, run)) {
            // What lies under a backdrop is neither drawn nor redrawn when it changes: a menu under a screen that
            // covers it all still animates its badges.
            std::ranges::fill(keys, RunKey{});
            hidesAll = true;
        }
        keys.push_back({hash, touched.Empty() ? Rect{} : touched});
        covered = Union(covered, keys.back().pixels);
    }
}

void CanvasPass::FindChanges()
{
    // The runs of the two lists are matched in order, and what either list has that the other lacks is redrawn, where
    // it was and where it is. A pixel that none of those touches is covered by the same runs in the same order as in
    // the frame before, and so keeps its colour. A label that blinks out for a frame costs its own place only.
    std::size_t was = 0, is = 0;
    while (was < previousKeys.size() && is < keys.size()) {
        if (keys[is] == previousKeys[was]) {
            ++was;
            ++is;
            continue;
        }
        const std::size_t added = Ahead(keys, is, previousKeys[was]), removed = Ahead(previousKeys, was, keys[is]);
        if (added <= removed && added != noMatch)
            for (const std::size_t end = is + added; is < end; ++is)
                AddRegion(regions, keys[is].pixels);
        else if (removed != noMatch)
            for (const std::size_t end = was + removed; was < end; ++was)
                AddRegion(regions, previousKeys[was].pixels);
        else {
            AddRegion(regions, keys[is++].pixels);
            AddRegion(regions, previousKeys[was++].pixels);
        }
    }
    for (; is < keys.size(); ++is)
        AddRegion(regions, keys[is].pixels);
    for (; was < previousKeys.size(); ++was)
        AddRegion(regions, previousKeys[was].pixels);
    MergeRegions(regions, mostRegions);
}

void CanvasPass::MergeRegions(std::vector<Rect>& list, std::size_t most)
{
    // Too many places are drawn as fewer: each time, the two whose rectangle around both takes in the least that
    // neither covers. A HUD that changes in its corners is not redrawn across the middle. The places lie in the
    // picture, and so does the rectangle around any two.
    while (list.size() > most) {
        std::size_t best = 0, other = 1;
        float leastAdded = std::numeric_limits<float>::max();
        for (std::size_t a = 0; a < list.size(); ++a)
            for (std::size_t b = a + 1; b < list.size(); ++b) {
                const float added = AreaOf(Union(list[a], list[b])) - AreaOf(list[a]) - AreaOf(list[b]);
                if (added < leastAdded)
                    std::tie(leastAdded, best, other) = std::tuple(added, a, b);
            }
        const Rect merged = Union(list[best], list[other]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(other));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(best));
        AddRegion(list, merged);
    }
}

std::size_t CanvasPass::Ahead(const std::vector<RunKey>& list, std::size_t from, const RunKey& wanted)
{
    for (std::size_t skipped = 1; skipped <= lookAhead && from + skipped < list.size(); ++skipped)
        if (list[from + skipped] == wanted)
            return skipped;
    return noMatch;
}

void CanvasPass::AddRegion(std::vector<Rect>& list, Rect region, std::size_t gathered, std::size_t most)
{
    if (region.Empty())
        return;
    // Overlapping places are redrawn as one, so that no pixel is drawn twice.
    for (std::size_t other = 0; other < list.size();) {
        if (list[other].Intersect(region).Empty()) {
            ++other;
            continue;
        }
        region = Union(region, list[other]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(other));
        other = 0;
    }
    list.push_back(region);
    // However many places change, the list keeps to the room it was given.
    if (list.size() == gathered)
        MergeRegions(list, most);
}

void CanvasPass::Redraw(const Canvas& canvas, glm::ivec2 pixels, const Rect& region)
{
    calls.clear();
    placed.clear();
    for (std::size_t run = 0; run < canvas.runs.size(); ++run)
        if (!keys[run].pixels.Intersect(region).Empty())
            AddRun(canvas, run);
    GatherIndices(canvas);

    LabelDraws("interface", "clear");
    Scissor(region, pixels);
    glClearColor(0, 0, 0, 0);
    Profiled(drawLabel, [] { glClear(GL_COLOR_BUFFER_BIT); });
    if (calls.empty())
        return;
    geometry.Fill(vertices, orderedIndices, GL_STREAM_DRAW);
    Attribute(0, 4, GL_FLOAT, sizeof(Vertex), offsetof(CanvasVertex, x));
    Attribute(1, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(CanvasVertex, r));
    Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, mode));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Call& call : calls)
        Issue(call, canvas, pixels, region);
}

std::size_t CanvasPass::ChooseCall(const CanvasBrush& brush, const Rect& bounds, float area)
{
    std::size_t call = 0;
    for (const PlacedRun& earlier : placed)
        if (earlier.call > call && !earlier.bounds.Intersect(bounds).Empty())
            call = earlier.call;
    while (call < calls.size() && !calls[call].Takes(brush, area))
        ++call;
    if (call == calls.size())
        calls.push_back({brush.clip});
    return call;
}

void CanvasPass::GatherIndices(const Canvas& canvas)
{
    orderedIndices.clear();
    for (std::size_t call = 0; call < calls.size(); ++call) {
        calls[call].firstIndex = static_cast<std::uint32_t>(orderedIndices.size());
        for (const PlacedRun& run : placed) {
            if (run.call != call)
                continue;
            const Canvas::Run& drawn = canvas.runs[run.run];
            const auto first = canvas.indices.begin() + drawn.firstIndex;
            orderedIndices.insert(orderedIndices.end(), first, first + drawn.indexCount);
            calls[call].indexCount += drawn.indexCount;
        }
    }
}

void CanvasPass::AddRun(const Canvas& canvas, std::size_t index)
{
    const Canvas::Run& run = canvas.runs[index];
    const auto indices = std::span(canvas.indices).subspan(run.firstIndex, run.indexCount);
    const float area = AreaOf(canvas, indices);
    const Rect bounds = BoundsOf(canvas, indices);
    CanvasBrush brush = run.brush;
    const std::optional<Rect> atlasPlace =
        brush.texture && WithinPicture(canvas, indices) ? GpuTexture::PlaceInAtlas(*brush.texture) : std::nullopt;
    if (atlasPlace)
        brush.texture = &GpuTexture::Atlas();
    placed.push_back({bounds, ChooseCall(brush, bounds, area), index});
    Call& call = calls[placed.back().call];
    call.area += area;

    std::array<std::uint8_t, 4> mode{yes, brush.blend == CanvasBlend::Add ? yes : std::uint8_t()};
    if (Texture* texture = brush.texture) {
        const std::size_t slot = call.SlotOf(texture);
        const int finest = GpuTexture::KeepsOnlyMipmapsRead(*texture)
                               ? FinestLevel(canvas, indices, pixelsPerUnit, Vec2(texture->Width(), texture->Height()))
                               : 0;
        call.finestLevels[slot] = slot == call.textureCount ? finest : std::min(call.finestLevels[slot], finest);
        call.textures[slot] = texture;
        call.textureCount = std::max(call.textureCount, slot + 1);
        mode[0] = static_cast<std::uint8_t>(slot);
        mode[2] = GpuTexture::IsCameraPicture(*texture) ? yes : 0;
    }
    for (const std::uint32_t index : indices) {
        vertices[index] = {canvas.vertices[index], mode};
        if (atlasPlace) {
            CanvasVertex& corner = vertices[index].corner;
            corner.u = atlasPlace->position.x + corner.u * atlasPlace->size.x;
            corner.v = atlasPlace->position.y + corner.v * atlasPlace->size.y;
        }
    }
}

void CanvasPass::Issue(const Call& call, const Canvas& canvas, glm::ivec2 pixels, const Rect& region)
{
    const std::size_t filled = call.textureCount;
    Program& program = programs.Shapes(filled);
    program.Use();
    static constexpr std::array<std::string_view, slotCount + 1> names{"0 slots", "1 slot",  "2 slots", "3 slots",
                                                                       "4 slots", "5 slots", "6 slots"};
    LabelDraws("interface", names[filled]);
    program.Set("size", Vec4(canvas.width, canvas.height, 0, 0));
    for (std::size_t slot = 0; slot < filled; ++slot)
        GpuTexture::Bind(call.textures[slot], static_cast<int>(slot), call.finestLevels[slot]);
    Scissor(ClipInPixels(call.clip, {canvas.width, canvas.height}, pixels).Intersect(region), pixels);
    DrawTriangles(call.firstIndex, call.indexCount);
    ++frameStats.interfaceCalls;
}

} // namespace torvask::gl
