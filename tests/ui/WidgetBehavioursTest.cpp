/*
 * Runs an engine for set lengths of game time and reads back what UI behaviours did to their
 * widgets. The fixture's members are built in order: the engine, the ui::Ui added to it, then the
 * widgets and the object that carries the behaviour. Each case adds a behaviour, advances with
 * RunSeconds and checks position, alpha or active state, so timing is part of what is checked.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "shell/menu/CustomBlinkNotification.h"
#include "ui/widgets/MarqueeText.h"
#include "ui/widgets/UIFollowTarget.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

class WidgetBehaviours : public testing::Test {
protected:
    Engine engine;
    ui::Ui& interface = engine.Add<ui::Ui>();
    ui::Widget& widget = ui::Ui::Root().Add();
    ui::Widget& child = widget.Add();
    Object& object = Object::Create("Behaviours");
};

TEST_F(WidgetBehaviours, AFollowerGlidesToItsTargetAndHidesWhenThatIsBehindTheCamera)
{
    Object::Create("Camera").Add<Camera>().fieldOfView = 90;
    Object& target = Object::Create("Target");
    target.SetPosition({5, 2.5f, 10});
    std::vector<bool> reports;
    auto& follower = object.Add<UIFollowTarget>(widget);
    follower.offset = {0, 10};
    follower.onChange = [&reports](bool visible) { reports.push_back(visible); };
    follower.Init(&target);
    engine.RunSeconds(1);
    // At 90 degrees and depth 10 the view reaches 10 units either way, so the target lies at 0.5
    // and 0.25 of it. With 360 interface units to the half view that is 180, and 90 plus the
    // offset of 10.
    EXPECT_NEAR(widget.position.x, 180, 0.1f);
    EXPECT_NEAR(widget.position.y, 100, 0.1f);

    target.SetPosition({0, 0, -10});
    engine.RunSeconds(1);
    // Two entries after two seconds of frames: onChange is called on a change and not on each
    // frame.
    EXPECT_EQ(reports, (std::vector{true, false}));
    EXPECT_FALSE(child.IsActive());
    // x stays at 180, although the hidden target now lies at x = 0.
    EXPECT_NEAR(widget.position.x, 180, 0.1f);
}

TEST_F(WidgetBehaviours, AMarqueeRestsThenPassesThenStartsOver)
{
    widget.SetSize({100, 30});
    object.Add<MarqueeText>(child).Toggle(true);
    engine.RunSeconds(0.9f);
    EXPECT_EQ(child.position.x, 0);
    engine.RunSeconds(2);
    EXPECT_NEAR(child.position.x, -190, 5);
    engine.RunSeconds(0.5f);
    EXPECT_EQ(child.position.x, 0);
}

TEST_F(WidgetBehaviours, ABadgeBlinksOnlyWhileThereIsSomethingToClaim)
{
    bool claimable = true;
    // claimable is captured by reference, so the badge sees it change further down.
    auto& badge = object.Add<CustomBlinkNotification>(widget, [&claimable] { return claimable; });
    badge.InitBlip();
    engine.RunSeconds(0.2f);
    EXPECT_NEAR(widget.alpha, 0, 0.1f);
    engine.RunSeconds(0.2f);
    EXPECT_NEAR(widget.alpha, 1, 0.1f);

    claimable = false;
    badge.InitBlip();
    engine.RunSeconds(0.4f);
    EXPECT_EQ(widget.alpha, 0);
}

} // namespace
} // namespace torvask
