/*
 * Checks the text form of the player's record in both directions, and what reading does with text
 * that is incomplete, damaged or no record at all. Writing is compared by pieces of the text and
 * by a full round trip. Reading starts from a new record's values and replaces those it can read,
 * listing the path of each value it had to give up. Only text that cannot be taken as a record
 * yields no result. The time span check at the end covers the form used for countdowns inside the
 * document.
 */
#include "data/UserDocument.h"

#include <climits>
#include <fmt/format.h>
#include <functional>
#include <gmock/gmock.h>

namespace torvask {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// A record filled with values that are easily lost in writing: quotes and non-Latin letters, a
// 64-bit count, a sum needing 17 digits, and keys added out of order.
User Veteran()
{
    User user{CarAttributes{}};
    user.username = "Ace \"東京\"";
    user.LastAdsAccess = 639'028'656'000'000'001; // no double holds this
    user.totalDistance = 0.1 + 0.2;
    user.bag = {{"tyre", 2}, {"clutch", 1}};
    user.AddZoneList({.gang = Gangs::Player, .unlocked = true, .zoneId = "b"});
    user.AddZoneList({.zoneId = "a"});
    user.AddSupplyDrop(1, {.countdownStart = TimeSpan::FromHours(26)});
    user.codex = {"ONE", "TWO"};
    user.cars["AkumaGT"].AddUnlockedLivery(10);
    user.cars["AkumaGT"].AddUnlockedLivery(2);
    return user;
}

TEST(UserDocument, ANewRecordHasTheStoredForm)
{
    const std::string text = WriteUserDocument(User(CarAttributes{}));
    EXPECT_THAT(text, StartsWith("{\n  \"username\": null,\n  \"playfabId\": \"\",\n  \"email\": null,\n"));
    EXPECT_THAT(text, EndsWith("  \"totalCleanRace\": 0,\n  \"UseCustomMusic\": false\n}"));
    // A float keeps its decimal point even when whole, and 0.55 is written in short form without
    // the extra digits of its binary value.
    for (const char* piece : {"\"credit\": 20000,\n", "\"totalExp\": 0.0,\n", "\"resolutionScale\": 0.55,\n",
                              "\"camType\": 1,\n", "\"zones\": {},\n", "\"codex\": [],\n",
                              "\"Point 1-1A\": {\n      \"state\": 1,\n      \"star\": 0\n    },\n"}) {
        EXPECT_THAT(text, HasSubstr(piece));
    }
}

TEST(UserDocument, MapsKeepTheirOrderAndNumbersTheirDigits)
{
    const std::string text = WriteUserDocument(Veteran());
    // The bag keeps the order of adding, tyre before clutch, whereas zones are sorted by id.
    // Liveries sort as numbers, so 2 comes before 10, which sorting as text would reverse. The 26
    // hours appear as one day and two hours.
    for (const char* piece :
         {"\"LastAdsAccess\": 639028656000000001,", "\"totalDistance\": 0.30000000000000004,",
          "\"tyre\": 2,\n    \"clutch\": 1\n", "\"0\": true,\n        \"2\": true,\n        \"10\": true\n",
          "\"zoneId\": \"a\"\n    },\n    \"b\": {\n      \"gang\": 4,", "\"countdownStart\": \"1.02:00:00\",",
          "\"codex\": [\n    \"ONE\",\n    \"TWO\"\n  ],"}) {
        EXPECT_THAT(text, HasSubstr(piece));
    }
    // Comparing the whole text after a round trip also covers the fields that the pieces above do
    // not name.
    EXPECT_EQ(WriteUserDocument(ReadUserDocument(text).value().user), text);
}

TEST(UserDocument, GivenKeysReplaceAndMissingOnesKeepANewRecordsValue)
{
    const User user =
        ReadUserDocument(R"({"blitz": 7, "races": {"X": {"star": 2}}, "totalExp": 3, "later": [1]})").value().user;
    EXPECT_EQ(user.blitz, 7);
    EXPECT_EQ(user.credit, 20000);
    EXPECT_EQ(user.totalExp, 3.0f);
    // A given map replaces the default one as a whole, so only X remains. Inside X the missing
    // state takes a race's own default.
    EXPECT_EQ(user.races.size(), 1u);
    EXPECT_EQ(user.races.Find("X")->state, Race::unlocked);
    EXPECT_TRUE(user.cars.empty());
}

TEST(UserDocument, HugeNumbersStopAtTheirFieldsLimit)
{
    const User user =
        ReadUserDocument(R"({"credit": 99999999999, "blitz": -99999999999, "level": 1e30, "totalExp": 1e300})")
            .value()
            .user;
    EXPECT_EQ(user.credit, INT_MAX);
    EXPECT_EQ(user.blitz, INT_MIN);
    EXPECT_EQ(user.level, INT_MAX);
    // 1e300 is far beyond a float, and a plain conversion could leave infinity in the record.
    EXPECT_TRUE(std::isfinite(user.totalExp));
}

TEST(UserDocument, OnlyTextThatIsNotARecordIsRefused)
{
    // The brackets balance, so only the depth of 200000 is at fault. It must lead to a refusal and
    // not exhaust the stack.
    const std::string bottomless = "{\"a\": " + std::string(200'000, '[') + std::string(200'000, ']') + ", \"b\": 1}";
    for (const std::string& text : std::vector<std::string>{"", "null", "[]", "7", "not json",
                                                            WriteUserDocument(Veteran()).substr(0, 900), bottomless}) {
        EXPECT_FALSE(ReadUserDocument(text)) << text.substr(0, 60);
    }
}

// One value that cannot be read costs that value alone: it keeps a new record's, and the rest is read.
TEST(UserDocument, AValueThatCannotBeReadKeepsItsDefaultAndTheRestIsRead)
{
    const User fresh;
    struct Case {
        // A key with its value, placed between two good values below, so that reading has to
        // continue past it.
        const char* damage;
        const char* key; ///< where the damage is reported
        std::function<bool(const User&)> repaired;
    };
    const auto creditIsNew = [&fresh](const User& user) { return user.credit == fresh.credit; };
    // A list with one bad element is dropped whole, as with codex, because leaving one out would
    // shift the others. The last case has a well-formed time, but its 12345678 days exceed what
    // 64-bit ticks can hold.
    const Case cases[] = {
        {R"("credit": 1.5)", "credit", creditIsNew},
        {R"("credit": "100")", "credit", creditIsNew},
        {R"("credit": null)", "credit", creditIsNew},
        {R"("credit": [1])", "credit", creditIsNew},
        {R"("droneSight": "true")", "droneSight", [](const User& user) { return user.droneSight; }},
        {R"("droneSight": 1)", "droneSight", [](const User& user) { return user.droneSight; }},
        {R"("username": 4)", "username", [](const User& user) { return user.username.empty(); }},
        {R"("codex": {"ONE": 1})", "codex", [](const User& user) { return user.codex.empty(); }},
        {R"("codex": ["ONE", 2, "THREE"])", "codex", [](const User& user) { return user.codex.empty(); }},
        {R"("cars": [])", "cars", [](const User& user) { return user.cars.empty(); }},
        {R"("graphic": "High")", "graphic", [](const User& user) { return user.graphic == GraphicTier::Low; }},
        // In a map, an entry that cannot be read is left out and the others are kept.
        {R"("races": {"A": 3, "B": {"star": 2}})", "races/A",
         [](const User& user) { return !user.races.contains("A") && user.races.Find("B")->star == 2; }},
        {R"("races": {"A": {"state": 2, "star": "two"}})", "races/A/star",
         [](const User& user) { return user.races.Find("A")->state == 2 && user.races.Find("A")->star == 0; }},
        {R"("supplySlot": {"first": 1, "2": 1})", "supplySlot/first",
         [](const User& user) { return user.supplySlot.size() == 1 && user.supplySlot.contains(2); }},
        {R"("supplies": {"0": {"countdownStart": "soon", "blitzFee": 4}})", "supplies/0/countdownStart",
         [](const User& user) { return user.supplies.Find(0)->blitzFee == 4; }},
        {R"("supplies": {"0": {"countdownStart": "12345678.00:00:00"}})", "supplies/0/countdownStart",
         [](const User& user) { return user.supplies.Find(0)->countdownStart == TimeSpan{}; }},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.damage);
        const std::optional<UserDocument> read =
            ReadUserDocument(fmt::format(R"({{"blitz": 7, {}, "totalExp": 3}})", damaged.damage));
        ASSERT_TRUE(read);
        EXPECT_TRUE(damaged.repaired(read->user));
        EXPECT_EQ(read->user.blitz, 7);
        EXPECT_EQ(read->user.totalExp, 3.0f);
        // Exactly one path is reported, the deepest one that failed: a bad star names races/A/star
        // and not the race.
        EXPECT_THAT(read->damaged, ElementsAre(damaged.key));
    }
}

TEST(TimeSpan, ReadsWhatItWrites)
{
    // A tick is 100 nanoseconds, so an hour is 36,000,000,000 ticks and 1.5 hours are
    // 54,000,000,000. The fraction has seven digits and is left out when zero, and days come
    // before a dot.
    const std::pair<const char*, std::int64_t> cases[] = {{"00:00:00", 0},
                                                          {"01:30:00", 54'000'000'000},
                                                          {"-1.02:00:00", -936'000'000'000},
                                                          {"00:00:01.0000500", 10'000'500}};
    for (const auto& [text, ticks] : cases) {
        EXPECT_EQ(TimeSpan{ticks}.ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text), TimeSpan{ticks});
    }
}

} // namespace
} // namespace torvask
