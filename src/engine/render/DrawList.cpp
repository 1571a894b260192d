/*
 * Turns what the live drawables submit for one view into ordered draw calls. Build sets the view
 * and empties the lists, then asks the drawables on visible layers to submit. The Add methods cull
 * meshes and quads against that view and park them as single copies, while outlines go straight to
 * their own list. Gathering sorts the copies so that equal state lies together and merges each run
 * into a batch, and SortBatches then puts the batches in drawing order.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Drawable.h"

#include <tuple>
#include <utility>

namespace torvask {
namespace {

template <class T>
std::uint32_t CountOf(const std::vector<T>& items)
{
    return static_cast<std::uint32_t>(items.size());
}

// Each new extent is the sum of the old ones weighted by the absolute values of the placement's
// entry for that axis. Half extents (1, 1, 2) become (2, 1, 1) after a quarter turn about Y.
Bounds Placed(const Bounds& box, const Placement& placement)
{
    Bounds placed{Vec4(box.centre, 1) * placement, {}};
    for (int axis = 0; axis < 3; ++axis)
        placed.extents[axis] = glm::dot(glm::abs(Vec3(placement[axis])), box.extents);
    return placed;
}

auto SharedState(const Batch& batch)
{
    return std::tuple(batch.material, batch.mesh, batch.firstIndex, batch.mirrored);
}

// Depth is negated for blended materials, so an ascending sort puts depths 5 and 20 in that order
// when opaque, but 20 before 5 when blended.
auto PlaceInLine(const Batch& batch)
{
    return std::pair(batch.material->blend == Blend::Opaque ? batch.depth : -batch.depth, batch.sequence);
}

void SortIntoRuns(std::vector<Batch>& items)
{
    std::ranges::sort(items, {}, [](const Batch& item) { return std::pair(SharedState(item), PlaceInLine(item)); });
}

/// Whether `next`, a part of the same mesh that follows the batch's in the index list, can be drawn with it. Blended
/// parts that cover may need to be drawn in another order.
bool Continues(const Batch& batch, const Batch& next)
{
    // The whole index range is drawn once for each instance, so it may grow only while the batch
    // has a single instance.
    return batch.instanceCount == 1 && batch.mesh && batch.mesh == next.mesh && batch.material == next.material &&
           batch.mirrored == next.mirrored && batch.firstIndex + batch.indexCount == next.firstIndex &&
           next.material->blend != Blend::Alpha;
}

bool StartsRun(const std::vector<Batch>& items, std::size_t index)
{
    return index == 0 || SharedState(items[index]) != SharedState(items[index - 1]);
}

Batch PartBatch(const Mesh& mesh, std::size_t part, const Material& material, const Placement& placement)
{
    return {.mesh = &mesh,
            .material = &material,
            .firstIndex = mesh.parts[part].firstIndex,
            .indexCount = mesh.parts[part].indexCount,
            .mirrored = glm::determinant(glm::mat3(placement)) < 0};
}

} // namespace

DrawList::DrawList()
{
    constexpr std::size_t usualCopies = 1024;
    constexpr std::size_t usualQuads = 2048;
    for (auto* batches : {&opaque, &outlines, &copies})
        batches->reserve(usualCopies);
    for (auto* batches : {&blended, &quads})
        batches->reserve(usualQuads);
    submitted.reserve(usualCopies);
    instances.reserve(usualCopies);
    spriteVertices.reserve(usualQuads * 4);
    spriteIndices.reserve(usualQuads * 6);
}

void DrawList::Build(const View& source)
{
    view = &source;
    for (auto* batches : {&opaque, &blended, &outlines, &copies, &quads})
        batches->clear();
    submitted.clear();
    spriteVertices.clear();
    spriteIndices.clear();
    // Sprite batches leave firstInstance at 0 and so draw with this identity; outlines and
    // gathered copies are appended after it.
    instances.assign(1, {Placement(1)});

    for (const Drawable* drawable : Drawable::AllLive())
        if (source.camera.layerMask >> drawable->GetObject().layer & 1)
            drawable->Submit(*this);
    GatherMeshes();
    GatherQuads();
    SortBatches();
}

float DrawList::Nearest(const Bounds& box) const
{
    // Takes the box's reach along the view direction off its centre's depth: a centre at 50 with a
    // reach of 4 gives 46. Fog hides a box only when even that nearest depth is past fogEnd.
    return view->Depth(box.centre) - glm::dot(glm::abs(view->forward), box.extents);
}

bool DrawList::Shows(const Bounds& box, const Material& material) const
{
    const Bounds drawn = material.bends ? view->Bent(box) : box;
    const bool lostInFog = view->camera.fog && material.fog > 0 && Nearest(drawn) > view->environment.fogEnd;
    return !lostInFog && view->Sees(drawn);
}

void DrawList::AddMesh(const Mesh& mesh, std::size_t part, const Material& material, const Instance& instance)
{
    const Bounds box = Placed(mesh.parts[part].bounds, instance.placement);
    const bool fadedOut = material.blend != Blend::Opaque && instance.tint.a * material.color.a <= 0;
    if (fadedOut || !Shows(box, material))
        return;
    Batch& copy = copies.emplace_back(PartBatch(mesh, part, material, instance.placement));
    copy.depth = std::abs(view->Depth(box.centre));
    copy.sequence = CountOf(submitted);
    submitted.push_back(instance);
}

void DrawList::AddOutline(const Mesh& mesh, std::size_t part, const Material& material, const Instance& instance,
                          float width)
{
    // Outlines are neither culled nor merged. Each stays a draw call of its own, and its instance
    // is stored at once, ahead of those that GatherMeshes adds.
    Batch& outline = outlines.emplace_back(PartBatch(mesh, part, material, instance.placement));
    outline.firstInstance = CountOf(instances);
    outline.outlineWidth = width;
    instances.push_back(instance);
}

void DrawList::AddQuad(const Material& material, const std::array<MeshVertex, 4>& corners)
{
    Vec3 low = corners[0].position;
    Vec3 high = low;
    for (const MeshVertex& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    const Bounds box{(low + high) * 0.5f, (high - low) * 0.5f};
    if (!Shows(box, material))
        return;
    quads.push_back({.material = &material, .depth = view->Depth(box.centre), .sequence = CountOf(spriteVertices)});
    spriteVertices.insert(spriteVertices.end(), corners.begin(), corners.end());
}

void DrawList::AddSprite(const Material& material, Vec3 centre, Vec3 across, Vec3 upward, const Color& color)
{
    const PackedColor packed = Pack(color);
    // So faint a sprite is not worth its pixels.
    constexpr int faintest = 5;
    if (packed.a < faintest)
        return;
    const auto corner = [&](float u, float v) {
        return MeshVertex{centre + across * (2 * u - 1) + upward * (1 - 2 * v), -view->forward, {u, v}, packed};
    };
    AddQuad(material, {corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)});
}

// The reference holds only until another batch joins the same list, so the gathering loops take a
// fresh one at each call.
Batch& DrawList::NewBatch(const Batch& first)
{
    return (first.material->blend == Blend::Opaque ? opaque : blended).emplace_back(first);
}

void DrawList::GatherMeshes()
{
    SortIntoRuns(copies);
    Batch* batch = nullptr;
    // A batch that spans several parts of one copy takes no further copies.
    bool spansParts = false;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const Batch& copy = copies[i];
        if (batch && Continues(*batch, copy) && submitted[copies[i - 1].sequence] == submitted[copy.sequence]) {
            batch->indexCount += copy.indexCount;
            spansParts = true;
            continue;
        }
        // After a batch that spans parts, a new one must start even in the middle of a run. Say
        // part 0 has copy A and part 1 has A, then B: A's parts merge, and B, added to that batch,
        // would be drawn with part 0 as well.
        const bool afterParts = std::exchange(spansParts, false);
        if (StartsRun(copies, i) || afterParts) {
            batch = &NewBatch(copy);
            batch->firstInstance = CountOf(instances);
        }
        instances.push_back(submitted[copy.sequence]);
        batch->instanceCount = CountOf(instances) - batch->firstInstance;
    }
}

void DrawList::GatherQuads()
{
    SortIntoRuns(quads);
    Batch* batch = nullptr;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (StartsRun(quads, i)) {
            batch = &NewBatch(quads[i]);
            batch->firstIndex = CountOf(spriteIndices);
        }
        const std::uint32_t first = quads[i].sequence;
        // A quad's `sequence` is its first corner in spriteVertices, so 8 gives the triangles 8,
        // 9, 10 and 8, 10, 11. Writing them in sorted order keeps blended sprites far to near
        // within one call.
        spriteIndices.insert(spriteIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        batch->indexCount = CountOf(spriteIndices) - batch->firstIndex;
    }
}

void DrawList::SortBatches()
{
    // A batch carries the depth of the copy that opened it. Copies and quads count their sequences
    // separately and can tie, in which case the mesh is drawn before the sprites.
    const auto turn = [](const Batch& batch) {
        return std::tuple(batch.material->order, batch.material->blend, PlaceInLine(batch), batch.mesh == nullptr);
    };
    std::ranges::sort(opaque, {}, turn);
    std::ranges::sort(blended, {}, turn);
}

} // namespace torvask
