// The game's friend operations against our server: a request found by player id, the answers, and a function's own
// refusal reported as the call's failure; and a hostile friend record read without a fault.
#include "../server/ServerFixture.h"
#include "hub/HubTest.h"
#include "online/backend/BackendManager.h"
#include "online/social/SocialFriendlistManager.h"

#include "data/HarluneUtil.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace torvask {
namespace {

using nlohmann::json;

class Friends : public HubTest {
protected:
    static void SetUpTestSuite()
    {
        server = std::make_unique<ServerFixture>();
        setenv("TORVASK_BACKEND_URL", server->server->Url().c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        unsetenv("TORVASK_BACKEND_URL");
        server.reset();
    }

    /// Runs frames until it holds, giving the server a real moment each, for at most about ten seconds.
    bool Until(const std::function<bool()>& holds)
    {
        for (int frame = 0; frame < 2000 && !holds(); ++frame) {
            game.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return holds();
    }

    BackendManager& Backend() { return *hub->backend; }

public:
    static inline std::unique_ptr<ServerFixture> server;
};

json Cloud(const std::string& ticket, const std::string& name, const std::string& other)
{
    return Friends::server
        ->Call("ExecuteCloudScript", {{"FunctionName", name}, {"FunctionParameter", {{"FriendPlayFabId", other}}}},
               ticket)
        .Data();
}

TEST_F(Friends, ARequestByPlayerIdIsSentAnsweredAndAFunctionsRefusalIsAFailure)
{
    if (!Backend().IsLoggedIn())
        Backend().Login([] {}, [] {});
    ASSERT_TRUE(Until([&] { return Backend().IsLoggedIn(); }));
    const std::string me = Backend().SessionPlayer();
    const auto [otherTicket, other] = server->Device("other");
    const auto [askerTicket, asker] = server->Device("asker");

    // A player id is no user name: the look-up falls back to the id, and the request goes out.
    bool sent = false;
    Backend().AddFriend(other, [&] { sent = true; });
    ASSERT_TRUE(Until([&] { return sent; }));
    bool listed = false;
    Backend().GetFriendList([&] { listed = true; }, {});
    ASSERT_TRUE(Until([&] { return listed; }));
    ASSERT_EQ(Backend().listFriendData().size(), 1u);
    EXPECT_EQ(Backend().listFriendData()[0].friendId, other);
    EXPECT_EQ(Backend().listFriendData()[0].Relation(), "Request");

    // Asking twice is refused by the function: no success, and the player is told.
    bool again = false;
    Backend().AddFriend(other, [&] { again = true; });
    EXPECT_TRUE(Until([&] { return Shows("friend username / id / email not found!"); }));
    EXPECT_FALSE(again);

    // A text that finds nobody ends silently.
    bool nobody = false;
    Backend().AddFriend("nobodyatall", [&] { nobody = true; });
    Run(1);
    EXPECT_FALSE(nobody);

    // Accepting a request: the success comes once the fresh list is stored.
    ASSERT_EQ(Cloud(askerTicket, "SendFriendRequest", me).count("Error"), 0u);
    std::string tagAtSuccess;
    Backend().AcceptFriendRequest(asker, [&] {
        for (const FriendData& entry : Backend().listFriendData())
            if (entry.friendId == asker)
                tagAtSuccess = entry.Relation();
    });
    ASSERT_TRUE(Until([&] { return !tagAtSuccess.empty(); }));
    EXPECT_EQ(tagAtSuccess, "Friend");

    // Accepting what nobody asked is the function's refusal: its message, and no success.
    bool accepted = false;
    Backend().AcceptFriendRequest(other, [&] { accepted = true; });
    EXPECT_TRUE(Until([&] { return Shows("That player has not asked this one."); }));
    EXPECT_FALSE(accepted);

    // Rejecting ends the request, and deleting the friendship.
    bool rejected = false, deleted = false;
    Backend().RejectFriendRequest(other, [&] { rejected = true; });
    ASSERT_TRUE(Until([&] { return rejected; }));
    Backend().RejectFriendRequest(asker, [&] { deleted = true; });
    ASSERT_TRUE(Until([&] { return deleted; }));
    EXPECT_TRUE(Backend().listFriendData().empty());
}

TEST(FriendData, AHostileRecordReadsAsDefaultsWhereItIsWrong)
{
    const json hostile = {{"friendId", 12},
                          {"friendUsername", "[ff0000]<b>x</b>\x01"},
                          {"friendTags", {7, "Friend"}},
                          {"friendStreetCredibility", 99},
                          {"friendLevel", "high"},
                          {"friendRacesWon", 5},
                          {"friendTotalRaces", 4},
                          {"friendAvatarGender", "Male"},
                          {"friendCarId", "car_404"},
                          {"friendCarData", {{"car_404", "not a car"}, {"car_01", {{"liveryIndexPos", -3}}}}},
                          {"friendGarageData", "[]"}};
    const FriendData data = ReadFriendData(hostile);
    EXPECT_EQ(data.friendId, "");
    EXPECT_EQ(data.friendUsername, "[ff0000]<b>x</b>\x01");
    EXPECT_EQ(data.Relation(), "Friend") << "the tags that are texts";
    EXPECT_EQ(data.StreetCredTitle(), "") << "a rank outside the titles";
    EXPECT_EQ(data.friendLevel, 0);
    EXPECT_EQ(data.WinRate(), 100);
    EXPECT_EQ(data.CarData().carId, "car_404") << "a car that cannot be read is a new one";
    EXPECT_EQ(data.friendGarageData, json::object());
    EXPECT_EQ(ReadFriendData(json::array()).Relation(), "");
    EXPECT_EQ(ReadFriendData({{"friendTags", json::array()}}).Relation(), "");

    FriendData titled;
    titled.friendAvatarGender = "Female";
    titled.friendStreetCredibility = 6;
    EXPECT_EQ(titled.StreetCredTitle(), "Drift Queen");
    titled.friendAvatarGender = "Other";
    EXPECT_EQ(titled.StreetCredTitle(), "");
}

TEST(FriendList, PagesTheQueryAndWhatAnotherPlayersTextShowsAs)
{
    for (const auto& [entries, pages] : {std::pair{0, 1}, {3, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}})
        EXPECT_EQ(FriendPages::Count(entries), pages) << entries;

    EXPECT_EQ(FriendQuery("  #A1B2C3  "), "A1B2C3");
    EXPECT_EQ(FriendQuery("##Kai#to"), "Kaito");
    EXPECT_EQ(FriendQuery(""), "") << "an empty text passes, and finds nobody";
    for (const char* refused : {"kai.to", "a@b", "ka ito", "R\u014dnin", "[b]x[/b]"})
        EXPECT_EQ(FriendQuery(refused), std::nullopt) << refused;

    // Control characters go, broken UTF-8 is marked, markup stays as text, and a long name ends in an ellipsis.
    EXPECT_EQ(ShownName("Ka\x01i\nto\x7f\u0085"), "Kaito");
    EXPECT_EQ(ShownName("M\xff"
                        "ei\xe3\x81"),
              "M\uFFFDei\uFFFD\uFFFD");
    EXPECT_EQ(ShownName("[b]Mei[/b] [PLAYER NAME]"), "[b]Mei[/b] [PLAYER NAME]");
    EXPECT_EQ(ShownName(std::string(40, 'x'), 32), std::string(32, 'x') + "\u2026");
    EXPECT_EQ(ShownName("\u6708\u5149", 1), "\u6708\u2026");

    // A car the catalogue knows has its overall index, an unknown one 0, and absurd upgrades count as the most.
    CarAttributes car;
    car.carId = "AkumaGT";
    const int plain = OverallIndexOf(car);
    EXPECT_GT(plain, 0);
    car.topSpeedPlus = 1e30f;
    car.accelerationPlus = std::numeric_limits<float>::quiet_NaN();
    car.handlingPlus = -5;
    EXPECT_GE(OverallIndexOf(car), plain);
    EXPECT_LE(OverallIndexOf(car), HarluneUtil::OveralIndex(40, 7, 1));
    car.carId = "car_404";
    EXPECT_EQ(OverallIndexOf(car), 0);
}

} // namespace
} // namespace torvask
