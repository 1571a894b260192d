/*
 * Checks drawing in two stages: first the draw lists that a camera's view gives, then the pixels
 * that a renderer makes of them in an offscreen window. SceneViewTest holds the engine, the camera
 * and the cards, and PictureTest adds a window, a renderer, a canvas and the last screenshot. Most
 * picture tests draw a scene in two ways that must look alike, or change one thing that must show,
 * and many also count draw calls to see which way was taken. Graphics settings are shared by all
 * tests, so those that change them put them back.
 */
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Trail.h"
#include "engine/render/WorldBend.h"
#include "engine/scene/ObjectPool.h"
#include "engine/window/Window.h"

#include <functional>
#include <gtest/gtest.h>

namespace torvask {
namespace {

// At() rounds each channel to 0 or 1, so a pixel can be compared with these exactly.
const Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1), black(0, 0, 0, 1);

class SceneViewTest : public testing::Test {
protected:
    // Without fog and before a plain black ground, a pixel that is not black comes from something
    // a test has added.
    SceneViewTest()
    {
        camera.fog = false;
        camera.clear = CameraClear::SolidColor;
        camera.background = black;
    }

    /// A square that faces the camera.
    MeshRenderer& AddCard(Vec3 position, Color color = Color(1), float size = 1)
    {
        Object& card = Object::Create("Card");
        card.SetPosition(position);
        // GroundQuad lies flat; this turn stands it up to face a camera that looks along +z.
        card.SetRotation(Euler(-90, 0, 0));
        card.SetLocalScale(Vec3(size));
        // Cards share one material and differ by tint, which lets them share a draw call. A test
        // that needs a material of its own replaces this one or asks for OwnMaterial().
        auto& renderer = card.Add<MeshRenderer>(Mesh::GroundQuad(), std::vector{unlit});
        renderer.tint = color;
        return renderer;
    }

    // Builds the view and the list anew from the camera and scene as they are now, at 16:9. It
    // refills the one member list, so tests may go on reading `list` afterwards, but a reference
    // from an earlier call shows the new content.
    const DrawList& Seen()
    {
        list.Build(view.emplace(camera, 16.0f / 9));
        return list;
    }

    // Made first and destroyed last, for the camera and all objects below live in it.
    Engine engine;
    Camera& camera = Object::Create("Camera").Add<Camera>();
    MaterialPtr unlit = std::make_shared<Material>();
    std::optional<View> view;
    DrawList list;
};

TEST_F(SceneViewTest, CopiesShareADrawCallAndWhatCannotBeSeenIsLeftOut)
{
    // Of the six cards the first two remain. The others drop out in turn: behind the camera, 30 m
    // away with a limit of 25, on layer 3, which the mask leaves out, and inactive.
    AddCard({0, 0, 10});
    AddCard({2, 0, 20});
    AddCard({0, 0, -10});
    AddCard({0, 0, 30}).farDistance = 25;
    AddCard({0, 0, 10}).GetObject().layer = 3;
    AddCard({0, 0, 10}).GetObject().SetActive(false);
    camera.layerMask = ~(1u << 3);

    ASSERT_EQ(Seen().opaque.size(), 1u);
    EXPECT_EQ(list.opaque[0].instanceCount, 2u);
}

TEST_F(SceneViewTest, AWideMeshCutIntoTilesDrawsOnlyTheTilesInSightAndNeighboursAtOnce)
{
    // A wall of twenty squares, 10 m each, across the view from x = -100 to 100.
    std::vector<MeshVertex> corners;
    std::vector<std::uint32_t> indices;
    // Squares share no corners, so each brings four of its own and six indices, 120 indices in
    // all. Square 0 starts at x = -100 and square 19 ends at 100.
    for (int square = 0; square < 20; ++square) {
        const auto first = static_cast<std::uint32_t>(corners.size());
        const float left = -100.0f + 10.0f * static_cast<float>(square);
        for (const Vec2& corner : {Vec2(0, 0), Vec2(10, 0), Vec2(10, 10), Vec2(0, 10)})
            corners.push_back({.position = {left + corner.x, corner.y - 5, 20}});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    const auto wall = std::make_shared<const Mesh>(corners, indices);
    std::vector<std::size_t> sourcePart;
    // Tiles of 10 m fall together with the squares, so the single part becomes twenty, and
    // sourcePart says for each that it came from part 0.
    const MeshPtr tiled = wall->Tiled(10, sourcePart);
    ASSERT_EQ(tiled->parts.size(), 20u);
    EXPECT_EQ(sourcePart, std::vector<std::size_t>(20, 0));
    EXPECT_EQ(tiled->Indices().size(), indices.size());

    // A renderer takes one material for each part, hence twenty of the same.
    Object::Create("Wall").Add<MeshRenderer>(tiled, std::vector(20, unlit));
    ASSERT_EQ(Seen().opaque.size(), 1u) << "the tiles in sight follow one another, and share a draw call";
    EXPECT_EQ(list.opaque[0].instanceCount, 1u);
    // More than one tile's 6 indices, so neighbours were joined, yet fewer than 60, so under ten
    // of the twenty tiles are drawn.
    EXPECT_GT(list.opaque[0].indexCount, 6u);
    EXPECT_LT(list.opaque[0].indexCount, indices.size() / 2);
}

TEST_F(SceneViewTest, APositiveBendTurnsLeftAndCullingAllowsForIt)
{
    // Too far to the right to be seen while the world is straight. The bend below brings it into
    // view, so culling by the unbent position would wrongly drop it.
    AddCard({130, 0, 100});
    EXPECT_TRUE(Seen().opaque.empty());

    Object::Create("Bend").Add<WorldBend>().horizontal = 10;
    EXPECT_EQ(Seen().opaque.size(), 1u);
    // A point straight ahead would be at the middle of the screen; the bend moves it more than 100
    // pixels to the left.
    EXPECT_LT(camera.WorldToScreen({0, 0, 100})->x, camera.ScreenSize().x / 2 - 100);
}

TEST_F(SceneViewTest, AScreenPointsRayLeadsBackToIt)
{
    camera.GetObject().SetPosition({3, 9, -4});
    camera.GetObject().SetRotation(Euler(40, 25, 0));
    // With the camera moved, turned and its lens shifted, a ray that ignored any of the three
    // would miss the point it came from.
    camera.lensShift = {0.3f, -0.1f};
    for (const float orthographicSize : {0.0f, 8.0f}) {
        camera.orthographicSize = orthographicSize;
        const Ray ray = camera.ScreenPointToRay({200, 600});
        EXPECT_LT(glm::distance(*camera.WorldToScreen(ray.At(15)), Vec2(200, 600)), 0.05f);
        // The same line followed backwards lies behind the camera, where a point has no place on
        // the screen.
        EXPECT_FALSE(camera.WorldToScreen(ray.At(-15)));
    }
}

TEST_F(SceneViewTest, AnOwnMaterialLeavesTheSharedOneAlone)
{
    MeshRenderer& card = AddCard({0, 0, 5});
    card.OwnMaterial().color = red;
    // The second call must return the material changed by the first, not a fresh copy of the
    // shared one.
    EXPECT_EQ(card.OwnMaterial().color, red);
    EXPECT_EQ(unlit->color, Color(1));
}

TEST_F(SceneViewTest, ParticlesAndTrailsOutliveTheirEmissionAndLeaveTheGamesRandomStreamAlone)
{
    // A copy of the stream as it stands. At the end both give their next number, which agree only
    // if the effects drew none from the game's stream in between.
    RandomStream untouched = Random::Stream();
    Object& source = Object::Create("Source");
    auto& smoke = source.Add<ParticleSystem>("rear_smoke");
    auto& trail = source.Add<Trail>("rear_skid");
    smoke.Play();
    trail.emitting = true;
    for (int frame = 0; frame < 30; ++frame) {
        // The source moves 0.3 m a frame, from z = 10 to 18.7, so that the trail has a length to
        // draw.
        source.SetPosition({0, -1, 10 + 0.3f * static_cast<float>(frame)});
        engine.RunFrame();
    }
    smoke.Stop();
    trail.emitting = false;

    engine.RunFrame();
    // One batch of smoke and one of trail are still there a frame after both stopped; ten seconds
    // later both have faded.
    EXPECT_EQ(Seen().blended.size(), 2u);
    engine.RunSeconds(10);
    EXPECT_TRUE(Seen().blended.empty());
    EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

TEST(ModelTest, EveryModelLoadsAndABadOneIsNamed)
{
    for (const std::string& path : Content::List("models", ".glb"))
        EXPECT_NO_THROW(Model::Load(path)) << path;
    // The file exists but is no model, so the error must come from reading it as one.
    EXPECT_THROW(Model::Load("materials/effects.json"), ContentError);
    EXPECT_THROW(Material::Named("no such material"), ContentError);
}

class PictureTest : public SceneViewTest {
protected:
    // The canvas gets the size of the window, so one canvas unit is one pixel unless a test resets
    // it.
    explicit PictureTest(glm::ivec2 size = {160, 90}) : size(size) { canvas.Reset(size.x, size.y); }

    // Draws the scene and the canvas, and keeps the picture in `shot`, where At() reads it. The
    // reference is to that member, so a test that compares two pictures copies the first before it
    // draws again. The canvas keeps its shapes between calls; a further Draw shows them again with
    // whatever was added.
    const Screenshot& Draw()
    {
        renderer.Draw(size, canvas);
        return shot = renderer.Capture();
    }

    /// Each channel rounded to 0 or 1.
    Color At(int x, int y) const
    {
        // Rows run from the top, with three bytes a pixel and no alpha.
        const std::uint8_t* pixel = &shot.pixels[static_cast<std::size_t>(y * size.x + x) * 3];
        return {pixel[0] > 127, pixel[1] > 127, pixel[2] > 127, 1};
    }

    // Lists the corners clockwise from the top left, with the texture's first row at the top.
    void AddRectangle(const CanvasBrush& brush, float x, float y, float side)
    {
        canvas.AddQuad(brush, {x, y, 0, 0}, {x + side, y, 1, 0}, {x + side, y + side, 1, 1}, {x, y + side, 0, 1});
    }

    // The order of these members matters: the window's initialiser reads the size, and the
    // renderer is made after the window and destroyed before it.
    const glm::ivec2 size;
    Window window{{.size = size, .offscreen = true}};
    Renderer renderer;
    Canvas canvas;
    Screenshot shot;
};

TEST_F(PictureTest, TheWorldIsLeftHandedAndTheSameFarFromTheOrigin)
{
    Object& near = AddCard({2, 1, 5}, red).GetObject();
    const Screenshot atOrigin = Draw();
    // The card is 2 to the right and 1 up at a depth of 5, and its centre lands 31 pixels right of
    // the middle (80, 45) and 16 above it. In a right-handed world it would be on the other side.
    EXPECT_EQ(At(111, 29), red);

    const Vec3 far(0, 0, 70000);
    near.SetPosition(near.Position() + far);
    camera.GetObject().SetPosition(far);
    // The pictures must match byte for byte, which fails if positions are rounded at 70000 before
    // the camera's place is taken off.
    EXPECT_EQ(Draw().pixels, atOrigin.pixels);
}

TEST_F(PictureTest, TheVertexStageBendsAsTheCameraReckons)
{
    AddCard({0, 0, 100}, red, 10);
    Object::Create("Bend").Add<WorldBend>().horizontal = 10;
    // WorldToScreen counts in the camera's screen size, so the point is scaled to the picture's
    // pixels. This place is worked out on the CPU, and the card must be drawn there by the shader.
    const glm::ivec2 place(*camera.WorldToScreen({0, 0, 100}) / camera.ScreenSize() * Vec2(size));
    Draw();
    EXPECT_EQ(At(place.x, place.y), red);
    // The card lies straight ahead, so without the bend it would cover the middle.
    EXPECT_EQ(At(size.x / 2, size.y / 2), black);
}

TEST_F(PictureTest, ADissolvingSurfaceIsPartlyGoneAndAWholeOneIsWhole)
{
    MeshRenderer& card = AddCard({0, 0, 5}, red, 3);
    // Counts within 30 by 30 pixels around the middle, 900 in all. The card is about 46 pixels
    // wide, so its edges stay outside and a whole card gives exactly 1.
    const auto shareOfRed = [&] {
        Draw();
        int reds = 0;
        for (int y = 30; y < 60; ++y)
            for (int x = 65; x < 95; ++x)
                reds += At(x, y) == red;
        return reds / 900.0;
    };
    EXPECT_EQ(shareOfRed(), 1);
    card.OwnMaterial().fill = 0.5f;
    const double dissolving = shareOfRed();
    EXPECT_GT(dissolving, 0.1);
    EXPECT_LT(dissolving, 0.9);
}

TEST_F(PictureTest, AnOutlineSurroundsAMeshWithoutCoveringIt)
{
    AddCard({0, 0, 5}, red, 2).outline = {true, green, 40};
    Draw();
    EXPECT_EQ(At(80, 45), red);
    // The card is about 31 pixels wide, so it ends near x = 95. The outline must show just beyond
    // that at 98, and be over by 106.
    EXPECT_EQ(At(98, 45), green);
    EXPECT_EQ(At(106, 45), black);
}

TEST_F(PictureTest, TheCanvasBatchesTexturesClipsAndSeesUpdates)
{
    camera.SetEnabled(false);
    // One picture is two texels high, red above blue; the other has alpha alone and is drawn in
    // white.
    Texture colours(1, 2), glyph(1, 1, PixelFormat::Alpha);
    colours.Update(0, 0, 1, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255});
    glyph.Update(0, 0, 1, 1, std::vector<std::uint8_t>{255});
    AddRectangle({&colours}, 0, 0, 12);
    AddRectangle({&glyph}, 20, 0, 12);
    // Without a texture the square is plain white, and the clip cuts its 20 pixels off at y = 10.
    AddRectangle({.clip = {.bottom = 10}}, 40, 0, 20);

    Draw();
    // Three different brushes in two calls, so two of them were drawn together.
    EXPECT_EQ(renderer.Stats().interfaceCalls, 2);
    EXPECT_EQ(std::vector({At(10, 2), At(10, 10), At(30, 10), At(50, 5), At(50, 15)}),
              std::vector({red, blue, Color(1), Color(1), black}));

    // Repaints just the lower texel, from blue to green. The canvas is not touched, so the next
    // Draw has to notice the change in the texture.
    colours.Update(0, 1, 1, 1, std::vector<std::uint8_t>{0, 255, 0, 255});
    Draw();
    EXPECT_EQ(At(10, 10), green);
}

TEST_F(PictureTest, APictureDrawnPieceByPieceKeepsNoPixelsAndIsMadeAgainForANewRenderer)
{
    camera.SetEnabled(false);
    Texture page(8, 8, PixelFormat::Alpha);
    const std::vector<std::uint8_t> piece(16, 255);
    int remade = 0;
    // Called when the picture is needed again and its pixels are no longer held; it must paint all
    // the pieces, for nothing else brings them back.
    page.remake = [&](Texture& self) {
        ++remade;
        self.Update(0, 0, 4, 4, piece);
        self.Update(4, 4, 4, 4, piece);
    };
    AddRectangle({&page}, 0, 0, 40);
    page.Update(0, 0, 4, 4, piece);
    Draw();
    // Eight texels over 40 pixels make 5 pixels each, so (10, 10) lies in the first piece and (30,
    // 30) in the second, which is not painted yet.
    EXPECT_EQ(std::vector({At(10, 10), At(30, 30)}), std::vector({Color(1), black}));
    EXPECT_FALSE(page.HoldsPixels());

    page.Update(4, 4, 4, 4, piece);
    const Screenshot both = Draw();
    EXPECT_EQ(std::vector({At(10, 10), At(30, 10), At(30, 30)}), std::vector({Color(1), black, Color(1)}))
        << "the first piece stays";
    EXPECT_FALSE(page.HoldsPixels());
    // The second piece went into the texture that was already there, with no need to make the
    // first one again.
    EXPECT_EQ(remade, 0);

    // A new renderer has none of the first one's textures, and the page holds no pixels, so it can
    // be drawn only through `remake`.
    Renderer another;
    another.Draw(size, canvas);
    EXPECT_EQ(another.Capture().pixels, both.pixels);
    EXPECT_EQ(remade, 1);
}

TEST_F(PictureTest, CanvasShapesShareADrawCallOnlyWhereThatKeepsTheirOrder)
{
    camera.SetEnabled(false);
    Texture first(1, 1), second(1, 1);
    first.Update(0, 0, 1, 1, std::vector<std::uint8_t>{255, 0, 0, 255});
    second.Update(0, 0, 1, 1, std::vector<std::uint8_t>{0, 255, 0, 255});
    AddRectangle({&first}, 0, 0, 40);
    AddRectangle({&second}, 50, 0, 40);
    AddRectangle({&first}, 100, 0, 40);
    Draw();
    // The third rectangle joins the first one's call. It may go before the second since the two do
    // not overlap.
    EXPECT_EQ(renderer.Stats().interfaceCalls, 2);

    // These two do overlap shapes of the other texture: this one covers the red at 100, the next
    // covers the green at 50. Joining either to an earlier call would put it under what it should
    // cover.
    AddRectangle({&second}, 110, 0, 40);
    AddRectangle({&first}, 60, 10, 40);
    Draw();
    EXPECT_EQ(std::vector({At(55, 5), At(70, 20), At(120, 20)}), std::vector({green, red, green}));
}

TEST_F(PictureTest, ACamerasPictureShowsUprightInAPanel)
{
    // With a target the camera draws into this texture, which the canvas then shows in the same
    // Draw.
    camera.target = std::make_shared<Texture>(64, 64);
    camera.background = Color();
    AddCard({0, 1.5f, 5}, red, 2);
    // White beneath the panel shows through where the camera's picture has only its background.
    AddRectangle({}, 0, 0, 80);
    AddRectangle({camera.target.get()}, 0, 0, 80);
    Draw();
    // The card lies above the camera's axis, so it belongs in the panel's upper half. A picture
    // turned upside down would show it at (40, 60) instead.
    EXPECT_EQ(At(40, 20), red);
    EXPECT_EQ(At(40, 60), Color(1));
}

TEST_F(PictureTest, EveryMaterialsShaderBuildsAndEveryEffectChangesThePicture)
{
    // From each shader to the first material met that uses it; emplace leaves an entry that is
    // there. One card for each shader is then enough to have them all built.
    std::map<std::string, std::string> materialOfShader;
    for (const std::string& path : Content::List("materials", ".json")) {
        const ContentFile file(path);
        for (const auto& entry : file.Root().Members())
            materialOfShader.emplace(Material::Named(entry.first)->shader, entry.first);
    }
    for (const auto& entry : materialOfShader)
        AddCard({0, 0, 5}).SetAllMaterials(Material::Named(entry.second));
    AddCard({3, 0, 5});
    camera.clear = CameraClear::Sky;

    const Screenshot plain = Draw();
    for (const PostEffects& effects : {PostEffects{.bloom = true}, PostEffects{.blur = true, .blurAmount = 0.4f},
                                       PostEffects{.chromaticAberration = true, .glitchAmount = 3}}) {
        camera.post = effects;
        EXPECT_NE(Draw().pixels, plain.pixels);
    }
    // The amount alone does nothing while chromaticAberration is off.
    camera.post = {.glitchAmount = 3};
    EXPECT_EQ(Draw().pixels, plain.pixels);

    camera.post = {.bloom = true};
    const Screenshot bloomed = Draw();
    // Drops the built effects, so that the next Draw must build bloom again and give the same
    // bytes.
    Renderer::ForgetEffects();
    EXPECT_EQ(Draw().pixels, bloomed.pixels) << "the effects given back are built again as they were";
}

TEST_F(PictureTest, WithSamplesTheSkyAndWhatMeltsIntoItLookAsWithout)
{
    // A far card halfway through melting into the sky, before a sky with no stars and a bright fog.
    Environment around;
    around.fogColor = red;
    around.stars = 0;
    around.fogStart = 100;
    around.fogEnd = 300;
    camera.environment = around;
    camera.fog = true;
    camera.clear = CameraClear::Sky;
    AddCard({0, 0, 280}, green, 80);
    // Gives the raw bytes, for this compares shades that At() would round away.
    const auto pixel = [&](int x, int y) {
        const auto at = shot.pixels.begin() + (y * size.x + x) * 3;
        return glm::ivec3(at[0], at[1], at[2]);
    };
    const glm::ivec2 card(80, 45), sky(8, 4);

    const int samples = std::exchange(Graphics::samples, 0);
    Draw();
    // Taken as values, since the next Draw overwrites the shot they are read from.
    const glm::ivec3 melting = pixel(card.x, card.y), open = pixel(sky.x, sky.y);
    Graphics::samples = 4;
    Draw();
    Graphics::samples = samples;
    EXPECT_NEAR(pixel(card.x, card.y).r, melting.r, 3);
    EXPECT_NEAR(pixel(card.x, card.y).b, melting.b, 3);
    EXPECT_NEAR(pixel(sky.x, sky.y).b, open.b, 3);
    // The fog shows, and so does the sky behind it.
    EXPECT_GT(melting.r, 60);
    EXPECT_LT(melting.r, 230);
    // The card is green and the fog red, so blue at the card can come only from the sky behind it.
    EXPECT_GT(melting.b, open.b / 4);
}

/// How far apart two pictures of one size are, in steps of 1/255 a channel on average.
double MeanDifference(const Screenshot& one, const Screenshot& other)
{
    double difference = 0;
    // The bytes are widened to int before they are subtracted, so a negative difference does not
    // wrap around. The first picture's length is used for both.
    for (std::size_t i = 0; i < one.pixels.size(); ++i)
        difference += std::abs(one.pixels[i] - other.pixels[i]);
    return difference / static_cast<double>(one.pixels.size());
}

TEST_F(PictureTest, TheSkyLooksTheSameWhicheverWayTheCameraTurnsAndGlowsMostAtTheHorizon)
{
    // The gradient alone, bright enough to tell its rows apart.
    Environment around;
    // Stars lie in fixed directions and would differ from one heading to the next.
    around.stars = 0;
    around.zenith = Color(0.05f, 0.1f, 0.3f, 1);
    around.horizon = Color(0.3f, 0.2f, 0.4f, 1);
    around.glow = Color(0.6f, 0.3f, 0.2f, 1);
    camera.environment = around;
    camera.clear = CameraClear::Sky;
    const Screenshot ahead = Draw();
    // Straight behind is where the turn around the eye starts again.
    for (const float heading : {97.0f, 180.0f, -135.0f}) {
        camera.GetObject().SetRotation(Euler(0, heading, 0));
        const Screenshot& turned = Draw();
        int most = 0;
        for (std::size_t i = 0; i < turned.pixels.size(); ++i)
            most = std::max(most, std::abs(turned.pixels[i] - ahead.pixels[i]));
        EXPECT_LE(most, 2) << heading;
    }
    int brightest = 0;
    // Looks down the middle column for the row with the most red, which is where the glow is
    // strongest. With a level camera the horizon is at half the height, row 45, give or take one.
    for (int y = 0; y < size.y; ++y)
        if (shot.pixels[(y * size.x + size.x / 2) * 3] > shot.pixels[(brightest * size.x + size.x / 2) * 3])
            brightest = y;
    EXPECT_NEAR(brightest, size.y / 2, 1);
    // Up to the top, the glow gives way to the zenith.
    EXPECT_GT(shot.pixels[(size.y / 2 * size.x) * 3], shot.pixels[(size.x / 2) * 3] + 40);
    EXPECT_GT(shot.pixels[(size.x / 2) * 3 + 2], 60);
}

/// A square that always faces the camera, as a particle does.
class Puff : public Drawable {
public:
    // Adds the same sprite several times in one place. At an alpha of 0.75, three of them let
    // through 0.25 * 0.25 * 0.25, under 2 %, of what is behind.
    void Submit(DrawList& list) const override
    {
        for (int copy = 0; copy < copies; ++copy)
            list.AddSprite(*material, GetObject().Position(), {1.5f, 0, 0}, upward, Color(0, 0, 1, 0.75f));
    }
    void PrepareToDraw(DrawPreparer& preparer) const override { preparer.Prepare(*material); }

    MaterialPtr material;
    Vec3 upward{0, 1.5f, 0};
    /// Drawn over each other, as smoke that billows on the spot.
    int copies = 1;
};

/// Smoke puffs in front of the red wall, in a blended material that may be drawn in the half-size layer.
Puff& AddPuffs(const std::shared_ptr<Material>& material)
{
    material->blend = Blend::Alpha;
    Object& puff = Object::Create("Puff");
    puff.SetPosition({0, 0, 6});
    Puff& puffed = puff.Add<Puff>();
    puffed.material = material;
    return puffed;
}

TEST_F(PictureTest, AHalfSizeSurfaceLooksAsIfDrawnWholeAndStaysBehindWhatIsInFront)
{
    AddCard({0, 0, 9}, red, 8);
    // Stands nearer than the puff at z = 6, so the half-size layer has to respect the depth of the
    // full-size picture to stay behind it.
    AddCard({-0.4f, 0, 3}, green, 1);
    auto halfSize = std::make_shared<Material>();
    Puff& puffed = AddPuffs(halfSize);
    // Enough of them over each other to be worth the layer; a single one would be drawn in the
    // ordinary way.
    puffed.copies = 3;
    // A blended card too, which has no corners to bound what it covers.
    MeshRenderer& card = AddCard({1.5f, -1, 5}, Color(0, 1, 1, 0.5f));
    card.SetAllMaterials(halfSize);

    // Finds the pixel where a place in the world is drawn, so that the checks below can speak of
    // the scene.
    const auto colorAt = [&](Vec3 place) {
        const glm::ivec2 pixel(*camera.WorldToScreen(place) / camera.ScreenSize() * Vec2(size));
        return At(pixel.x, pixel.y);
    };
    const int samples = Graphics::samples;
    // With samples the layer's depth comes from a picture of another kind.
    for (const int drawnWith : {0, 4}) {
        Graphics::samples = drawnWith;
        halfSize->halfSize = false;
        const Screenshot whole = Draw();
        halfSize->halfSize = true;
        const Screenshot half = Draw();
        EXPECT_LT(MeanDifference(whole, half), 3) << "only its edges are softer, samples " << drawnWith;
        EXPECT_EQ(colorAt({-0.4f, 0, 3}), green) << "what is in front hides it, samples " << drawnWith;
        EXPECT_EQ(colorAt({0.5f, 0.5f, 6}), blue) << "it covers what is behind, samples " << drawnWith;
        EXPECT_EQ(colorAt({1.5f, -1, 5}), Color(0, 1, 1, 1)) << "a mesh is laid over too, samples " << drawnWith;
    }
    Graphics::samples = samples;
    halfSize->halfSize = false;
    // Drawn again with the ordinary samples, to compare with the puff that passes the camera.
    const Screenshot whole = Draw();

    // Leaning back through the camera, it is partly behind it, and the layer is no longer the whole picture.
    card.GetObject().SetActive(false);
    puffed.GetObject().SetPosition({0, 0, 1});
    puffed.upward = {0, 1.5f, 3};
    halfSize->halfSize = false;
    const Screenshot passedWhole = Draw();
    const int wholeCalls = renderer.Stats().drawCalls;
    halfSize->halfSize = true;
    EXPECT_LT(MeanDifference(passedWhole, Draw()), 3);
    // The sprites cost the same calls either way, and laying the layer over the picture adds one.
    EXPECT_EQ(renderer.Stats().drawCalls, wholeCalls + 1) << "it is drawn in the layer, which is laid over";
    EXPECT_GT(MeanDifference(passedWhole, whole), 10) << "it covers more of the picture";
}

TEST_F(PictureTest, HalfSizeThingsGoIntoTheLayerOnlyWhereTheyCoverTheirPlaceSeveralTimesOver)
{
    AddCard({0, 0, 9}, red, 8);
    auto halfSize = std::make_shared<Material>();
    Puff& puffed = AddPuffs(halfSize);
    // In turn, for the way of the frame before is kept near the line.
    const struct {
        int copies;
        bool layered;
    } cases[] = {{1, false}, {4, true}, {2, true}, {1, false}, {2, false}};
    // Two copies lie between the limits, so the answer depends on the case before: after 4 they
    // stay in the layer, after 1 they stay out. The whole picture drawn in between does not reset
    // this.
    for (const auto& [copies, layered] : cases) {
        puffed.copies = copies;
        halfSize->halfSize = false;
        const Screenshot whole = Draw();
        const int wholeCalls = renderer.Stats().drawCalls;
        halfSize->halfSize = true;
        const Screenshot& half = Draw();
        // `layered` counts as 0 or 1, the one extra call being the layer laid over the picture.
        EXPECT_EQ(renderer.Stats().drawCalls, wholeCalls + layered) << copies << " over each other";
        if (layered)
            EXPECT_LT(MeanDifference(whole, half), 3) << copies << " over each other";
        else
            EXPECT_EQ(whole.pixels, half.pixels) << copies << " over each other";
    }
}

TEST_F(PictureTest, AModelsMeshLeavesMainMemoryOnceOnTheGpuAndIsReadAgainWhenAskedOrForANewRenderer)
{
    const ModelNode& node = Model::Load("models/pickups/credit.glb").root.children.at(0);
    const MeshPtr& mesh = node.mesh;
    // Copied now, because the mesh gives up its own indices once it has been drawn.
    const std::vector<std::uint32_t> triangles = mesh->Indices();
    const std::size_t corners = mesh->Vertices().size();
    SpawnNode(node).SetPosition({0, 0, 3});
    const Screenshot drawn = Draw();
    // The background is black, so a picture that is not all zero proves that the mesh was drawn
    // and thus sent to the GPU.
    EXPECT_NE(drawn.pixels, std::vector<std::uint8_t>(drawn.pixels.size(), 0)) << "it is in sight";
    EXPECT_FALSE(mesh->HoldsCopy());

    std::vector<std::size_t> sourcePart;
    // Tiling needs the corners and indices in main memory, so the mesh has to read them again
    // first.
    EXPECT_EQ(mesh->Tiled(1000, sourcePart)->Indices().size(), triangles.size());
    EXPECT_FALSE(mesh->HoldsCopy()) << "still on the GPU, it needs no copy after the tiling";
    EXPECT_EQ(mesh->Vertices().size(), corners);
    EXPECT_EQ(mesh->Indices(), triangles);

    mesh->Uploaded();
    Renderer another;
    another.Draw(size, canvas);
    EXPECT_EQ(another.Capture().pixels, drawn.pixels);
}

TEST_F(PictureTest, WhatPoolsKeepForLaterGoesUpWhenAskedButNotWhatIsSwitchedOffInIt)
{
    // Makes a separate mesh with the same shape. Cards use the shared GroundQuad, so whether that
    // one is on the GPU would say nothing about the pool.
    const auto newMesh = [] {
        const MeshPtr& quad = Mesh::GroundQuad();
        return std::make_shared<const Mesh>(quad->Vertices(), quad->Indices());
    };
    const MeshPtr kept = newMesh(), off = newMesh();
    // Drawn in the half-size layer, which is made with the rest, before anything needs it.
    auto smoky = std::make_shared<Material>();
    smoky->blend = Blend::Alpha;
    smoky->halfSize = true;
    // No piece is taken out of the pool, so nothing but the preparation asked for below can send
    // its meshes to the GPU.
    ObjectPool::Create("Pieces").AddTemplate(
        "Piece",
        [&](Object& piece) {
            piece.Add<MeshRenderer>(kept, std::vector<MaterialPtr>{smoky});
            Object& spare = piece.CreateChild("Spare");
            spare.Add<MeshRenderer>(off, std::vector{unlit});
            spare.SetActive(false);
        },
        1);
    auto glass = std::make_shared<Material>();
    glass->blend = Blend::Alpha;
    AddCard({0, 0, 5}, Color(0, 1, 0, 0.5f), 2).SetAllMaterials(glass);

    const Screenshot before = Draw();
    EXPECT_FALSE(kept->gpu) << "nothing draws it yet";
    // Asks for one preparation, which the next Draw carries out. The picture must not change by a
    // byte, though more was uploaded on the way.
    Drawable::PrepareAtNextDraw();
    EXPECT_EQ(Draw().pixels, before.pixels) << "what is blended is still drawn over the picture, as the sky is";
    EXPECT_TRUE(kept->gpu);
    EXPECT_FALSE(off->gpu) << "switched off within the copy, it may never show";
}

TEST_F(PictureTest, StillSolidThingsAreCopiedBackAndAnyChangeToThemIsDrawnAfresh)
{
    MeshRenderer& card = AddCard({-1, 0, 6}, red, 2);
    auto paint = std::make_shared<Texture>(1, 1);
    paint->Update(0, 0, 1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    auto painted = std::make_shared<Material>();
    painted->texture = paint;
    AddCard({1.2f, 0, 6}, Color(1), 2).SetAllMaterials(painted);
    // What flows, and what is blended, is drawn over the copy each frame; the glass lies behind the flowing card.
    auto flowing = std::make_shared<Material>();
    // A scrolling texture changes the picture in each frame, so this card cannot be part of what
    // is kept.
    flowing->scroll = {0.5f, 0};
    MeshRenderer& flow = AddCard({0, 0.4f, 4}, blue, 1);
    flow.SetAllMaterials(flowing);
    auto glass = std::make_shared<Material>();
    glass->blend = Blend::Alpha;
    AddCard({0, 0.6f, 5}, Color(0, 1, 0, 0.5f), 2).SetAllMaterials(glass);

    // A frame with no camera forgets what was kept, so the next is drawn afresh.
    const auto afresh = [&] {
        camera.SetEnabled(false);
        Draw();
        camera.SetEnabled(true);
        return Draw();
    };
    const Screenshot drawn = afresh();
    const int calls = renderer.Stats().drawCalls;
    Draw();
    // The third frame in a row of an unchanged scene, which must equal the one drawn in full.
    EXPECT_EQ(Draw().pixels, drawn.pixels);
    EXPECT_EQ(renderer.Stats().drawCalls, calls - 2) << "the two still cards are copied back";

    // The changes add up: none is undone, so each starts from the scene that the one before left.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a card moves",
         [&] {
             card.GetObject().SetPosition({-1, 0.5f, 6});
         }},
        {"a card's tint changes", [&] { card.tint = green; }},
        {"a material's colour changes", [&] { painted->color = Color(1, 1, 0, 1); }},
        {"a texture is painted over",
         [&] {
             paint->Update(0, 0, 1, 1, std::vector<std::uint8_t>{0, 255, 255, 255});
         }},
        {"the flowing card moves off the glass",
         [&] {
             flow.GetObject().SetPosition({0, -1.2f, 4});
         }},
        {"the camera turns", [&] { camera.GetObject().SetRotation(Euler(0, 4, 0)); }},
    };
    Screenshot before = shot;
    for (const auto& [change, make] : changes) {
        // From a frame that was copied back, to the first frame after the change and one copied back again.
        Draw();
        Draw();
        make();
        // The first frame after the change must not show anything kept from before it. The third,
        // two draws later, is built on a new copy and must look the same.
        const Screenshot next = Draw();
        Draw();
        const Screenshot copied = Draw();
        // Read before afresh() draws in full, which would replace these counts.
        EXPECT_EQ(renderer.Stats().drawCalls, calls - 2) << change;
        // Makes sure that the change shows at all, or the equal pictures below would prove little.
        EXPECT_GT(MeanDifference(copied, before), 0) << change;
        const Screenshot fresh = afresh();
        EXPECT_EQ(next.pixels, fresh.pixels) << change;
        EXPECT_EQ(copied.pixels, fresh.pixels) << change;
        before = copied;
    }

    // With samples, a copy would take four times the memory, and all is drawn in each frame.
    const int samples = std::exchange(Graphics::samples, 4);
    const Screenshot sampled = Draw();
    const int sampledCalls = renderer.Stats().drawCalls;
    Draw();
    EXPECT_EQ(Draw().pixels, sampled.pixels);
    EXPECT_EQ(renderer.Stats().drawCalls, sampledCalls);
    Graphics::samples = samples;
}

TEST_F(PictureTest, WithSamplesWhatIsBlendedAndOutlinedLooksAsWithout)
{
    // An outlined solid card between a see-through card behind it and one in front.
    AddCard({0, 0, 5}, red, 2).outline = {true, green, 40};
    // One material serves a card behind the solid one and a card before it, so their order has to
    // come from depth, with samples as without.
    auto seeThrough = std::make_shared<Material>();
    seeThrough->blend = Blend::Alpha;
    AddCard({1.5f, 0, 8}, Color(0, 0, 1, 0.5f), 4).SetAllMaterials(seeThrough);
    AddCard({-0.5f, 0.3f, 3}, Color(1, 1, 1, 0.5f), 0.4f).SetAllMaterials(seeThrough);
    const int samples = std::exchange(Graphics::samples, 0);
    const Screenshot without = Draw();
    Graphics::samples = 4;
    Draw(); // the second frame finds the stencil that the first one's outline marked
    const Screenshot with = Draw();
    Graphics::samples = samples;
    EXPECT_LT(MeanDifference(without, with), 1.5) << "only the edges are smoothed otherwise";
}

TEST_F(PictureTest, TheInterfaceIsRedrawnOnlyWhereItChangedAndLooksAsIfDrawnAfresh)
{
    Texture paint(1, 1);
    paint.Update(0, 0, 1, 1, std::vector<std::uint8_t>{255, 255, 0, 255});
    // Scales the corners but not the brush, so a painter that clips must scale the clip itself.
    const auto square = [&](Canvas& on, float scale, const CanvasBrush& brush, float x, float y, float side,
                            std::uint8_t alpha = 255) {
        const auto corner = [&](float cx, float cy, float u, float v) {
            return CanvasVertex{cx * scale, cy * scale, u, v, 255, 255, 255, alpha};
        };
        on.AddQuad(brush, corner(x, y, 0, 0), corner(x + side, y, 1, 0), corner(x + side, y + side, 1, 1),
                   corner(x, y + side, 0, 1));
    };
    Texture white(1, 1), black(1, 1);
    white.Update(0, 0, 1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    black.Update(0, 0, 1, 1, std::vector<std::uint8_t>{0, 0, 0, 255});
    // Each paints the canvas at a scale, before and after the change.
    using Paint = std::function<void(Canvas&, float, bool)>;
    const std::vector<std::pair<const char*, Paint>> changes{
        {"a shape moves",
         [&](Canvas& on, float scale, bool after) {
             square(on, scale, {&white}, 0, 0, 60, 128);
             square(on, scale, {&paint}, after ? 40 : 10, 10, 20);
             square(on, scale, {&black}, 120, 60, 20);
         }},
        {"a shape is taken away and one at the other end changes",
         [&](Canvas& on, float scale, bool after) {
             square(on, scale, {&white}, 0, 0, 30, after ? 255 : 60);
             square(on, scale, {&black}, 50, 20, 30);
             if (!after)
                 square(on, scale, {&paint}, 100, 40, 40);
         }},
        {"two shapes trade places in the order",
         [&](Canvas& on, float scale, bool after) {
             square(on, scale, {&white}, 20, 20, 40);
             square(on, scale, {after ? &paint : &black}, 40, 30, 40);
             square(on, scale, {after ? &black : &paint}, 40, 30, 40);
         }},
        {"a picture is painted over",
         [&](Canvas& on, float scale, bool after) {
             // The shape stays as it is and only the texel changes, so the redraw must be set off
             // by the texture.
             paint.Update(0, 0, 1, 1,
                          after ? std::vector<std::uint8_t>{0, 255, 255, 200}
                                : std::vector<std::uint8_t>{255, 255, 0, 255});
             square(on, scale, {&paint}, 60, 10, 50);
             square(on, scale, {.clip = {.right = 80 * scale}}, 70, 60, 30);
         }},
        {"a backdrop goes from over shapes that changed under it",
         [&](Canvas& on, float scale, bool after) {
             square(on, scale, {&paint}, after ? 40 : 10, 10, 20);
             square(on, scale, {&black}, after ? 100 : 120, 40, 20);
             if (!after)
                 square(on, scale, {}, 0, -40, 170);
         }},
        {"more places change than are drawn apart",
         [&](Canvas& on, float scale, bool after) {
             square(on, scale, {&white}, 0, 0, 160, 40);
             // Nine squares in three rows, from x = 5 to 141, whose two paints alternate. `after`
             // swaps them, so all nine places change at once.
             for (int place = 0; place < 9; ++place)
                 square(on, scale, {(place % 2 == 0) == after ? &paint : &black}, 5.0f + 17.0f * place,
                        place % 3 * 30.0f + 5, 12);
         }},
    };
    AddCard({0, 0, 5}, red, 3);
    for (const auto& [change, paintCanvas] : changes) {
        const auto drawn = [&](float scale, bool after) {
            canvas.Reset(static_cast<float>(size.x) * scale, static_cast<float>(size.y) * scale);
            paintCanvas(canvas, scale, after);
            return Draw();
        };
        // A canvas of another size is drawn afresh, in the same pixels.
        const Screenshot afresh = drawn(2, true);
        drawn(1, false);
        // The frame before `after` was painted at the same scale, so this one is drawn as a change
        // to it, and must still equal the full drawing to the byte.
        EXPECT_EQ(MeanDifference(drawn(1, true), afresh), 0) << change;
        EXPECT_GT(renderer.Stats().interfaceCalls, 0) << change;
    }

    // A still interface draws none of its shapes again, over the 3D picture or over none.
    for (const bool world : {true, false}) {
        // The first Draw may redraw, since the camera was switched; the second finds nothing new
        // and makes no interface calls.
        camera.SetEnabled(world);
        const Screenshot first = Draw();
        EXPECT_EQ(MeanDifference(Draw(), first), 0);
        EXPECT_EQ(renderer.Stats().interfaceCalls, 0);
    }
}

TEST_F(PictureTest, WhatLiesBeneathTheInterfaceFadesAsAWholeWithoutRedrawingTheRest)
{
    Texture glow(1, 1), card(1, 1);
    glow.Update(0, 0, 1, 1, std::vector<std::uint8_t>{255, 255, 0, 200});
    card.Update(0, 0, 1, 1, std::vector<std::uint8_t>{255, 255, 255, 128});
    const auto square = [&](const CanvasBrush& brush, float x, float y, float side, float alpha) {
        // Adding a half rounds to the nearest step, so 0.4 becomes 102.
        const auto a = static_cast<std::uint8_t>(alpha * 255 + 0.5f);
        canvas.AddQuad(brush, {x, y, 0, 0, 255, 255, 255, a}, {x + side, y, 1, 0, 255, 255, 255, a},
                       {x + side, y + side, 1, 1, 255, 255, 255, a}, {x, y + side, 0, 1, 255, 255, 255, a});
    };
    // The glow comes after the card in the list, yet lies beneath it, as if drawn first with its alpha faded.
    const auto drawn = [&](float share, bool beneath) {
        canvas.Reset(static_cast<float>(size.x), static_cast<float>(size.y));
        if (!beneath)
            square({&glow}, 40, 20, 60, share);
        square({&card}, 10, 10, 60, 1);
        if (beneath) {
            square({.texture = &glow, .beneath = true}, 40, 20, 60, 1);
            canvas.beneathAlpha = share;
        }
        return Draw();
    };
    AddCard({0, 0, 5}, red, 3);
    const float scale = Graphics::resolutionScale;
    // Over the 3D picture in the composite, over none, and laid over a smaller 3D picture once it is stretched.
    for (const auto& [world, resolution] : {std::pair{true, 1.0f}, {false, 1.0f}, {true, 0.5f}}) {
        camera.SetEnabled(world);
        Graphics::resolutionScale = resolution;
        // Each call returns a copy, as a lambda's deduced return type drops the reference, so
        // these pictures survive the draws that follow.
        const Screenshot whole = drawn(1, false), faded = drawn(0.4f, false);
        EXPECT_LT(MeanDifference(drawn(1, true), whole), 0.5) << world << resolution;
        // Has to follow the same canvas at a share of 1, drawn just above. With only beneathAlpha
        // changed between the two frames, no shape is drawn again.
        const Screenshot fading = drawn(0.4f, true);
        EXPECT_LT(MeanDifference(fading, faded), 0.5) << world << resolution;
        EXPECT_GT(MeanDifference(fading, whole), 1) << world << resolution;
        EXPECT_EQ(renderer.Stats().interfaceCalls, 0) << "only its share changed";
    }
    Graphics::resolutionScale = scale;
}

TEST_F(PictureTest, TheInterfaceIsLaidOverOnlyWhereItHasSomethingAndLooksAsIfTheCompositeLaidIt)
{
    Texture glow(1, 1);
    glow.Update(0, 0, 1, 1, std::vector<std::uint8_t>{255, 255, 0, 200});
    const auto square = [&](const CanvasBrush& brush, float x, float y, float side, std::uint8_t alpha) {
        canvas.AddQuad(brush, {x, y, 0, 0, 255, 255, 255, alpha}, {x + side, y, 1, 0, 255, 255, 255, alpha},
                       {x + side, y + side, 1, 1, 255, 255, 255, alpha}, {x, y + side, 0, 1, 255, 255, 255, alpha});
    };
    AddCard({0, 0, 5}, red, 3);
    // Shapes of one brush in opposite corners and a glow beneath in a third: little of the window, unless a shape
    // that shows nothing reaches all of it.
    const auto drawn = [&](bool reachingAll) {
        canvas.Reset(static_cast<float>(size.x), static_cast<float>(size.y));
        square({}, 2, 2, 10, 255);
        square({}, 146, 76, 12, 128);
        square({.texture = &glow, .beneath = true}, 2, 70, 16, 255);
        // Fully transparent, so it alters no pixel, but its bounds take in the whole window.
        if (reachingAll)
            square({}, 0, 0, 160, 0);
        Draw();
        Draw();
        // A still frame, in which only the passes draw.
        return Draw();
    };
    const Screenshot laid = drawn(false);
    const int laidCalls = renderer.Stats().drawCalls;
    EXPECT_EQ(At(5, 5), Color(1, 1, 1, 1));
    EXPECT_EQ(At(8, 80), Color(1, 1, 0, 1));
    EXPECT_EQ(At(80, 45), red);
    const Screenshot composited = drawn(true);
    // Laid apart, the interface and what lies beneath it cost a call each; in the composite both
    // calls go away.
    EXPECT_EQ(renderer.Stats().drawCalls, laidCalls - 2) << "the composite lays both pictures itself";
    EXPECT_LT(MeanDifference(laid, composited), 0.05);
}

TEST_F(PictureTest, TheWorldIsLeftUndrawnOnlyBehindABackdropThatHidesAllOfIt)
{
    const TexturePtr backdrop = Texture::Load("images/shell/backdrop.jpg");
    Texture painted(1, 1);
    painted.Update(0, 0, 1, 1, std::vector<std::uint8_t>{0, 0, 255, 255});
    // One backdrop: its right edge is the window's, so `left` alone decides whether it reaches
    // from side to side.
    struct Case {
        const char* name;
        Texture* texture;
        float left;
        std::uint8_t alpha;
        /// Whether the world is drawn, and whether any of it shows.
        bool drawn, shows;
    };
    const Case cases[] = {
        {"a picture with no alpha over the whole window, and beyond", backdrop.get(), -20, 255, false, false},
        {"plain colour over the whole window", nullptr, 0, 255, false, false},
        {"a picture whose alpha is not known", &painted, 0, 255, true, false},
        {"a backdrop fading in", backdrop.get(), 0, 240, true, true},
        {"a backdrop a pixel short", backdrop.get(), 1, 255, true, true},
    };
    camera.background = green;
    // It flows, so that it is drawn in each frame that draws the world, and not copied back.
    auto flowing = std::make_shared<Material>();
    flowing->scroll = {0.5f, 0};
    AddCard({0, 0, 5}, red, 3).SetAllMaterials(flowing);
    for (const Case& c : cases) {
        canvas.Reset(static_cast<float>(size.x), static_cast<float>(size.y));
        const auto corner = [&](float x, float y, float u, float v) {
            // Tints the backdrop dark, so that the green background and the red card stand out
            // wherever the world shows.
            return CanvasVertex{x, y, u, v, 30, 30, 30, c.alpha};
        };
        const float right = canvas.width, bottom = canvas.height;
        canvas.AddQuad({c.texture}, corner(c.left, 0, 0, 0), corner(right, 0, 1, 0), corner(right, bottom, 1, 1),
                       corner(c.left, bottom, 0, 1));
        camera.SetEnabled(false);
        const Screenshot alone = Draw();
        // The calls that a frame makes with no world, leaving out the interface's own. More than
        // these with the camera on means that the world was drawn.
        const int callsAlone = renderer.Stats().drawCalls - renderer.Stats().interfaceCalls;
        camera.SetEnabled(true);
        const Screenshot overWorld = Draw();
        EXPECT_EQ(renderer.Stats().drawCalls - renderer.Stats().interfaceCalls > callsAlone, c.drawn) << c.name;
        // The third case tells the two answers apart: the painted picture is in fact opaque, so
        // nothing shows, but its alpha is not known, so the world is drawn all the same.
        EXPECT_EQ(MeanDifference(overWorld, alone) > 0, c.shows) << c.name;
    }
}

/// Large enough that the smallest render scale gives a smaller picture.
class WindowPictureTest : public PictureTest {
protected:
    WindowPictureTest() : PictureTest({640, 360}) {}
    // Puts the scale back even when a failed assertion ends a test early, for the tests that
    // follow share it.
    ~WindowPictureTest() override { Graphics::resolutionScale = 1; }
};

TEST_F(WindowPictureTest, ASmallerPictureIsStretchedOverTheWholeWindow)
{
    AddCard({2, 1, 5}, red, 2);
    AddCard({-3, -1.5f, 5}, green, 2);
    const Screenshot whole = Draw();
    // Asks for less than the smallest scale and so gets the smallest. The picture captured is
    // still as large as the window.
    Graphics::resolutionScale = 0;
    const Screenshot smaller = Draw();

    ASSERT_EQ(smaller.pixels.size(), whole.pixels.size());
    // Only the cards' edges differ, where the smaller picture is softer.
    EXPECT_LT(MeanDifference(whole, smaller), 1);
    // Some pixels must differ, or the smaller scale would not have been used at all.
    EXPECT_NE(smaller.pixels, whole.pixels);
}

TEST_F(WindowPictureTest, SmallPicturesFromFilesShareOneTextureAndLookAsTheirOwn)
{
    camera.SetEnabled(false);
    std::vector<TexturePtr> icons;
    for (const std::string& path : Content::List("images/icons", ".png")) {
        if (icons.size() < 8) {
            icons.push_back(Texture::Load(path));
            icons.back()->sampling = {.mipmaps = true, .blendMipmaps = false};
        }
    }
    ASSERT_EQ(icons.size(), 8u);
    // Two rows of four: icon 7, the last, is at (480, 180) and ends at (640, 340), within the
    // window. None overlaps another, so order gives no reason for separate calls.
    for (std::size_t i = 0; i < icons.size(); ++i)
        AddRectangle({icons[i].get()}, static_cast<float>(i % 4) * 160, static_cast<float>(i / 4) * 180, 160);
    const Screenshot gathered = Draw();
    const int gatheredCalls = renderer.Stats().interfaceCalls;

    // A repeating picture keeps its own texture, which reads the same inside it.
    for (const TexturePtr& icon : icons)
        icon->sampling.repeat = true;
    const Screenshot apart = Draw();
    const int apartCalls = renderer.Stats().interfaceCalls;
    for (const TexturePtr& icon : icons)
        icon->sampling.repeat = false;

    // Eight pictures in one call can only come from one texture that holds them all.
    EXPECT_EQ(gatheredCalls, 1);
    EXPECT_GT(apartCalls, gatheredCalls);
    EXPECT_LT(MeanDifference(apart, gathered), 0.05);
    EXPECT_NE(gathered.pixels, Screenshot{}.pixels);
}

TEST_F(WindowPictureTest, APictureDrawnSmallLooksTheSameAndWholeOnceDrawnLarge)
{
    camera.SetEnabled(false);
    const TexturePtr gauge = Texture::Load("images/hud/gauge.png");
    ASSERT_GT(gauge->Width(), 256) << "too large for the atlas";
    gauge->sampling = {.mipmaps = true, .blendMipmaps = false};
    const auto drawAt = [&](float side) {
        canvas.Reset(size.x, size.y);
        AddRectangle({gauge.get()}, 0, 0, side);
        return Draw();
    };
    // At 60 pixels the smaller mipmaps are enough, and at 360 the larger ones are needed. Going
    // back to 60 must give the first picture again, though more of the texture is there by then.
    const Screenshot smallFirst = drawAt(60);
    const Screenshot large = drawAt(360);
    const Screenshot smallAgain = drawAt(60);
    EXPECT_NE(smallFirst.pixels, large.pixels);

    EXPECT_LT(MeanDifference(smallFirst, smallAgain), 0.05) << "the kept mipmaps are those read";

    // The same picture made in memory is always kept whole.
    Texture copy(gauge->Width(), gauge->Height());
    copy.Update(0, 0, copy.Width(), copy.Height(), gauge->Pixels());
    copy.sampling = gauge->sampling;
    canvas.Reset(size.x, size.y);
    AddRectangle({&copy}, 0, 0, 360);
    // Byte for byte, so nothing of the smaller copy that was used at first is left in the large
    // drawing.
    EXPECT_EQ(Draw().pixels, large.pixels) << "drawn large, it is whole again";
}

TEST_F(WindowPictureTest, APictureLetGoOfIsGivenBackWhenAFrameGoesWithoutItAndComesBackTheSame)
{
    camera.SetEnabled(false);
    const TexturePtr gauge = Texture::Load("images/hud/gauge.png");
    // Moved in each frame, for the interface redraws only what changed.
    float left = 0;
    const auto draw = [&](bool shown) {
        canvas.Reset(size.x, size.y);
        if (shown)
            AddRectangle({gauge.get()}, left++, 0, 360);
        return Draw();
    };
    const Screenshot first = draw(true);
    // Letting go is a wish that the next frames settle. A frame that still draws the picture
    // cancels it, so the frame without it that follows gives nothing back.
    Texture::LetGo(*gauge);
    draw(true);
    EXPECT_TRUE(gauge->OnGpu()) << "a frame still draws it";
    draw(false);
    EXPECT_TRUE(gauge->OnGpu()) << "drawn again, it is no longer let go of";

    // Asked again, and this time the next frame does without the picture, so it leaves the GPU.
    Texture::LetGo(*gauge);
    draw(false);
    EXPECT_FALSE(gauge->OnGpu());
    // Back to where the first frame had it, so that the two pictures can be compared exactly.
    left = 0;
    EXPECT_EQ(draw(true).pixels, first.pixels);
    EXPECT_TRUE(gauge->OnGpu());
}

TEST_F(WindowPictureTest, APicturePaintedOverAfterASmallerCopyWentUpShowsThePaint)
{
    camera.SetEnabled(false);
    const TexturePtr dial = Texture::Load("images/hud/dial_face.png");
    dial->sampling = {.mipmaps = true, .blendMipmaps = false};
    AddRectangle({dial.get()}, 0, 0, 60);
    Draw();
    // Starts at zero and sets just the first and last byte of each texel, which makes the whole
    // dial opaque red.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(dial->Width() * dial->Height()) * 4, 0);
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        pixels[i] = pixels[i + 3] = 255;
    dial->Update(0, 0, dial->Width(), dial->Height(), pixels);
    Draw();
    // The canvas has not changed since the first Draw, so red here means that the paint replaced
    // the smaller copy on the GPU.
    EXPECT_EQ(At(30, 30), red);
}

} // namespace
} // namespace torvask
