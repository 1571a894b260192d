// The garage layout: its stored form, its numbering, and what a damaged or hostile record still gives.
#include "garage/props/GarageGrid.h"
#include "garage/props/PlayerGarageData.h"

#include <gtest/gtest.h>

namespace torvask {
namespace {

// Gives the prop limit for each garage size, the test for known prop ids, and the two opposite
// corners of the floor.
const GarageRules rules{
    {12, 24, 36}, [](std::string_view id) { return id == "prop_sofa" || id == "prop_palm"; }, {-8, -2}, {8, 5}};

PlacedObject Entry(int index, std::string id = "prop_sofa")
{
    return {.index = index, .objectId = std::move(id), .position = {1.5f, 0, 2}, .rotation = {0, 45, 0}};
}

TEST(GarageLayout, WritingAndReadingBackGivesTheSameLayout)
{
    PlayerGarageData data;
    data.garageSizeId = 1;
    for (int index = 0; index < 3; ++index)
        data.AddProp(Entry(index, index == 1 ? "prop_palm" : "prop_sofa"));
    // Too large for a double, which near this value holds only multiples of 128, so the time
    // survives only if it is written and read as an integer.
    data.placedObjects[2].buildEnd = 639028674231500000;
    data.UpdatePosition(1, {-3, 0, 4.5f}, {0, 270, 0});
    // Compares the whole layout, so a field lost on either side of the round trip shows here.
    EXPECT_EQ(ReadGarageData(data.ToJson(), rules), data);
    // Other readers expect the members in this order.
    const std::string text = data.ToJson();
    EXPECT_LT(text.find("\"garageSizeId\""), text.find("\"placedObjects\""));
    EXPECT_LT(text.find("\"placedObjects\""), text.find("\"counter\""));
}

// Indices stay equal to positions in the list: with 1 deleted from 0, 1, 2, the old 2 becomes 1,
// and counter drops to 2, the next free number.
TEST(GarageLayout, DeletingRenumbersTheRestAndTheNextPropTakesTheFreedNumber)
{
    PlayerGarageData data;
    for (int index = 0; index < 3; ++index)
        data.AddProp(Entry(index));
    data.DeleteProp(1);
    ASSERT_EQ(data.placedObjects.size(), 2u);
    EXPECT_EQ(data.placedObjects[0].index, 0);
    EXPECT_EQ(data.placedObjects[1].index, 1);
    EXPECT_EQ(data.counter, 2);
    data.AddProp(Entry(data.counter));
    EXPECT_EQ(data.placedObjects.back().index, 2);
}

TEST(GarageLayout, ADamagedOrHostileRecordLoadsWhatIsValid)
{
    // Has neither rotation nor buildEnd, so a record without them must still load.
    const std::string good = R"({"index": 0, "objectId": "prop_sofa", "position": {"x": 1, "y": 0, "z": 2}})";
    struct Case {
        const char* what;
        std::string text;
        std::size_t props;
    };
    // Damage to one entry costs that entry alone: the good one after it still loads. 1e300 is also
    // beyond what a float can hold, about 3.4e38.
    const Case cases[] = {
        {"not JSON", "{\"placedObjects\": [", 0},
        {"not an object", "[1, 2]", 0},
        {"wrong types", R"({"garageSizeId": "big", "placedObjects": {"a": 1}, "counter": "x"})", 0},
        {"empty ids, quietly", R"({"placedObjects": [{"objectId": ""}, {"index": 1}, )" + good + "]}", 1},
        {"an unknown prop", R"({"placedObjects": [{"objectId": "prop_moon"}, )" + good + "]}", 1},
        {"off the floor",
         R"({"placedObjects": [{"objectId": "prop_sofa", "position": {"x": 40, "z": 0}}, )" + good + "]}", 1},
        {"far beyond any floor",
         R"({"placedObjects": [{"objectId": "prop_sofa", "position": {"x": 1e300}}, )" + good + "]}", 1},
        {"a string for a number",
         R"({"placedObjects": [{"objectId": "prop_sofa", "rotation": {"y": "45"}}, )" + good + "]}", 1},
        {"a bad build time", R"({"placedObjects": [{"objectId": "prop_sofa", "buildEnd": -5}, )" + good + "]}", 1},
        {"an entry that is no object", R"({"placedObjects": [7, null, )" + good + "]}", 1},
    };
    for (const Case& each : cases) {
        const PlayerGarageData data = ReadGarageData(each.text, rules);
        EXPECT_EQ(data.placedObjects.size(), each.props) << each.what;
        // The counter follows from the props that were kept, whatever the record says.
        EXPECT_EQ(data.counter, static_cast<int>(data.placedObjects.size())) << each.what;
    }
}

// Size 9 is none of the three, so size 0 and its limit of 12 apply. All entries claim index 3 and
// are numbered afresh from 0, and the stored counter of 2 gives way to 12.
TEST(GarageLayout, TenThousandEntriesAndClashingNumbersStillGiveAUsableGarage)
{
    std::string text = R"({"garageSizeId": 9, "counter": 2, "placedObjects": [)";
    for (int index = 0; index < 10000; ++index)
        text +=
            std::string(index ? "," : "") + R"({"index": 3, "objectId": "prop_palm", "position": {"x": 0, "z": 0}})";
    text += "]}";
    const PlayerGarageData data = ReadGarageData(text, rules);
    EXPECT_EQ(data.garageSizeId, 0) << "an unknown size is the smallest";
    ASSERT_EQ(data.placedObjects.size(), 12u) << "no more than the size allows";
    for (int index = 0; index < 12; ++index)
        EXPECT_EQ(data.placedObjects[static_cast<std::size_t>(index)].index, index);
    EXPECT_EQ(data.counter, 12);
}

TEST(GarageGrid, SnapsDownwardAndKeepsPropsApart)
{
    // Rounds towards minus infinity: -0.3 goes to -1, where truncation would give 0 and make the
    // cell around zero twice as wide. The height is left alone.
    EXPECT_EQ(SnapToGrid({2.7f, 0.3f, -0.3f}, 1), Vec3(2, 0.3f, -1));
    EXPECT_EQ(SnapToGrid({-0.25f, 0, 0.75f}, 0.5f), Vec3(-0.5f, 0, 0.5f));

    // Centre, half extents and a turn in degrees: this one covers x from -1 to 1 and z from -0.5
    // to 0.5.
    const Footprint sofa{{0, 0}, {1, 0.5f}, 0};
    EXPECT_TRUE(Overlaps(sofa, {{1.5f, 0}, {1, 0.5f}, 0}));
    EXPECT_FALSE(Overlaps(sofa, {{2, 0}, {1, 0.5f}, 0})) << "touching is not overlapping";
    EXPECT_FALSE(Overlaps(sofa, {{0, 1.2f}, {1, 0.5f}, 0}));
    // Unturned, the other starts at z 0.7 and clears the sofa. Turned, its long half extent of 1
    // lies along z and it starts at 0.2.
    EXPECT_TRUE(Overlaps(sofa, {{0, 1.2f}, {1, 0.5f}, 90})) << "turned, it reaches across";
    EXPECT_FALSE(Overlaps(sofa, {{1.9f, 1.1f}, {0.5f, 0.5f}, 45})) << "a turned corner clears it";
    // The sofa fills the width exactly, so touching the bounds counts as within.
    EXPECT_TRUE(Within(sofa, {-1, -1}, {1, 1}));
    // Turned by 90 degrees it reaches 1 along z, past the bound of 0.6.
    EXPECT_FALSE(Within({{0, 0}, {1, 0.5f}, 90}, {-1, -0.6f}, {1, 0.6f}));
}

TEST(GarageGrid, FindsWhatTheCameraPointsAt)
{
    // Falls as fast as it moves forward, so from height 5 and z -5 it meets the floor at z 0.
    const Ray down{{0, 5, -5}, glm::normalize(Vec3(0, -1, 1))};
    const std::optional<Vec3> floor = FloorHit(down);
    ASSERT_TRUE(floor);
    EXPECT_NEAR(floor->z, 0, 1e-4f);
    EXPECT_FALSE(FloorHit({{0, 5, 0}, {0, 1, 0}})) << "looking up";
    // The prop covers z from -1 to 0 and heights from 0 to 1, and the ray crosses it corner to
    // corner. The one below stands at x 3 while the ray stays at x 0.
    EXPECT_TRUE(RayHitsProp(down, {{0, -0.5f}, {0.5f, 0.5f}, 0}, 0, 1));
    EXPECT_FALSE(RayHitsProp(down, {{3, 0}, {0.5f, 0.5f}, 0}, 0, 1));
}

TEST(GarageGrid, TheBuildLabelStaysWithinNoughtAndAHundred)
{
    EXPECT_EQ(BuildPercent(0, 2), 0);
    EXPECT_EQ(BuildPercent(1, 2), 50);
    // 7200 of 2 would be 360000 percent, and -3 of 2 would be -150, so both ends need the clamp.
    EXPECT_EQ(BuildPercent(7200, 2), 100) << "a clock moved far on";
    EXPECT_EQ(BuildPercent(-3, 2), 0) << "a clock moved back";
    // The outer spaces, the prefix and the clone suffix go, and the remaining underscore becomes a
    // space.
    EXPECT_EQ(Labelize("  Prop_Neon_Sign(Clone) "), "Neon Sign");
}

} // namespace
} // namespace torvask
