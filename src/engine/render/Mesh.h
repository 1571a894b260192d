// Triangles, in parts that each take one material. Shared and never changed once made, though a mesh read from a
// file may leave main memory while the GPU holds it.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

#include <functional>

namespace torvask {

using PackedColor = glm::vec<4, std::uint8_t>;

inline PackedColor Pack(const Color& color)
{
    return PackedColor(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
}

struct MeshVertex {
    Vec3 position;
    Vec3 normal = Axis::up;
    Vec2 uv;
    PackedColor color{255};
};

struct Bounds {
    Vec3 centre;
    Vec3 extents; ///< half the size
};

struct MeshPart {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    Bounds bounds = {};
};

class Mesh {
public:
    /// Reads the corners and triangles again, as the mesh was made from them.
    using Source = std::function<void(std::vector<MeshVertex>& corners, std::vector<std::uint32_t>& triangles)>;

    /// A triangle shows the side from which its corners run anticlockwise. With no parts given, all is one part.
    /// A mesh that has a `source` to read it again from (its model's file) lets go of its corners and triangles
    /// once the GPU holds them, and reads them again only when something asks for them after that.
    Mesh(std::vector<MeshVertex> corners, std::vector<std::uint32_t> triangles, std::vector<MeshPart> ranges = {},
         Source source = {});

    /// One metre square around the origin, facing up, with the top of its texture toward +Z.
    static const std::shared_ptr<const Mesh>& GroundQuad();

    /// The same triangles with each part cut into square tiles on the ground, `size` across, so that a camera draws
    /// only the tiles it sees. `sourcePart` gets the part of this mesh that each new part comes from. The tiles of a
    /// part follow one another row by row, so that neighbouring ones can be drawn at once.
    std::shared_ptr<const Mesh> Tiled(float size, std::vector<std::size_t>& sourcePart) const;

    const std::vector<MeshVertex>& Vertices() const;
    const std::vector<std::uint32_t>& Indices() const;
    /// The GPU now holds the triangles: a mesh that can read them again lets go of its own.
    void Uploaded() const;
    /// Whether the corners and triangles take main memory.
    bool HoldsCopy() const { return vertices.capacity() > 0 || !source; }

    std::vector<MeshPart> parts;
    Bounds bounds;
    mutable std::unique_ptr<GpuResource> gpu;

private:
    mutable std::vector<MeshVertex> vertices;
    mutable std::vector<std::uint32_t> indices;
    Source source;
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace torvask
