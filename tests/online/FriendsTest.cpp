// The game's friend operations against our server: a request found by player id, the answers, and a function's own
// refusal reported as the call's failure; and a hostile friend record read without a fault.
#include "../server/ServerFixture.h"
#include "online/backend/BackendManager.h"
#include "shell/HubTest.h"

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

} // namespace
} // namespace torvask
