/*
 * Takes the player's record through its whole life: a document in the store, the live owner that
 * loads it, the changes made in play, and the text written back. Most tests put a document in the
 * store, launch an owner on it and compare what the owner holds with what the store then contains.
 * Loading has effects of its own, since it repairs values, sets unreadable text aside, writes the
 * record and calls the links. Links that must hear about the load are therefore set before it. The
 * closing test works on a bare User, without store or engine.
 */
#include "data/GlobalUserData.h"

#include "data/Catalogue.h"
#include "data/UserDocument.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Object.h"
#include "platform/Store.h"

#include <climits>
#include <gmock/gmock.h>

namespace torvask {
namespace {

using testing::ElementsAre;

// Launching twice in one test plays the next start of the game, because both owners share the
// store.
class PlayerRecord : public testing::Test {
protected:
    // Leaves the owner unloaded, so that a test can set its links before calling Load.
    GlobalUserData& NewOwner() { return Object::Create("Hub").Add<GlobalUserData>(store, Catalogue::Get()); }

    GlobalUserData& Launch()
    {
        GlobalUserData& owner = NewOwner();
        owner.Load();
        return owner;
    }

    // Replaces whatever record the store held, including one written by an earlier launch in the
    // same test.
    GlobalUserData& LaunchWith(const std::string& document)
    {
        store.SetString("userData", document);
        return Launch();
    }

    // Declared before the engine and so destroyed after it, as the owners created in the engine
    // were given this store.
    Store store;
    Engine engine;
};

TEST_F(PlayerRecord, IsStoredAtOnceAndFoundUnchangedAtTheNextLaunch)
{
    GlobalUserData& first = Launch();
    EXPECT_EQ(first.data.cars["AkumaGT"].topSpeed, Catalogue::Get().StarterCar().topSpeed);
    EXPECT_FALSE(first.inventory.keyList.empty());
    // Nothing has called Save yet: the first load writes the new record by itself.
    EXPECT_EQ(store.GetString("userData"), WriteUserDocument(first.data));

    first.AddCredit(5);
    first.Save(false);
    const GlobalUserData& second = Launch();
    EXPECT_EQ(WriteUserDocument(second.data), WriteUserDocument(first.data));
    EXPECT_FALSE(second.recordWasUnreadable);
}

// The first record is text cut short, the second a number where text belongs. Each gets a key of
// its own, with .2 for the second, so a later failure does not overwrite an earlier one.
TEST_F(PlayerRecord, EveryUnreadableRecordIsKeptAside)
{
    EXPECT_TRUE(LaunchWith("{\"credit\": 12").recordWasUnreadable);
    store.SetInt("userData", 7);
    const GlobalUserData& owner = Launch();
    EXPECT_TRUE(owner.recordWasUnreadable);
    EXPECT_EQ(owner.Credit(), 20000);
    EXPECT_EQ(store.GetString("userData.unreadable"), "{\"credit\": 12");
    EXPECT_EQ(store.GetInt("userData.unreadable.2"), 7);
}

// The text parses and only credit is wrong, so this counts as repaired and not as unreadable.
// Credit falls back to a new player's 20000 while blitz and the race keep their stored values, and
// the text as it was found is still kept aside.
TEST_F(PlayerRecord, ARecordWithAValueThatCannotBeReadIsKeptAsideAndPlaysOn)
{
    const std::string document = R"({"credit": "lots", "blitz": 7, "races": {"Point 1-1A": {"state": 3}}})";
    const GlobalUserData& owner = LaunchWith(document);
    EXPECT_TRUE(owner.recordWasRepaired);
    EXPECT_FALSE(owner.recordWasUnreadable);
    EXPECT_EQ(owner.Credit(), 20000);
    EXPECT_EQ(owner.Blitz(), 7);
    EXPECT_EQ(owner.data.races.Find("Point 1-1A")->state, 3);
    EXPECT_EQ(store.GetString("userData.unreadable"), document);
}

TEST_F(PlayerRecord, AnImpossibleCarFallsBackToTheStarter)
{
    // These documents all parse; what fails is their meaning, such as an unknown car, no cars at
    // all, a negative index or a null id. The load must settle on the starter, with car id and
    // index agreeing.
    for (const char* document :
         {R"({"carId": "Hovercraft", "cars": {"Hovercraft": {}}})", R"({"cars": {}, "garage": {}})",
          R"({"indexCar": -1})", R"({"carId": "Ryujin", "indexCar": 4})", R"({"carId": null})",
          R"({"cars": {"AkumaGT": {"visualStageIndex": 9, "liveryIndexPos": -2}}})"}) {
        SCOPED_TRACE(document);
        GlobalUserData& owner = LaunchWith(document);
        EXPECT_FALSE(owner.recordWasUnreadable);
        EXPECT_EQ(owner.data.carId, "AkumaGT");
        EXPECT_EQ(owner.indexCar(), 3);
        // Checked first, so that the reads below meet an entry the load left there.
        ASSERT_TRUE(owner.data.cars.contains("AkumaGT"));
        EXPECT_EQ(owner.data.cars["AkumaGT"].visualStageIndex, 0);
        EXPECT_EQ(owner.data.cars["AkumaGT"].liveryIndexPos, 0);
    }
}

TEST_F(PlayerRecord, ImpossibleNumbersPlayOn)
{
    GlobalUserData& owner =
        LaunchWith(R"({"credit": 99999999999, "blitz": -4, "streetCred": 70, "avatarGender": "Female",
        "controllerType": 9, "graphic": 3, "postFX": -1, "camType": 2, "unit": 5, "resolutionScale": 0.1, "races": {}, "bag": {"tyre": 500, "from the future": 1}})");
    // Loading has already cut the credit to INT_MAX, so adding 100 must stay there and not
    // overflow the int.
    owner.AddCredit(100);
    EXPECT_EQ(owner.Credit(), INT_MAX);
    EXPECT_EQ(owner.Blitz(), 0);
    EXPECT_EQ(owner.streetCredTitle(), "Street Rascal");
    EXPECT_EQ(owner.data.controllerType, ControllerType::Touch);
    // The settings offer no Ultra: it plays as High.
    EXPECT_EQ(owner.data.graphic, GraphicTier::High);
    // Graphics tiers stop at the nearer end: 3 comes down to High, and -1 comes up to Low.
    EXPECT_EQ(owner.data.postFX, GraphicTier::Low);
    EXPECT_EQ(owner.data.camType, CameraType::Static);
    EXPECT_EQ(owner.data.unit, Unit::Metric);
    EXPECT_EQ(owner.ResolutionFactor(), 1);
    // The document's empty race list replaces the default one, so the load has to put the opening
    // race back.
    EXPECT_TRUE(owner.data.races.contains("Point 1-1A"));
    EXPECT_EQ(owner.inventory.CheckQuantity("tyre"), 99);
    // An unfamiliar id keeps its count in a loaded bag, while the tyres are cut from 500 to 99.
    EXPECT_EQ(owner.inventory.CheckQuantity("from the future"), 1);
}

TEST_F(PlayerRecord, TheResolutionScaleNeverLeavesTheNativeRange)
{
    // Below 0.2 the scale means the native resolution.
    for (const auto& [stored, factor] :
         {std::pair{0.0f, 1.0f}, {0.1f, 1.0f}, {0.2f, 0.2f}, {0.55f, 0.55f}, {7.0f, 1.0f}}) {
        // No case expects -1, so a load that never calls the link fails the check.
        float applied = -1;
        store.SetString("userData", fmt::format(R"({{"resolutionScale": {}}})", stored));
        GlobalUserData& owner = NewOwner();
        owner.links.applyResolution = [&applied](float given) { applied = given; };
        owner.Load();
        EXPECT_EQ(applied, factor) << stored;
        // Whatever factor was applied, the picture must have at least one row and never more than
        // the window.
        for (const int windowRows : {180, 720, 2160}) {
            const int rows = Graphics::PictureRows(windowRows, applied);
            EXPECT_TRUE(rows > 0 && rows <= windowRows) << stored << " " << windowRows;
        }
    }
}

// Adopting the id writes the record during the load, and the play time written comes from the
// clock link. The clock starts at 0 here, so the stored 90.5 must reach it before that write, or
// the record would lose it.
TEST_F(PlayerRecord, TakingTheStoredPlayerIdKeepsThePlayTime)
{
    store.SetString("userData", R"({"playtime": 90.5})");
    store.SetString("userplayfabid", "P7");
    float clock = 0;
    GlobalUserData& owner = NewOwner();
    owner.links.readPlaytime = [&] { return clock; };
    owner.links.writePlaytime = [&](float seconds) { clock = seconds; };
    owner.Load();
    const User stored = ReadUserDocument(store.GetString("userData")).value().user;
    EXPECT_EQ(stored.playfabId, "P7");
    EXPECT_EQ(stored.playtime, 90.5f);
}

// Of the three saves, the first is asked for but offline, the second online but not asked for, and
// only the third is both. The links are set after the launch, so the load's own write is not
// counted.
TEST_F(PlayerRecord, GoesToTheCloudOnlyWhenAskedAndOnline)
{
    GlobalUserData& owner = Launch();
    bool online = false;
    std::vector<std::string> uploads;
    owner.links.cloudReachable = [&] { return online; };
    owner.links.uploadToCloud = [&](const std::string& document) { uploads.push_back(document); };
    owner.Save(true);
    online = true;
    owner.Save(false);
    owner.AddBlitz(1);
    owner.Save(true);
    EXPECT_THAT(uploads, ElementsAre(WriteUserDocument(owner.data)));
}

TEST_F(PlayerRecord, BalancesStarsAndScoresOnlyMoveTheWayTheyMay)
{
    GlobalUserData& owner = Launch();
    // Taking 20500 from 20000 stops at 0 and does not leave a debt of 500.
    owner.DecreaseCredit(20500);
    EXPECT_EQ(owner.Credit(), 0);

    // A lower rating does not replace a better one, and the id "locked" adds nothing, so the total
    // stays 3.
    owner.SetRaceRating("Point 1-1A", 3);
    owner.SetRaceRating("Point 1-1A", 1);
    owner.SetRaceRating("locked", 2);
    EXPECT_EQ(owner.totalStars(), 3);

    std::vector<int> sent;
    owner.links.reports.sendHighscore = [&](const std::string&, int score) { sent.push_back(score); };
    // The lower run is still reported, although only the best is kept in the record.
    owner.data.SetHighScoreRun("bay", 900);
    owner.data.SetHighScoreRun("bay", 400);
    EXPECT_EQ(owner.data.highScoreRun["bay"], 900);
    EXPECT_THAT(sent, ElementsAre(900, 400));
}

TEST_F(PlayerRecord, TheBagHoldsKnownPartsFromNoneToNinetyNine)
{
    // An explicit empty record is used because a new player's bag already holds parts, which would
    // show up in the lists below.
    Inventory& bag = LaunchWith("{}").inventory;
    bag.AddItem("tyre", 150);
    bag.AddItem("turbo", 3);
    bag.AddItem("piston", 1);
    bag.AddItem("no such part", 1);
    // Removing 5 of 3 leaves 0, and the part stays in the key list even with none left.
    bag.RemoveItem("turbo", 5);
    EXPECT_EQ(bag.CheckQuantity("tyre"), 99);
    EXPECT_EQ(bag.CheckQuantity("turbo"), 0);
    EXPECT_THAT(bag.keyList, ElementsAre("tyre", "turbo", "piston"));
    EXPECT_THAT(bag.SortKeylist(bag.keyList, OrderType::Rarity), ElementsAre("turbo", "piston", "tyre"));
    EXPECT_THAT(bag.SortKeylist(bag.keyList, OrderType::Ascending), ElementsAre("piston", "turbo", "tyre"));
}

} // namespace
} // namespace torvask

namespace torvask {
namespace {

TEST(User, ARacePointClimbsUntilAGangTakesItAndTheMapResetKeepsTheRest)
{
    User user;
    const auto state = [&user] { return user.races.Find("Point 1-1A")->state; };
    // Each step is followed by the state it must leave. Another win does not undo a reward, and a
    // reward does not free a captured point; only claiming it back does.
    const std::pair<void (User::*)(std::string_view), int> steps[] = {
        {&User::AddWinRaces, Race::won},          {&User::AddRewardedRace, Race::rewarded},
        {&User::AddWinRaces, Race::rewarded},     {&User::SetCapturedRace, Race::captured},
        {&User::AddRewardedRace, Race::captured}, {&User::ClaimBackRace, Race::rewarded}};
    for (const auto& [step, after] : steps) {
        (user.*step)("Point 1-1A");
        EXPECT_EQ(state(), after);
    }
    // Winning at an unknown point must not create an entry for it.
    user.AddWinRaces("Point 9-9Z");
    EXPECT_FALSE(user.races.contains("Point 9-9Z"));

    user.AddLootboxesKey(LootBoxType::None, 5);
    user.AddDefeatedBosses("boss");
    user.AddDefeatedBosses("boss");
    EXPECT_EQ(user.lootboxKeys, User().lootboxKeys);
    EXPECT_EQ(user.defeatedBoss.size(), 1u);

    user.SetReputationDistrict("district_shinjuku", 40);
    user.AddUnlockedDistrict("district_chiyoda");
    user.credit = 5;
    user.racesWon = 3;
    // Races, district, bosses and the count of wins return to their beginnings, while the credit
    // stays.
    user.ResetWorldmapData();
    EXPECT_EQ(user.district, User().district);
    EXPECT_EQ(user.races.size(), 2u);
    EXPECT_EQ(state(), Race::unlocked);
    EXPECT_TRUE(user.defeatedBoss.empty());
    EXPECT_EQ(user.racesWon, 0);
    EXPECT_EQ(user.credit, 5);
}

} // namespace
} // namespace torvask
