/*
 * Keeps a mesh's corners and triangles, measures the bounds of the whole and of each part, and
 * cuts parts into ground tiles. The getters refill an emptied copy from the source before they
 * return it, so code in here must go through Vertices() before it touches the arrays. Uploaded()
 * empties them again, and the parts and bounds stay throughout.
 */
#include "engine/render/Mesh.h"

#include <map>

namespace torvask {
namespace {

// Goes by the indices, so corners that no triangle of the range uses do not count. Lowest (0, 0,
// 0) and highest (4, 2, 0) give centre (2, 1, 0) and extents (2, 1, 0).
Bounds BoundsOf(const std::vector<MeshVertex>& vertices, std::span<const std::uint32_t> indices)
{
    if (indices.empty())
        return {};
    Vec3 low = vertices[indices.front()].position;
    Vec3 high = low;
    for (const std::uint32_t index : indices) {
        low = glm::min(low, vertices[index].position);
        high = glm::max(high, vertices[index].position);
    }
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

} // namespace

Mesh::Mesh(std::vector<MeshVertex> corners, std::vector<std::uint32_t> triangles, std::vector<MeshPart> ranges,
           Source source)
    : parts(std::move(ranges)), vertices(std::move(corners)), indices(std::move(triangles)), source(std::move(source))
{
    // Uses the members, since the parameters have been moved from by now.
    bounds = BoundsOf(vertices, indices);
    if (parts.empty())
        parts.push_back({0, static_cast<std::uint32_t>(indices.size())});
    for (MeshPart& part : parts)
        part.bounds = BoundsOf(vertices, std::span(indices).subspan(part.firstIndex, part.indexCount));
}

const std::vector<MeshVertex>& Mesh::Vertices() const
{
    if (!HoldsCopy())
        source(vertices, indices);
    return vertices;
}

const std::vector<std::uint32_t>& Mesh::Indices() const
{
    // Called for its side effect: one read of the source fills both arrays.
    Vertices();
    return indices;
}

void Mesh::Uploaded() const
{
    if (source) {
        // Assigning a new vector gives up the storage, where clear() would keep the capacity by
        // which HoldsCopy() judges, and the getters would then return empty arrays.
        vertices = std::vector<MeshVertex>();
        indices = std::vector<std::uint32_t>();
    }
}

MeshPtr Mesh::Tiled(float size, std::vector<std::size_t>& sourcePart) const
{
    // Must be noted before the next line fills the arrays; it decides whether they are let go of
    // again at the end.
    const bool readAgain = !HoldsCopy();
    Vertices();
    std::vector<std::uint32_t> tiledIndices;
    std::vector<MeshPart> tiles;
    sourcePart.clear();
    for (std::size_t part = 0; part < parts.size(); ++part) {
        const MeshPart& whole = parts[part];
        std::map<std::pair<int, int>, std::vector<std::uint32_t>> byTile; // row, then column
        for (std::uint32_t first = whole.firstIndex; first + 3 <= whole.firstIndex + whole.indexCount; first += 3) {
            Vec3 centre{0};
            for (std::uint32_t corner = 0; corner < 3; ++corner)
                centre += vertices[indices[first + corner]].position / 3.0f;
            // A triangle goes whole to the tile of its centre, so it may jut over the edge.
            // Rounding is downward: with a size of 10, x = -3 falls in column -1 and x = 3 in
            // column 0, where a plain cast would put both in 0.
            const std::pair tile(static_cast<int>(std::floor(centre.z / size)),
                                 static_cast<int>(std::floor(centre.x / size)));
            byTile[tile].insert(byTile[tile].end(), &indices[first], &indices[first] + 3);
        }
        for (const auto& [tile, triangles] : byTile) {
            tiles.push_back(
                {static_cast<std::uint32_t>(tiledIndices.size()), static_cast<std::uint32_t>(triangles.size())});
            tiledIndices.insert(tiledIndices.end(), triangles.begin(), triangles.end());
            sourcePart.push_back(part);
        }
    }
    // The new mesh copies all the corners, so the old index values still hold. It gets no source,
    // and therefore keeps its arrays after upload. Its constructor works out the bounds of each
    // tile.
    auto tiled = std::make_shared<const Mesh>(vertices, std::move(tiledIndices), std::move(tiles));
    if (readAgain)
        Uploaded();
    return tiled;
}

const MeshPtr& Mesh::GroundQuad()
{
    static const MeshPtr quad = [] {
        std::vector<MeshVertex> corners;
        for (const Vec2& uv : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)})
            corners.push_back({.position = {uv.x - 0.5f, 0, 0.5f - uv.y}, .uv = uv});
        return std::make_shared<const Mesh>(corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
    }();
    return quad;
}

} // namespace torvask
