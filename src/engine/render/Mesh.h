// Triangles, in parts that each take one material. Shared and never changed once made.
#pragma once

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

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
    /// A triangle shows the side from which its corners run anticlockwise. With no parts given, all is one part.
    Mesh(std::vector<MeshVertex> corners, std::vector<std::uint32_t> triangles, std::vector<MeshPart> ranges = {});

    /// One metre square around the origin, facing up, with the top of its texture toward +Z.
    static const std::shared_ptr<const Mesh>& GroundQuad();

    /// The same triangles with each part cut into square tiles on the ground, `size` across, so that a camera draws
    /// only the tiles it sees. `sourcePart` gets the part of this mesh that each new part comes from. The tiles of a
    /// part follow one another row by row, so that neighbouring ones can be drawn at once.
    std::shared_ptr<const Mesh> Tiled(float size, std::vector<std::size_t>& sourcePart) const;

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<MeshPart> parts;
    Bounds bounds;
    mutable std::unique_ptr<GpuResource> gpu;
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace torvask
