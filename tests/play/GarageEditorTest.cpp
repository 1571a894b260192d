// Furnishing the garage by touch: props bought in the item shop are placed, turned, moved and deleted, and each builds
// on the network clock, through a quit and a relaunch.
#include "bot/Steps.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

Json Layout(GameClient& game)
{
    const Json text = game.Get("garageData");
    return text.is_string() ? Json::parse(text.get<std::string>()) : Json();
}

void BuyProp(GameClient& game, const std::string& name)
{
    game.Tap("SwitchGarageProps");
    game.Wait(0.6);
    const auto cells = game.Widgets();
    // The Buy button of the cell that shows the name: the nearest one below it.
    const auto label = std::ranges::find(cells, name, &SeenWidget::text);
    ASSERT_NE(label, cells.end()) << name;
    const SeenWidget* buy = nullptr;
    for (const SeenWidget& widget : cells)
        if (widget.name == "Buy" && widget.tappable && std::abs(widget.CentreX() - label->CentreX()) < 80 &&
            widget.y > label->y && (!buy || widget.y < buy->y))
            buy = &widget;
    ASSERT_TRUE(buy) << name;
    game.TapAt(buy->CentreX(), buy->CentreY());
    game.Tap("Proceed");
    game.Wait(2.5);
}

/// Where the prop in hand stands on the screen: the tool row hangs a fixed depth below it.
std::pair<float, float> PropInHand(GameClient& game)
{
    const float x = (game.Buttons("RotateLeft").at(0).CentreX() + game.Buttons("DestroyObject").at(0).CentreX()) / 2;
    return {x, game.Buttons("Proceed").at(0).CentreY() - 60};
}

/// Brings a prop in, turns it, drags it by `shift` and places it; gives where it stood on the screen.
std::pair<float, float> Place(GameClient& game, const std::string& prop, int turns, std::pair<float, float> shift = {})
{
    game.Tap("Spawn");
    game.Tap(prop);
    game.WaitUntil("the prop in hand", [&] { return game.CanTap("Proceed"); });
    for (int turn = 0; turn < turns; ++turn)
        game.Tap("RotateRight");
    auto [x, y] = PropInHand(game);
    if (shift != std::pair(0.0f, 0.0f)) {
        game.Drag(x, y, x + shift.first, y + shift.second, 20);
        game.Wait(1);
        std::tie(x, y) = PropInHand(game);
    }
    game.Tap("Proceed");
    game.Wait(0.5);
    return {x, y};
}

/// In the Move mode, each placed prop on the screen is listed as "placed_" and its id.
void PickUp(GameClient& game, const std::string& prop)
{
    game.Tap("EditMode");
    game.Tap("placed_" + prop);
    game.Tap("SelectObject");
}

class GarageEditor : public testing::TestWithParam<bool> {};

TEST_P(GarageEditor, PropsArePlacedMovedAndDeletedAndKeepBuildingThroughARelaunch)
{
    GameClient game;
    game.UseMouse(GetParam());
    StoreReturningPlayer(game, {{"credit", 20000}});
    GoToMainMenu(game);
    game.Tap("ShopMenu");
    game.Tap("ShopItem");
    for (const char* name : {"Tool Chest", "Potted Palm", "Lounge Sofa"})
        BuyProp(game, name);
    EXPECT_EQ(game.Record()["propLibrary"].size(), 3u);
    game.PressKey("Escape");
    game.PressKey("Escape");
    ArriveAt(game, "Menu");

    game.Tap("SelectVehicleMenu");
    game.Tap("OpenGarageEditor");
    ArriveAt(game, "GarageCustomization");
    Place(game, "prop_tool_chest", 4);
    Json layout = Layout(game);
    ASSERT_EQ(layout["placedObjects"].size(), 1u) << "saved as soon as it is placed";
    EXPECT_NEAR(layout["placedObjects"][0]["rotation"]["y"].get<float>(), 180, 0.01) << "four turns of 45 degrees";
    EXPECT_TRUE(layout["placedObjects"][0].contains("buildEnd"));
    EXPECT_EQ(game.TextOf("SizeLabel"), "1 / 12");

    Place(game, "prop_palm", 0, {160, 50});
    // A prop brought in and then left for another mode is not kept, and does not stand in the way of the next.
    game.Tap("Spawn");
    game.Tap("prop_sofa");
    game.WaitUntil("the prop in hand", [&] { return game.CanTap("Proceed"); });
    game.Tap("EditMode");
    game.Wait(0.5);
    EXPECT_FALSE(game.CanTap("Proceed"));
    EXPECT_EQ(game.TextOf("SizeLabel"), "2 / 12");
    Place(game, "prop_sofa", 0);
    layout = Layout(game);
    ASSERT_EQ(layout["placedObjects"].size(), 3u);

    // Moved: the tool chest is picked up, dragged and put down, and its entry follows.
    const Json before = layout["placedObjects"][0]["position"];
    PickUp(game, "prop_tool_chest");
    {
        const auto [x, y] = PropInHand(game);
        game.Drag(x, y, x + 60, y - 90, 20);
        game.Wait(1);
    }
    game.Tap("Proceed");
    game.Wait(0.5);
    layout = Layout(game);
    EXPECT_NE(layout["placedObjects"][0]["position"], before) << "put down where it was dragged";
    EXPECT_EQ(layout["placedObjects"][0]["objectId"], "prop_tool_chest");

    // Deleted: the palm goes, and the sofa after it takes its number.
    PickUp(game, "prop_palm");
    game.Tap("DestroyObject");
    game.Wait(0.5);
    layout = Layout(game);
    ASSERT_EQ(layout["placedObjects"].size(), 2u);
    EXPECT_EQ(layout["placedObjects"][1]["objectId"], "prop_sofa");
    EXPECT_EQ(layout["placedObjects"][1]["index"], 1);
    EXPECT_EQ(layout["counter"], 2);

    // An hour on, every build is done; a palm placed now is still building when the game is killed.
    game.Ask("device", {{"hours", 1}});
    game.Wait(1);
    for (const Json& entry : Layout(game)["placedObjects"])
        EXPECT_FALSE(entry.contains("buildEnd")) << entry;
    Place(game, "prop_palm", 0);
    game.Wait(2);
    const Json left = Layout(game);
    ASSERT_EQ(left["placedObjects"].size(), 3u);
    ASSERT_TRUE(left["placedObjects"][2].contains("buildEnd"));

    // By touch the power is cut; with the mouse the window is closed.
    if (GetParam())
        game.Quit();
    else
        game.Kill();
    game.Relaunch();
    GoToMainMenu(game);
    EXPECT_EQ(Layout(game), left) << "as it was left";
    game.Tap("SelectVehicleMenu");
    game.Tap("OpenGarageEditor");
    ArriveAt(game, "GarageCustomization");
    EXPECT_EQ(game.TextOf("SizeLabel"), "3 / 12");
    // The new launch's clock starts afresh, so the build may have more to go than the minute it had left.
    game.Ask("device", {{"hours", 2}});
    game.Wait(1);
    EXPECT_FALSE(Layout(game)["placedObjects"][2].contains("buildEnd"));

    // A store without the layout shows an empty garage, not the props shown before.
    game.Tap("CloseGarageEditor");
    ArriveAt(game, "VehicleSelect");
    game.Set("garageData", nullptr);
    game.PressKey("Escape");
    ArriveAt(game, "Menu");
    game.Tap("SelectVehicleMenu");
    game.Tap("OpenGarageEditor");
    ArriveAt(game, "GarageCustomization");
    EXPECT_EQ(game.TextOf("SizeLabel"), "0 / 12");
    game.Tap("EditMode");
    game.Wait(0.5);
    EXPECT_FALSE(game.CanTap("placed_prop_sofa"));
    EXPECT_EQ(game.Status().errors, 0);
}

// A damaged or hostile layout: what is valid is shown, the rest is dropped, and nothing hangs or fails.
TEST(GarageLayoutOnDisk, AHostileLayoutShowsWhatIsValid)
{
    GameClient game;
    StoreReturningPlayer(game);
    std::string text = R"({"garageSizeId": "huge", "counter": -4, "placedObjects": [)";
    text += R"({"index": 0, "objectId": "prop_sofa", "position": {"x": 5, "y": 0, "z": 4}, "rotation": {"y": 90}},)";
    text += R"({"index": 1, "objectId": "prop_moon_base", "position": {"x": 5, "z": 1}},)";
    text += R"({"index": 2, "objectId": "prop_palm", "position": {"x": "left", "z": 1}},)";
    text += R"({"index": 3, "objectId": 7}, [], null, "prop_palm",)";
    for (int entry = 0; entry < 10000; ++entry)
        text += R"({"index": 9, "objectId": "prop_cones", "position": {"x": 1e30, "z": 2}},)";
    text += R"({"index": 5, "objectId": "prop_palm", "position": {"x": -5, "y": 0, "z": 4}}]})";
    game.Set("garageData", text);
    GoToMainMenu(game);
    game.Tap("SelectVehicleMenu");
    game.Tap("OpenGarageEditor");
    ArriveAt(game, "GarageCustomization");
    EXPECT_EQ(game.TextOf("SizeLabel"), "2 / 12");
    game.Tap("EditMode");
    game.Wait(0.5);
    EXPECT_TRUE(game.CanTap("placed_prop_sofa"));
    EXPECT_TRUE(game.CanTap("placed_prop_palm"));
    EXPECT_EQ(game.Status().errors, 0);
}

INSTANTIATE_TEST_SUITE_P(Garage, GarageEditor, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "ByMouse" : "ByTouch"; });

} // namespace
} // namespace torvask
