#include "data/UserDocument.h"

#include <climits>
#include <gmock/gmock.h>

namespace torvask {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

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
    for (const char* piece : {"\"credit\": 20000,\n", "\"totalExp\": 0.0,\n", "\"resolutionScale\": 0.55,\n",
                              "\"camType\": 1,\n", "\"zones\": {},\n", "\"codex\": [],\n",
                              "\"Point 1-1A\": {\n      \"state\": 1,\n      \"star\": 0\n    },\n"}) {
        EXPECT_THAT(text, HasSubstr(piece));
    }
}

TEST(UserDocument, MapsKeepTheirOrderAndNumbersTheirDigits)
{
    const std::string text = WriteUserDocument(Veteran());
    for (const char* piece :
         {"\"LastAdsAccess\": 639028656000000001,", "\"totalDistance\": 0.30000000000000004,",
          "\"tyre\": 2,\n    \"clutch\": 1\n", "\"0\": true,\n        \"2\": true,\n        \"10\": true\n",
          "\"zoneId\": \"a\"\n    },\n    \"b\": {\n      \"gang\": 4,", "\"countdownStart\": \"1.02:00:00\",",
          "\"codex\": [\n    \"ONE\",\n    \"TWO\"\n  ],"}) {
        EXPECT_THAT(text, HasSubstr(piece));
    }
    EXPECT_EQ(WriteUserDocument(ReadUserDocument(text).value()), text);
}

TEST(UserDocument, GivenKeysReplaceAndMissingOnesKeepANewRecordsValue)
{
    const User user =
        ReadUserDocument(R"({"blitz": 7, "races": {"X": {"star": 2}}, "totalExp": 3, "later": [1]})").value();
    EXPECT_EQ(user.blitz, 7);
    EXPECT_EQ(user.credit, 20000);
    EXPECT_EQ(user.totalExp, 3.0f);
    EXPECT_EQ(user.races.size(), 1u);
    EXPECT_EQ(user.races.Find("X")->state, Race::unlocked);
    EXPECT_TRUE(user.cars.empty());
}

TEST(UserDocument, HugeNumbersStopAtTheirFieldsLimit)
{
    const User user =
        ReadUserDocument(R"({"credit": 99999999999, "blitz": -99999999999, "level": 1e30, "totalExp": 1e300})").value();
    EXPECT_EQ(user.credit, INT_MAX);
    EXPECT_EQ(user.blitz, INT_MIN);
    EXPECT_EQ(user.level, INT_MAX);
    EXPECT_TRUE(std::isfinite(user.totalExp));
}

TEST(UserDocument, DamagedTextIsRefused)
{
    const std::string bottomless = "{\"a\": " + std::string(200'000, '[') + std::string(200'000, ']') + ", \"b\": 1}";
    for (const std::string& text : std::vector<std::string>{
             "", "null", "[]", "not json", WriteUserDocument(Veteran()).substr(0, 900), R"({"credit": "many"})",
             R"({"credit": 1.5})", R"({"droneSight": 1})", R"({"cars": []})", R"({"races": {"A": 3}})",
             R"({"username": 4})", R"({"supplies": {"first": {}}})",
             R"({"supplies": {"0": {"countdownStart": "soon"}}})", bottomless}) {
        EXPECT_FALSE(ReadUserDocument(text)) << text.substr(0, 60);
    }
}

TEST(TimeSpan, ReadsWhatItWrites)
{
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
