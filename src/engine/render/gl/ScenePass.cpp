#include "engine/render/gl/ScenePass.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Drawable.h"
#include "engine/render/gl/GpuTexture.h"

namespace torvask::gl {
namespace {

constexpr float meltShare = 0.25f;
constexpr float decalPull = 0.004f;
constexpr float outlinePull = 0.02f;
constexpr double wrapLength = 3600;
constexpr GLuint firstInstanceAttribute = 4;

/// The Scene block of scene.glsl, which explains the fields.
struct SceneUniforms {
    Mat4 viewProjection;
    Vec4 forward, bend, fogColor, fogRange;
    Vec4 skyLight, groundLight, keyDirection, keyLight, leftRim, rightRim;
    Vec4 zenith, horizon, glow, street, origin, heightFog;
};

struct GpuMesh : GpuResource {
    Geometry geometry;
};

/// x and y of the line `value * x + y` that is 0 at `from` and 1 at `to`.
Vec2 Slope(float from, float to)
{
    const float scale = 1 / (to == from ? 0.001f : to - from);
    return {scale, -from * scale};
}

float MeltStart(const Environment& environment)
{
    return Lerp(environment.fogEnd, environment.fogStart, meltShare);
}

Vec4 FogRange(const View& view)
{
    const Environment& around = view.environment;
    if (!view.camera.fog)
        return {};
    return {Slope(around.fogStart, around.fogEnd), Slope(MeltStart(around), around.fogEnd)};
}

// Mist that lies on the ground: thickest at the ground, gone at its top, and only beyond its near distance.
Vec4 HeightFog(const View& view)
{
    const Environment& around = view.environment;
    if (!view.camera.fog || around.heightFog <= 0 || around.heightFogTop <= 0)
        return {};
    return {around.heightFog, 1 / around.heightFogTop, Slope(around.heightFogNear, 2 * around.heightFogNear)};
}

SceneUniforms UniformsFor(const View& view, const Mat4& viewProjection)
{
    constexpr float zenithRate = 5;
    const Environment& around = view.environment;
    const float mapsPerMetre = 1 / around.reflectionLength;
    return {viewProjection,
            Vec4(view.forward, 0),
            Vec4(view.curvature, view.bendStart, 0),
            around.fogColor,
            FogRange(view),
            around.skyLight,
            around.groundLight,
            Vec4(Normalized(around.keyDirection), 0),
            around.keyLight,
            around.leftRim,
            around.rightRim,
            Vec4(Vec3(around.zenith), around.stars),
            Vec4(Vec3(around.horizon), zenithRate),
            Vec4(Vec3(around.glow), 1 / std::sin(std::max(around.glowHeight, 0.1f) * degToRad)),
            Vec4(glm::fract(view.eye.z / around.reflectionLength), mapsPerMetre,
                 around.reflection ? around.reflectionStrength : 0, 0),
            Vec4(view.eye.x, view.eye.y, glm::mod(view.eye.z, wrapLength), glm::mod(Time::Now(), wrapLength)),
            HeightFog(view)};
}

void DescribeMeshVertex()
{
    Attribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Attribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Attribute(2, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
}

const Geometry& GeometryOf(const Mesh& mesh)
{
    if (!mesh.gpu || static_cast<GpuMesh&>(*mesh.gpu).geometry.array.IsStale()) {
        auto gpu = std::make_unique<GpuMesh>();
        gpu->geometry.Fill(mesh.Vertices(), mesh.Indices(), GL_STATIC_DRAW);
        DescribeMeshVertex();
        mesh.gpu = std::move(gpu);
        mesh.Uploaded();
    }
    return static_cast<GpuMesh&>(*mesh.gpu).geometry;
}

void Clear(const Camera& camera, bool first)
{
    // Under a sky, alpha says how much of it is hidden.
    const Color color = camera.clear == CameraClear::SolidColor
                            ? Color(Vec3(camera.background) * camera.background.a, camera.background.a)
                            : Color();
    glClearColor(color.r, color.g, color.b, color.a);
    glDepthMask(GL_TRUE);
    const bool keepsColor = camera.clear == CameraClear::Depth && !first;
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (keepsColor ? 0 : GL_COLOR_BUFFER_BIT));
}

void SetUniforms(Program& program, const Material& material)
{
    const Vec2 scrolled = glm::fract(glm::dvec2(material.scroll) * Time::Now());
    const Vec2 heights = material.heightRange;
    program.Set("color", material.color);
    program.Set("textureTransform", Vec4(material.tiling, material.offset + scrolled));
    program.Set("options", Vec4(material.fog, material.bends, material.decal ? decalPull : 0, material.emissive));
    program.Set("heightColor", material.heightColor);
    program.Set("heightRange", Vec4(heights.x == heights.y ? Vec2(0, 1) : Slope(heights.x, heights.y), 0, 0));
    program.Set("finish", Vec4(material.gloss, material.reflect, material.metal, 1 - Clamp01(material.fill)));
    program.Set("blending", Vec4(material.blend != Blend::Opaque, material.blend != Blend::Add, 0, 0));
    program.Set("params", material.params);
}

} // namespace

void ScenePass::DrawSolid(const Camera& camera, const RenderTarget& target, bool first, bool last)
{
    const Vec2 pixels(target.shape.width, target.shape.height);
    view.emplace(camera, pixels.x / pixels.y);
    list.Build(*view);
    Upload(*view);

    target.Begin();
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // Another camera into the window clears the depth that a still view keeps.
    if (!first && !camera.target)
        ForgetStill();
    DrawStill(*view, camera, target, first);
    for (const Batch& batch : list.opaque)
        if (Moves(batch)) {
            DrawAll({&batch, 1});
            HandOver(batch);
        }
    // With samples, all that has no edges of its own to smooth waits for the resolved picture: a software renderer
    // shades each of a pixel's samples.
    overResolved = last && target.shape.samples > 0;
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND})
        glDisable(capability);
}

void ScenePass::DrawRest(const RenderTarget& target)
{
    notHandedOver = 0;
    if (overResolved)
        return;
    target.Begin();
    glDepthFunc(GL_LEQUAL);
    DrawOver(target);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND})
        glDisable(capability);
}

// A software renderer's threads start on what it is handed only once it is flushed; until then only the calling
// thread works, readying triangles one draw at a time. Handed over in parts, the first solid things are drawn while the
// rest are readied.
void ScenePass::HandOver(const Batch& batch)
{
    constexpr std::uint64_t part = 2500;
    notHandedOver += std::uint64_t(batch.indexCount) / 3 * batch.instanceCount;
    if (notHandedOver >= part) {
        glFlush();
        notHandedOver = 0;
    }
}

void ScenePass::ForgetStill()
{
    still.reset();
    stillKey = lastKey = 0;
}

bool ScenePass::Moves(const Batch& batch)
{
    const Material& material = *batch.material;
    const auto showsCamera = [](const TexturePtr& texture) { return texture && GpuTexture::IsCameraPicture(*texture); };
    return material.scroll != Vec2(0) || showsCamera(material.texture) || showsCamera(material.reflection);
}

std::uint64_t ScenePass::StillKey(const View& view, const Camera& camera, const TargetShape& shape) const
{
    std::uint64_t key = 0xcbf29ce484222325ULL;
    MixBytes(key, shape);
    Mix(key, static_cast<std::uint64_t>(camera.clear));
    MixBytes(key, camera.background);
    // The clock is the one part of the scene that solid surfaces do not read.
    SceneUniforms scene = UniformsFor(view, viewProjection);
    scene.origin.w = 0;
    MixBytes(key, scene);
    const auto texture = [&](const Texture* picture) {
        Mix(key, reinterpret_cast<std::uintptr_t>(picture));
        if (picture) {
            const TextureSampling& sampling = picture->sampling;
            Mix(key, picture->Revision());
            Mix(key, sampling.repeat | sampling.mipmaps << 1 | sampling.smooth << 2 | sampling.blendMipmaps << 3);
        }
    };
    texture(view.environment.reflection.get());
    // Of what moves, only where it is counts: the depth that it leaves is kept too.
    for (const Batch& batch : list.opaque) {
        const Material& material = *batch.material;
        Mix(key, reinterpret_cast<std::uintptr_t>(batch.mesh));
        Mix(key, std::hash<std::string>{}(material.shader));
        if (!Moves(batch)) {
            texture(material.texture.get());
            texture(material.reflection.get());
        }
        for (const Vec4& value :
             {Vec4(material.color), Vec4(material.tiling, material.offset),
              Vec4(material.fog, material.bends, material.decal, material.emissive), Vec4(material.heightColor),
              Vec4(material.heightRange, material.depthTest, material.twoSided),
              Vec4(material.gloss, material.reflect, material.metal, material.fill), material.params})
            MixBytes(key, value);
        Mix(key, batch.firstIndex | std::uint64_t(batch.indexCount) << 32);
        Mix(key, batch.instanceCount | std::uint64_t(batch.mirrored) << 32);
        for (std::uint32_t copy = 0; copy < batch.instanceCount; ++copy)
            MixBytes(key, list.instances[batch.firstInstance + copy]);
        if (!batch.mesh)
            for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i)
                MixBytes(key, list.spriteVertices[list.spriteIndices[i]]);
    }
    return key;
}

void ScenePass::DrawStill(const View& view, const Camera& camera, const RenderTarget& target, bool first)
{
    // With samples, the copy would take four times the memory, which a player who picks the highest settings has
    // less of to spare than time.
    const bool window = first && !camera.target;
    const bool keeps =
        window && camera.clear != CameraClear::Depth && target.shape.samples == 0 && RenderTarget::CanCopy();
    const std::uint64_t key = keeps ? StillKey(view, camera, target.shape) : 0;
    // Only the colour is copied back. The depth is as the frame before left it, which drew the same: nothing else
    // draws into the target, and what moves covers the same pixels at the same depths again.
    if (keeps && key == stillKey && key == lastKey && still && !still->IsStale()) {
        LabelDraws("still", "copied back");
        Profiled(drawLabel, [&] {
            still->CopyTo(target);
            if (!list.outlines.empty())
                glClear(GL_STENCIL_BUFFER_BIT);
        });
        return;
    }
    // What was kept is of no more use, and is given back.
    if (window) {
        still.reset();
        stillKey = 0;
    }
    LabelDraws("clear");
    Profiled(drawLabel, [&] { Clear(camera, first); });
    // Handed over at once, the clear is under way while the first solid things are readied. Kept with them instead,
    // so that each tile is cleared as it is first drawn into, it made no frame faster.
    glFlush();
    for (const Batch& batch : list.opaque)
        if (!Moves(batch)) {
            DrawAll({&batch, 1});
            HandOver(batch);
        }
    if (!keeps)
        return;
    if (key == std::exchange(lastKey, key)) {
        RenderTarget::Fit(still, {target.shape.width, target.shape.height});
        LabelDraws("still", "kept");
        Profiled(drawLabel, [&] { target.CopyTo(*still); });
        stillKey = key;
        target.Begin();
    }
}

void ScenePass::Resolve(const RenderTarget& target)
{
    ResolveProfiled(target);
    if (!std::exchange(overResolved, false))
        return;
    DrawOver(target, true);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND})
        glDisable(capability);
}

void ScenePass::ResolveProfiled(const RenderTarget& target)
{
    if (target.shape.samples == 0)
        return;
    LabelDraws("resolve");
    Profiled(drawLabel, [&] { target.Resolve(); });
}

void ScenePass::BeginOver(const RenderTarget& target) const
{
    drawingResolved ? target.BeginResolved() : target.Begin();
}

void ScenePass::DrawOver(const RenderTarget& target, bool resolved)
{
    drawingResolved = resolved;
    // The half-size layer takes the depth of a picture with samples from the resolved one.
    if (target.shape.samples > 0 && !resolved)
        ResolveProfiled(target);
    if (DrawHalfSize(target) || resolved)
        BeginOver(target);
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    if (view->camera.clear == CameraClear::Sky)
        DrawSky(target, resolved);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawBlended(target);
    const Vec2 pixels(target.shape.width, target.shape.height);
    for (const Batch& outline : list.outlines)
        DrawOutline(outline, Vec2(pixels.y / pixels.x, 1) * (2 / layoutHeight));
}

void ScenePass::Upload(const View& view)
{
    flipped = view.camera.target != nullptr;
    Mat4 flip(1);
    flip[1][1] = flipped ? -1 : 1;
    viewProjection = flip * view.viewProjection;

    glBindBufferBase(GL_UNIFORM_BUFFER, sceneBlockSlot, sceneBuffer);
    Fill(GL_UNIFORM_BUFFER, std::array{UniformsFor(view, viewProjection)}, GL_STREAM_DRAW);
    sprites.Fill(list.spriteVertices, list.spriteIndices, GL_STREAM_DRAW);
    DescribeMeshVertex();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    Fill(GL_ARRAY_BUFFER, list.instances, GL_STREAM_DRAW);
}

// Colour is premultiplied and alpha says how much is hidden behind it, so the sky fills in the rest from below. Over
// a resolved picture it is not depth-tested, for an edge's pixel may be partly open whatever its depth says: it is
// drawn only where a pass that reads the picture has found it not solid.
void ScenePass::DrawSky(const RenderTarget& target, bool resolved)
{
    const bool marked = resolved && target.shape.depth;
    if (marked) {
        seeThrough.Use();
        LabelDraws("sky", "open");
        target.BindTexture(mainUnit);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_STENCIL_TEST);
        glStencilMask(openBit);
        glStencilFunc(GL_ALWAYS, openBit, openBit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        DrawScreenQuad();
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(~0u);
        glStencilFunc(GL_EQUAL, openBit, openBit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
    const Skyline& skyline = view->environment.skyline;
    const Vec4 meltPoint = view->projection * Vec4(0, 0, MeltStart(view->environment), 1);
    const Vec2 rows = Slope(std::tan(skyline.top * degToRad), std::tan(skyline.bottom * degToRad));

    sky.Use();
    sky.Set("toDirection", glm::inverse(viewProjection));
    sky.Set("placement", Vec4(view->camera.fog ? std::min(meltPoint.z / meltPoint.w, 1.0f) : 1, 0, 0, 0));
    sky.Set("skyline", Vec4(skyline.repeats, view->skyTurn / 360, rows));
    sky.Set("skylineColor", skyline.texture ? skyline.color : Color());
    LabelDraws("sky");
    GpuTexture::Bind(skyline.texture.get(), mainUnit);
    SetEnabled(GL_DEPTH_TEST, !resolved);
    glDisable(GL_CULL_FACE);
    glBlendFuncSeparate(GL_ONE_MINUS_DST_ALPHA, GL_ONE, GL_ONE, GL_ZERO);
    DrawScreenQuad();
    if (marked)
        glDisable(GL_STENCIL_TEST);
}

// The mesh is marked in the stencil, then drawn in plain colour a little to each side wherever it is not marked.
void ScenePass::DrawOutline(const Batch& batch, Vec2 unit)
{
    constexpr int sides = 8;
    Program& program = ProgramFor("outline");
    program.Use();
    LabelDraws("outline");
    program.Set("options", Vec4(0, batch.material->bends, outlinePull, 0));
    program.Set("color", list.instances[batch.firstInstance].tint);
    program.Set("screenShift", Vec4());
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);

    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawBatch(batch);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (int side = 0; side < sides; ++side) {
        const float angle = 2 * pi * static_cast<float>(side) / sides;
        program.Set("screenShift", Vec4(Vec2(std::cos(angle), std::sin(angle)) * unit * batch.outlineWidth, 0, 0));
        DrawBatch(batch);
    }
    glDisable(GL_STENCIL_TEST);
}

void ScenePass::DrawBlended(const RenderTarget& target)
{
    bool laid = false;
    for (const Batch& batch : list.blended) {
        if (!batch.material->halfSize || !layered)
            DrawAll({&batch, 1});
        else if (!std::exchange(laid, true))
            LayHalfSize(target);
    }
}

// The part of the target that the half-size batches may cover. Puffs that the camera has passed are left out, and one
// that it is passing through counts where it crosses the near plane.
namespace {

// How near the camera a corner may be and still be projected: one nearer, or behind, may land anywhere on the screen.
constexpr float nearestDepth = 0.01f;
// How many times over the half-size batches must cover their rectangle for the layer to be used, and below how many
// it is given up again.
constexpr float enterLayer = 2.25f;
constexpr float leaveLayer = 1.75f;

// A place on the screen, from -1 to 1 across, in the target's pixels from its corner.
Vec2 InPixels(Vec2 place, glm::ivec2 pixels)
{
    return (place * 0.5f + 0.5f) * Vec2(pixels);
}

// The pixels that a triangle covers on the screen. One that reaches behind the camera counts as the rectangle around
// what is in front, `low` to `high`, which may be much of the screen.
float TriangleArea(const std::array<Vec4, 3>& clip, Vec2 low, Vec2 high, glm::ivec2 pixels)
{
    if (low.x > high.x)
        return 0;
    const auto inFront = [](const Vec4& corner) { return corner.w > nearestDepth; };
    if (!std::ranges::all_of(clip, inFront)) {
        const Vec2 size =
            InPixels(glm::clamp(high, -1.0f, 1.0f), pixels) - InPixels(glm::clamp(low, -1.0f, 1.0f), pixels);
        return size.x * size.y;
    }
    const Vec2 a = InPixels(Vec2(clip[0]) / clip[0].w, pixels), b = InPixels(Vec2(clip[1]) / clip[1].w, pixels),
               c = InPixels(Vec2(clip[2]) / clip[2].w, pixels);
    const Vec2 ab = b - a, ac = c - a;
    return std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
}

} // namespace

ScenePass::Covering ScenePass::HalfSizeCovering(glm::ivec2 pixels) const
{
    constexpr float nearest = nearestDepth;
    const Covering everything{{0, 0}, pixels, std::numeric_limits<float>::infinity()};
    Vec2 low(1), high(-1);
    const auto include = [&](const Vec4& clip) {
        low = glm::min(low, Vec2(clip) / clip.w);
        high = glm::max(high, Vec2(clip) / clip.w);
    };
    float area = 0;
    for (const Batch& batch : list.blended) {
        if (!batch.material->halfSize)
            continue;
        // Only sprites are looked at corner by corner; a mesh may cover anything.
        if (batch.mesh)
            return everything;
        for (std::uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
            std::array<Vec4, 3> clip;
            for (std::uint32_t corner = 0; corner < 3; ++corner) {
                const Vec3 place = list.spriteVertices[list.spriteIndices[i + corner]].position;
                clip[corner] = viewProjection * Vec4(batch.material->bends ? view->Bent(place) : place, 1);
            }
            const Vec2 allLow = low, allHigh = high;
            low = Vec2(1), high = Vec2(-1);
            for (std::size_t corner = 0; corner < 3; ++corner) {
                const Vec4& from = clip[corner];
                const Vec4& to = clip[(corner + 1) % 3];
                if (from.w > nearest)
                    include(from);
                if ((from.w > nearest) != (to.w > nearest))
                    include(glm::mix(from, to, (nearest - from.w) / (to.w - from.w)));
            }
            area += TriangleArea(clip, low, high, pixels);
            low = glm::min(low, allLow);
            high = glm::max(high, allHigh);
        }
    }
    return {glm::floor(InPixels(glm::clamp(low, -1.0f, 1.0f), pixels)),
            glm::ceil(InPixels(glm::clamp(high, -1.0f, 1.0f), pixels)), area};
}

// Drawn once the solid things are, whose depth it takes from the target (resolved, if it has samples), and laid over
// the target later, where the first half-size batch comes among the blended. Only the part of the screen that the
// batches cover is cleared, drawn and laid over the target.
bool ScenePass::DrawHalfSize(const RenderTarget& target)
{
    halfSizeArea = {};
    const glm::ivec2 pixels(target.shape.width, target.shape.height);
    const glm::ivec2 halfPixels = glm::max(pixels / 2, 1);
    const TargetShape halfShape{halfPixels.x, halfPixels.y, true};
    if (std::exchange(halfSizeWanted, false)) {
        RenderTarget::Fit(halfSize, halfShape);
        // Making the layer leaves its framebuffer bound: what follows is drawn over the target.
        BeginOver(target);
    }
    if (std::ranges::none_of(list.blended, [](const Batch& batch) { return batch.material->halfSize; }))
        return false;
    const Covering covering = HalfSizeCovering(pixels);
    // In the layer's pixels, with one more around it that is cleared too, so that the smooth stretch never reads what
    // the layer held before.
    const glm::ivec2 from = glm::min(covering.from / 2, halfPixels), to = glm::min((covering.to + 1) / 2, halfPixels);
    if (glm::any(glm::lessThanEqual(to, from)))
        return false;
    const glm::ivec2 clearFrom = glm::max(from - 1, 0), clearTo = glm::min(to + 1, halfPixels);
    // The layer costs a pass over its rectangle at full size, and the copy of the depth, whatever it holds: it pays
    // only where the batches cover the rectangle several times over, as smoke does that billows on the spot. A drift's
    // trail of puffs, side by side, is drawn whole. Between the two lines the way of the frame before is kept, so that
    // smoke near the line does not switch its look from frame to frame.
    const float over = covering.area / float((to.x - from.x) * (to.y - from.y) * 4);
    layered = over >= (layered ? leaveLayer : enterLayer);
    if (!layered)
        return false;
    halfSizeArea = {from * 2, glm::min(to * 2, pixels) - from * 2};

    const RenderTarget& half = RenderTarget::Fit(halfSize, halfShape);
    LabelDraws("half size", "depth");
    Profiled(drawLabel, [&] { target.CopyDepthOnto(half, {clearFrom * 2, clearTo * 2}, {clearFrom, clearTo}); });
    half.Begin();
    glEnable(GL_SCISSOR_TEST);
    glScissor(clearFrom.x, clearFrom.y, clearTo.x - clearFrom.x, clearTo.y - clearFrom.y);
    LabelDraws("half size", "clear");
    Profiled(drawLabel, [] {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    });
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Batch& batch : list.blended)
        if (batch.material->halfSize)
            DrawAll({&batch, 1});
    glDisable(GL_SCISSOR_TEST);
    return true;
}

void ScenePass::LayHalfSize(const RenderTarget& target)
{
    if (halfSizeArea.z == 0)
        return;
    BeginOver(target);
    glEnable(GL_SCISSOR_TEST);
    glScissor(halfSizeArea.x, halfSizeArea.y, halfSizeArea.z, halfSizeArea.w);
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE})
        glDisable(capability);
    layer.Use();
    LabelDraws("half size", "layer");
    halfSize->BindTexture(mainUnit);
    DrawScreenQuad();
    glDisable(GL_SCISSOR_TEST);
}

void ScenePass::DrawAll(std::span<const Batch> batches)
{
    for (const Batch& batch : batches) {
        UseMaterial(*batch.material);
        SetEnabled(GL_CULL_FACE, batch.mesh && !batch.material->twoSided);
        glFrontFace(batch.mirrored != flipped ? GL_CW : GL_CCW);
        DrawBatch(batch);
    }
}

void ScenePass::DrawBatch(const Batch& batch)
{
    glBindVertexArray(batch.mesh ? GeometryOf(*batch.mesh).array : sprites.array);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint row = 0; row < sizeof(Instance) / sizeof(Vec4); ++row) {
        Attribute(firstInstanceAttribute + row, 4, GL_FLOAT, sizeof(Instance),
                  batch.firstInstance * sizeof(Instance) + row * sizeof(Vec4));
        glVertexAttribDivisor(firstInstanceAttribute + row, 1);
    }
    DrawTriangles(batch.firstIndex, batch.indexCount, batch.instanceCount);
}

void ScenePass::UseMaterial(const Material& material)
{
    Program& program = ProgramFor(material.shader, material.fill < 1);
    program.Use();
    LabelDraws(material.shader, material.name);
    SetUniforms(program, material);
    GpuTexture::Bind(material.texture.get(), mainUnit);
    GpuTexture::Bind((material.reflection ? material.reflection : list.GetView().environment.reflection).get(),
                     secondUnit);
    SetEnabled(GL_DEPTH_TEST, material.depthTest);
}

void ScenePass::PrepareRequested()
{
    struct Preparer final : DrawPreparer {
        ScenePass& pass;
        explicit Preparer(ScenePass& scene) : pass(scene) {}
        void Prepare(const Mesh& mesh) override { GeometryOf(mesh); }
        void Prepare(const Material& material) override
        {
            pass.halfSizeWanted |= material.halfSize;
            pass.ProgramFor(material.shader, material.fill < 1);
            GpuTexture::Bind(material.texture.get(), mainUnit);
            if (material.reflection)
                GpuTexture::Bind(material.reflection.get(), secondUnit);
        }
    } preparer(*this);
    Drawable::PrepareRequested(preparer);
}

void ScenePass::ForgetPrograms()
{
    for (auto& kind : programs)
        kind.clear();
}

Program& ScenePass::ProgramFor(const std::string& shader, bool dissolving)
{
    auto& kind = programs[dissolving];
    const auto known = kind.find(shader);
    return known != kind.end()
               ? known->second
               : kind.try_emplace(shader, "world.vert", shader + ".frag", dissolving ? "#define DISSOLVE\n" : "")
                     .first->second;
}

} // namespace torvask::gl
