// What one camera is to draw: culled, gathered into as few draw calls as possible and put in order.
#pragma once

#include "engine/render/Material.h"
#include "engine/render/View.h"

namespace torvask {

struct Instance {
    Placement placement;
    Color tint{1};

    bool operator==(const Instance&) const = default;
};

/// One draw call: copies of a mesh part or, without a mesh, a range of the list's sprite triangles.
struct Batch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 1;
    bool mirrored = false;
    float depth = 0;
    /// Breaks ties, so that the picture does not depend on addresses.
    std::uint32_t sequence = 0;
    float outlineWidth = 0;
};

class DrawList {
public:
    /// With room for a busy scene's copies and sprites, so that a frame with more smoke than any before takes no
    /// memory.
    DrawList();

    /// Asks every live Drawable. `source` must outlive the use of the list.
    void Build(const View& source);
    const View& GetView() const { return *view; }

    // Positions are relative to the camera, and not yet bent.
    void AddMesh(const Mesh& mesh, std::size_t part, const Material& material, const Instance& instance);
    void AddOutline(const Mesh& mesh, std::size_t part, const Material& material, const Instance& instance,
                    float width);
    /// Corners in order around it. Seen from both sides.
    void AddQuad(const Material& material, const std::array<MeshVertex, 4>& corners);
    /// `across` and `upward` reach from the centre to the middle of its right and top edges.
    void AddSprite(const Material& material, Vec3 centre, Vec3 across, Vec3 upward, const Color& color);

    /// Near to far.
    std::vector<Batch> opaque;
    /// By the materials' order, then those that cover before those that add, far to near.
    std::vector<Batch> blended;
    std::vector<Batch> outlines;
    /// The first is the identity, for sprites.
    std::vector<Instance> instances;
    std::vector<MeshVertex> spriteVertices;
    std::vector<std::uint32_t> spriteIndices;

private:
    float Nearest(const Bounds& box) const;
    bool Shows(const Bounds& box, const Material& material) const;
    void GatherMeshes();
    void GatherQuads();
    void SortBatches();
    Batch& NewBatch(const Batch& first);

    const View* view = nullptr;
    // Each of these is one copy or one quad; `sequence` finds its instance or its corners.
    std::vector<Batch> copies;
    std::vector<Batch> quads;
    std::vector<Instance> submitted;
};

} // namespace torvask
