// What a finger or the mouse reaches in the 3D scene, and what it switches off there.
#include "ui/widgets/PlacementHelpers.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

class PlacementHelpersTest : public testing::Test {
protected:
    // The camera hangs 10 above the origin and looks straight down, so the centre of the screen
    // points at whatever stands at x = 0, z = 0.
    PlacementHelpersTest()
    {
        engine.Add<Physics>();
        Object& eye = Object::Create("Camera");
        eye.SetPosition({0, 10, 0});
        eye.SetRotation(Euler(90, 0, 0)); // straight down
        eye.Add<Camera>();
    }

    static Object& Crate(const char* name, Vec3 at, int layer)
    {
        Object& crate = Object::Create(name);
        crate.SetPosition(at);
        crate.layer = layer;
        crate.Add<Collider>(BoxShape{{0.5f, 0.5f, 0.5f}});
        return crate;
    }

    Engine engine;
    // Fetched from the running engine, so the engine has to be declared, and thereby constructed,
    // before it.
    Input& input = Engine::Get<Input>();
};

TEST_F(PlacementHelpersTest, TheRayGoesThroughTheMouseOrTheFirstFingerToTheLayersAsked)
{
    Crate("near", {0, 0, 0}, 3);
    // Directly below the first crate, so the same ray meets both, and on another layer so that a
    // mask can tell them apart.
    Crate("far", {0, -5000, 0}, 4);
    engine.RunFrame();
    EXPECT_FALSE(PlacementHelpers::RaycastFromMouse(allLayers)) << "no pointer";

    input.FeedHover(Input::ScreenSize() / 2.0f);
    ASSERT_TRUE(PlacementHelpers::RaycastFromMouse(allLayers));
    EXPECT_EQ(PlacementHelpers::RaycastFromMouse(allLayers)->object->name, "near");
    // The mask leaves out layer 3, so the ray passes the near crate and has to reach about 5010
    // units down to the far one.
    const auto beyond = PlacementHelpers::RaycastFromMouse(MaskOf(4));
    ASSERT_TRUE(beyond) << "however far";
    EXPECT_EQ(beyond->object->name, "far");

    // The mouse still hovers over the crates at the centre. A miss therefore shows that the finger
    // is used in place of the mouse when both are there.
    input.FeedTouch(0, Input::FingerAction::Down, {0, 0});
    engine.RunFrame();
    EXPECT_FALSE(PlacementHelpers::RaycastFromMouse(allLayers)) << "the finger in the corner sees no crate";
}

TEST_F(PlacementHelpersTest, RenderersAreSwitchedOnTheObjectAndBelowIt)
{
    Object& prop = Object::Create("Prop");
    // A child of the prop, so a call on the prop reaches both renderers.
    Object& part = Object::Create("Part", &prop);
    const std::vector<MaterialPtr> paint{std::make_shared<Material>()};
    auto& body = prop.Add<MeshRenderer>(Mesh::GroundQuad(), paint);
    auto& wheel = part.Add<MeshRenderer>(Mesh::GroundQuad(), paint);
    PlacementHelpers::ToggleRenderers(&prop, false);
    EXPECT_FALSE(body.IsEnabled() || wheel.IsEnabled());
    // The switch goes downwards only: turning the part on leaves its parent off.
    PlacementHelpers::ToggleRenderers(&part, true);
    EXPECT_TRUE(wheel.IsEnabled() && !body.IsEnabled());
    // Null is allowed and does nothing; the check is that the call returns.
    PlacementHelpers::ToggleRenderers(nullptr, true);
}

} // namespace
} // namespace torvask
