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

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<MeshPart> parts;
    Bounds bounds;
    mutable std::unique_ptr<GpuResource> gpu;
};

using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace torvask
