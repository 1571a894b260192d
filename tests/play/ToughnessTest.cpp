// What a careless player, a power cut and a damaged save do to the game: it survives each, and plays on.
#include "bot/Monkey.h"
#include "bot/Steps.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iostream>

namespace torvask {
namespace {

// The result becomes part of a test's name, for which GoogleTest accepts only letters, digits and
// underscores and wants each to be unique.
std::string StateName(SavedState state)
{
    switch (state) {
    case SavedState::Fresh: return "Fresh";
    case SavedState::AfterLesson: return "AfterLesson";
    case SavedState::MidCareer: return "MidCareer";
    }
    // Reached only by a value outside the three. The switch has no default, so a compiler can warn
    // when an enumerator is added and not named here.
    return "";
}

// Adds nothing of its own; it only carries the parameter that GetParam hands to the test.
struct EachSavedState : testing::TestWithParam<SavedState> {};

// No crash, no error in the log, no negative balance, and the main menu always within reach.
TEST_P(EachSavedState, SurvivesAMonkey)
{
    // The two lower bounds below show that the run did something: a monkey that stayed on one
    // screen, or that was not checked for a way out, would otherwise pass.
    const MonkeyReport report = PlayMonkey({.seed = 7, .start = GetParam(), .gameSeconds = 40, .exitCheckEvery = 15});
    EXPECT_GE(report.exitChecks, 2);
    EXPECT_GT(report.menus.size(), 1u) << "the monkey never left its first screen";
}

// The last argument names each case by its state, as in
// Monkey/EachSavedState.SurvivesAMonkey/Fresh, where GoogleTest would otherwise number them.
INSTANTIATE_TEST_SUITE_P(Monkey, EachSavedState,
                         testing::Values(SavedState::Fresh, SavedState::AfterLesson, SavedState::MidCareer),
                         [](const auto& test) { return StateName(test.param); });

// Takes a copy, so the caller's record keeps its playtime for the separate comparison. Playtime is
// the one value that may differ between the old record and the new one.
Json WithoutPlaytime(Json record)
{
    record.erase("playtime");
    return record;
}

// TORVASK_POWER_CUTS sets how many; the game is relaunched after each.
TEST(PowerCut, EveryRelaunchLoadsTheLastRecordSavedOrTheOneBefore)
{
    const char* asked = std::getenv("TORVASK_POWER_CUTS");
    // Without the variable there are 20 cuts. Text that is not a number gives 0 from atoi, and
    // then the loop does not run.
    const int cuts = asked ? std::atoi(asked) : 20;
    // The fixed seed repeats the same series of requests and delays in each run, though where a
    // kill lands still depends on the machine.
    std::mt19937 random(3);
    GameClient game;
    StoreReturningPlayer(game, {{"credit", 12345}});
    int newer = 0;
    for (int cut = 0; cut < cuts; ++cut) {
        // Each round starts from the Start screen, both after the first launch and after the
        // relaunch that ended the round before.
        ArriveAt(game, "Start");
        ASSERT_EQ(game.Status().errors, 0) << game.Log();
        // Whatever the last reply saw is on the disk: the frame's changes are saved before its reply.
        const Json before = game.StoredRecord();
        // Each saves the record: a focus loss (the application's pause) or closing the window.
        const bool closes = std::uniform_int_distribution(0, 3)(random) == 0;
        // One draw in four closes the window. The others lose the focus, regain it and run 30
        // frames, so the kill can fall before, during or after the save.
        const std::vector<Json> requests = closes ? std::vector<Json>{{{"do", "quit"}}}
                                                  : std::vector<Json>{{{"do", "device"}, {"focus", false}},
                                                                      {{"do", "device"}, {"focus", true}},
                                                                      {{"do", "wait"}, {"frames", 30}}};
        // From a microsecond to 16 ms, as many in each octave: a save takes a few milliseconds.
        const double delay = std::exp2(std::uniform_real_distribution(0.0, 14.0)(random));
        // The exponent is drawn evenly, not the delay: 0 gives 1 microsecond, 3 gives 8, 10 gives
        // 1024 and 14 would give 16384. Half of the cuts therefore come within 128 microseconds,
        // which is 2 to the power 7.
        game.KillDuring(requests, std::chrono::microseconds(std::lround(delay)));
        game.Relaunch();

        const Json stored = game.Get("userData");
        // Checked before the text is taken out, since get<std::string> throws on a value of
        // another type.
        ASSERT_TRUE(stored.is_string()) << "after cut " << cut;
        // With exceptions turned off, a torn text comes back as a discarded value, so the next
        // assertion can report the cut and the text.
        const Json after = Json::parse(stored.get<std::string>(), nullptr, false);
        ASSERT_FALSE(after.is_discarded()) << "after cut " << cut << ": " << stored;
        // Either record is acceptable, the one from before the requests or the one they saved, as
        // the two may differ in playtime alone. Anything else that changed was lost or mixed.
        ASSERT_EQ(WithoutPlaytime(after), WithoutPlaytime(before)) << "after cut " << cut;
        ASSERT_GE(after["playtime"], before["playtime"]) << "after cut " << cut;
        ASSERT_TRUE(game.Get("userData.unreadable").is_null()) << "after cut " << cut;
        // A true comparison adds 1. The sum is only printed and not asserted, because how the cuts
        // divide depends on the speed of the machine.
        newer += after["playtime"] != before["playtime"];
    }
    std::cout << newer << " of " << cuts << " cuts came after the new record was saved\n";
}

/// A named player's record as the game writes it, with races won, a second car and parts in the bag.
const Json& SavedRecord()
{
    // Made on the first call by playing the game once, then shared by all the damage tests of the
    // process. The reference stays valid until exit, and it is const, so a damage works on a copy.
    static const Json record = [] {
        GameClient game;
        StoreReturningPlayer(game,
                             {{"races", {{"Point 1-1A", {{"state", 3}, {"star", 2}}}, {"Point 1-1B", {{"state", 2}}}}},
                              {"credit", 54321},
                              {"blitz", 321},
                              {"garage", {{"AkumaGT", 1}, {"Tengu", 1}}}});
        GoToMainMenu(game);
        game.Tap("StageSelectMenu"); // fills in the zones
        ArriveAt(game, "StageSelect");
        // Read only after the visit to the map, so the record also has what that screen adds and
        // the damages reach those values too.
        return game.Record();
    }();
    return record;
}

/// Applies `change` to every value below `value` that `matches`, deepest first.
void ChangeEvery(Json& value, const std::function<bool(const Json&)>& matches, const std::function<void(Json&)>& change)
{
    // Members come before the value that holds them, so whatever `change` writes is not walked in
    // its turn. A map's keys stay as they are, as the loop runs over its values.
    if (value.is_structured())
        for (Json& member : value)
            ChangeEvery(member, matches, change);
    if (matches(value))
        change(value);
}

// One way to spoil a record. The name ends up in the test's name, so it has to be unique and
// without spaces. The result of `apply` is raw text and not Json, because some damages leave
// nothing that parses.
struct Damage {
    const char* name;
    std::function<std::string(Json)> apply;
    // Only the damaged values are lost: the races won and the money stay.
    bool keepsProgress = false;
};

// The first three leave text that is no record at all; those after them leave valid JSON with
// wrong contents. Entries without a final true are asked only to lead to the menu, the map and a
// race, not to keep the progress.
const Damage damages[] = {
    {"CutInHalf",
     [](const Json& record) {
         // Half of the text leaves the outer braces open, so it cannot be parsed.
         const std::string text = record.dump(2);
         return text.substr(0, text.size() / 2);
     }},
    {"CutToNothing", [](const Json&) { return std::string(); }},
    {"NotARecord", [](const Json&) { return std::string("[1, 2, 3]"); }},
    {"NumbersAsTexts",
     [](Json record) {
         // A credit of 54321 becomes the text "54321". Nested numbers, such as a race's stars,
         // change as well.
         ChangeEvery(record, &Json::is_number, [](Json& number) { number = number.dump(); });
         return record.dump();
     }},
    {"TextsAsNumbers",
     [](Json record) {
         ChangeEvery(record, &Json::is_string, [](Json& text) { text = 7; });
         return record.dump();
     }},
    {"ListsAndMapsSwapped",
     [](Json record) {
         // Only the top level is swapped, and a value that has been replaced is not looked into.
         for (auto& [key, value] : record.items())
             if (value.is_object())
                 value = Json::array({1, "two"});
             else if (value.is_array())
                 value = Json::object({{"one", 1}});
         return record.dump();
     }},
    {"FlagsAsNumbers",
     [](Json record) {
         // 2 is neither of the numbers usually read as a flag.
         ChangeEvery(record, &Json::is_boolean, [](Json& flag) { flag = 2; });
         return record.dump();
     }},
    {"NegativeNumbers",
     [](Json record) {
         // Whole numbers stay whole and fractions stay fractions, so only the sign and size are
         // wrong. The credit turns into -54321, yet the test still demands that no balance is
         // negative.
         ChangeEvery(record, &Json::is_number,
                     [](Json& number) { number = number.is_number_integer() ? Json(-54321) : Json(-3.5); });
         return record.dump();
     }},
    {"HugeNumbers",
     [](Json record) {
         // The largest 64-bit integer overflows as soon as one is added, and 1e300 is far beyond
         // what a float can hold.
         ChangeEvery(record, &Json::is_number, [](Json& number) {
             number = number.is_number_integer() ? Json(9'223'372'036'854'775'807) : Json(1e300);
         });
         return record.dump();
     }},
    {"HugeNegativeNumbers",
     [](Json record) {
         // The smallest 64-bit integer has no positive counterpart, so negating it overflows.
         // Fractions are left alone here.
         ChangeEvery(record, &Json::is_number_integer,
                     [](Json& number) { number = Json(std::numeric_limits<std::int64_t>::min()); });
         return record.dump();
     }},
    {"UnknownIds",
     [](Json record) {
         record["carId"] = "Nonesuch";
         for (auto& [key, value] : record.items())
             if (value.is_object()) {
                 // A key cannot be changed in place, so the map is rebuilt: "Tengu" in the garage
                 // becomes "Nonesuch Tengu" with the same value. Only maps directly below the
                 // record are renamed.
                 Json renamed = Json::object();
                 for (auto& [id, member] : value.items())
                     renamed["Nonesuch " + id] = member;
                 value = renamed;
             }
         return record.dump();
     }},
    {"EveryOtherKeyMissing",
     [](Json record) {
         Json kept = Json::object();
         int index = 0;
         // Keeps the keys at places 0, 2, 4 and so on in iteration order, so a new key in the
         // record can shift which ones are lost.
         for (auto& [key, value] : record.items())
             if (index++ % 2 == 0)
                 kept[key] = value;
         return kept.dump();
     }},
    {"Nulls",
     [](Json record) {
         // The keys remain with null behind them, which is a different case from the missing keys
         // above.
         for (auto& [key, value] : record.items())
             if (key != "username")
                 value = nullptr;
         return record.dump();
     }},
    {"TiersTheSettingsDoNotOffer",
     [](Json record) {
         record["graphic"] = 3;
         record["postFX"] = 7;
         return record.dump();
     },
     true},
    {"ValuesOfTheWrongType",
     [](Json record) {
         // Spoils several values at once, but leaves the races and the blitz alone, which the test
         // compares. Tengu's count becomes a text, and the car must still be in the garage
         // afterwards.
         record["credit"] = 1.5;
         record["droneSight"] = "true";
         record["username"] = 42;
         record["codex"] = Json::object({{"ONE", 1}});
         record["supplySlot"] = Json::object({{"first", 0}});
         record["supplies"] = {{"0", {{"countdownStart", "12345678.00:00:00"}}}};
         record["garage"]["Tengu"] = "1";
         return record.dump();
     },
     true},
};

// GoogleTest finds this by its name and the argument's type, so it has to stay in the namespace of
// Damage. Without it a failure would print the struct's bytes.
void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

struct EachDamage : testing::TestWithParam<Damage> {};

TEST_P(EachDamage, StillLeadsToTheMenuTheMapAndARace)
{
    GameClient game;
    game.Set("policy", 1);
    game.Set("userData", GetParam().apply(SavedRecord()));
    std::mt19937 random(5);
    ASSERT_TRUE(ReachMainMenu(game, random)) << game.Log();
    game.Tap("SelectVehicleMenu");
    ASSERT_TRUE(ReachMainMenu(game, random)) << "from the dealership";
    game.Tap("StageSelectMenu");
    ArriveAt(game, "StageSelect");
    // Taken before the race is entered, so it shows what loading made of the damage and not what a
    // race added.
    const Json record = game.Record();
    // An empty answer means that no balance is below zero. This holds for each damage, whether or
    // not it keeps the progress.
    EXPECT_EQ(NegativeBalance(record), "");
    // The credit is not compared, because one of the damages marked this way overwrites it.
    if (GetParam().keepsProgress) {
        EXPECT_EQ(record["races"]["Point 1-1A"], Json({{"state", 3}, {"star", 2}}));
        EXPECT_EQ(record["blitz"], SavedRecord()["blitz"]);
        EXPECT_TRUE(record["garage"].contains("Tengu"));
    }
    // The first race has to be open whatever was lost, even when the record is empty.
    EnterRace(game, "Point 1-1A");
    game.WaitUntil("the start", [&] { return IsRacing(game); });
    EXPECT_EQ(game.Status().errors, 0) << game.Log();
    game.Quit();
}

// The table stands earlier in the same source, so it is already built when ValuesIn copies it
// during start-up.
INSTANTIATE_TEST_SUITE_P(DamagedRecord, EachDamage, testing::ValuesIn(damages),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace torvask
