// The inventory by touch and by mouse: two stacks dragged into the crafting boxes make a part, and a bag that is short
// of them, or already full of the result, is told so and loses nothing.
#include "bot/Steps.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

class Crafting : public testing::TestWithParam<bool> {};

/// Carries a slot's part, as a finger or the mouse does, into a crafting box.
void DropInto(GameClient& game, const std::string& part, const std::string& box)
{
    const SeenWidget slot = game.Buttons("item - " + part).at(0);
    game.Touch("down", slot.CentreX(), slot.CentreY());
    game.WaitFrames(2);
    game.Touch("move", slot.CentreX() + 30, slot.CentreY() + 10);
    game.Wait(0.4); // the crafting panel fades in
    const auto widgets = game.Widgets();
    const auto target = std::ranges::find(widgets, box, &SeenWidget::name);
    ASSERT_NE(target, widgets.end()) << box;
    for (int step = 1; step <= 10; ++step) {
        const float t = static_cast<float>(step) / 10;
        game.Touch("move", std::lerp(slot.CentreX() + 30, target->CentreX(), t),
                   std::lerp(slot.CentreY() + 10, target->CentreY(), t));
        game.WaitFrames(1);
    }
    game.Touch("up", target->CentreX(), target->CentreY());
    game.Wait(0.2);
}

Json BagOf(GameClient& game)
{
    return game.Record()["bag"];
}

TEST_P(Crafting, TwoStacksMakeAPartAndAShortOrFullBagLosesNothing)
{
    GameClient game;
    game.UseMouse(GetParam());
    StoreReturningPlayer(game, {{"bag",
                                 {{"spark_plug", 4},
                                  {"engine_oil", 2},
                                  {"turbo", 1},
                                  {"air_filter", 2},
                                  {"exhaust", 1},
                                  {"intercooler", 99}}}});
    GoToMainMenu(game);
    game.Tap("OpenInventory");
    ArriveAt(game, "Inventory");
    EXPECT_EQ(game.TextOf("ItemName"), "Turbocharger") << "the rarest part is chosen first";

    DropInto(game, "engine_oil", "Box1");
    DropInto(game, "spark_plug", "Box1");
    DropInto(game, "engine_oil", "Box2");
    EXPECT_EQ(game.TextOf("ResultLabel"), "Forged Piston");
    EXPECT_EQ(game.TextOf("Qty1"), "4/3");
    EXPECT_EQ(game.TextOf("Qty2"), "2/2");
    game.Tap("Crafting");
    game.Wait(0.5);
    Json bag = BagOf(game);
    EXPECT_EQ(bag["spark_plug"], 1);
    EXPECT_EQ(bag["engine_oil"], 0);
    EXPECT_EQ(bag["piston"], 1);
    EXPECT_TRUE(game.CanTap("item - piston")) << "the new part is on the shelf";
    EXPECT_FALSE(game.CanTap("item - engine_oil")) << "a part that ran out is not";

    // Short: the boxes keep their parts, and crafting again says what is missing.
    game.Wait(4);
    game.Tap("Crafting");
    game.WaitForText("Missing Requirement");
    EXPECT_TRUE(game.Shows("Spark Plugx-2"));
    EXPECT_EQ(BagOf(game), bag);

    // Full: the result could not be stored, so nothing is taken.
    game.Wait(4);
    DropInto(game, "air_filter", "Box1");
    DropInto(game, "exhaust", "Box2");
    EXPECT_EQ(game.TextOf("ResultLabel"), "Intercooler");
    game.Tap("Crafting");
    game.WaitForText("Inventory is full");
    EXPECT_EQ(BagOf(game), bag);

    // The back key closes the crafting panel first, then the screen.
    game.Wait(4);
    game.PressKey("Escape");
    game.Wait(0.5);
    EXPECT_FALSE(game.CanTap("Crafting"));
    EXPECT_EQ(game.Status().menu, "Inventory");
    game.PressKey("Escape");
    ArriveAt(game, "Menu");
    EXPECT_EQ(game.Status().errors, 0);
}

INSTANTIATE_TEST_SUITE_P(Inventory, Crafting, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "ByMouse" : "ByTouch"; });

} // namespace
} // namespace torvask
