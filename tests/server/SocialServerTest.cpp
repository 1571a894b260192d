// Friends and boards on our server, driven over HTTP as the game drives them.
#include "ServerFixture.h"

#include <gmock/gmock.h>

namespace torvask {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

// The ticket is what a player acts with; the id is how other players name it.
struct Player {
    std::string ticket, id;
};

json Cloud(ServerFixture& server, const Player& as, const std::string& name, const std::string& other = {})
{
    json body = {{"FunctionName", name}};
    // Without another player the parameter is left out entirely, which is also how the test of a
    // missing id is made.
    if (!other.empty())
        body["FunctionParameter"] = {{"FriendPlayFabId", other}};
    return server.Call("ExecuteCloudScript", body, as.ticket).Data();
}

/// The function's own refusal, or empty when it succeeded.
std::string Refusal(const json& reply)
{
    // Error holds an object whose own Error is the name, so the name lies two levels down.
    return reply.contains("Error") ? reply["Error"]["Error"].get<std::string>() : std::string();
}

json FriendsOf(ServerFixture& server, const Player& as)
{
    return Cloud(server, as, "GetFriendListData")["FunctionResult"]["socialData"];
}

// Gives the first tag of that player's entry, or the empty string when the list has no such entry,
// so a check against a tag also fails when the player is missing.
std::string TagOf(const json& friends, const std::string& id)
{
    for (const json& entry : friends)
        if (entry["friendId"] == id)
            return entry["friendTags"][0];
    return {};
}

// A failed ASSERT leaves only this function and not the test that called it, so the test goes on
// and later checks may fail as well.
void Post(ServerFixture& server, const Player& as, const std::string& district, const json& score)
{
    ASSERT_EQ(server
                  .Call("UpdatePlayerStatistics", {{"Statistics", {{{"StatisticName", district}, {"Value", score}}}}},
                        as.ticket)
                  .status,
              200);
}

// Keeps the order of the rows and pairs each id with its stated position, so one comparison checks
// both.
std::vector<std::pair<std::string, std::int64_t>> Ranks(const json& reply)
{
    std::vector<std::pair<std::string, std::int64_t>> ranks;
    for (const json& entry : reply["Leaderboard"])
        ranks.emplace_back(entry["PlayFabId"], entry["Position"]);
    return ranks;
}

TEST(SocialServer, FriendRequestsAreAskedAcceptedRejectedAndDeletedWithTheirTagsOnBothSides)
{
    ServerFixture server;
    const auto [at, ai] = server.Device("a");
    const auto [bt, bi] = server.Device("b");
    const auto [ct, ci] = server.Device("c");
    const Player a{at, ai}, b{bt, bi}, c{ct, ci};

    // No friends is an empty array, not null or a missing key.
    EXPECT_EQ(FriendsOf(server, a), json::array());
    EXPECT_EQ(Refusal(Cloud(server, a, "SendFriendRequest", b.id)), "");
    // One request makes an entry on both sides, and the tag tells them apart: the one who asked
    // sees Request, the one who was asked sees Requester.
    EXPECT_EQ(TagOf(FriendsOf(server, a), b.id), "Request");
    EXPECT_EQ(TagOf(FriendsOf(server, b), a.id), "Requester");

    // Oneself, twice, back the other way, an unknown id, a missing id: each refused, nothing changed.
    EXPECT_EQ(Refusal(Cloud(server, a, "SendFriendRequest", a.id)), "InvalidParams");
    EXPECT_EQ(Refusal(Cloud(server, a, "SendFriendRequest", b.id)), "InvalidParams");
    // With a request already open between the two, asking back does not count as accepting it.
    EXPECT_EQ(Refusal(Cloud(server, b, "SendFriendRequest", a.id)), "InvalidParams");
    EXPECT_EQ(Refusal(Cloud(server, a, "SendFriendRequest", "0000000000000000")), "AccountNotFound");
    EXPECT_EQ(Refusal(Cloud(server, a, "SendFriendRequest")), "InvalidParams");
    EXPECT_EQ(Refusal(Cloud(server, a, "AcceptFriendRequest", b.id)), "InvalidParams") << "only the asked one accepts";

    EXPECT_EQ(Refusal(Cloud(server, b, "AcceptFriendRequest", a.id)), "");
    EXPECT_EQ(TagOf(FriendsOf(server, a), b.id), "Friend");
    EXPECT_EQ(TagOf(FriendsOf(server, b), a.id), "Friend");
    EXPECT_EQ(Refusal(Cloud(server, a, "SendFriendRequest", b.id)), "InvalidParams") << "already a friend";

    // The third is rejected, and then the friendship ends through the same function.
    EXPECT_EQ(Refusal(Cloud(server, c, "SendFriendRequest", a.id)), "");
    EXPECT_EQ(Refusal(Cloud(server, a, "RejectFriendRequest", c.id)), "");
    // Rejecting clears the entry of the one who asked too, not only that of the one who refused.
    EXPECT_EQ(FriendsOf(server, c), json::array());
    // Nothing is left between the two, so a second rejection and the deletion after it are refused
    // instead of passing silently.
    EXPECT_EQ(Refusal(Cloud(server, a, "RejectFriendRequest", c.id)), "InvalidParams");
    EXPECT_EQ(Refusal(Cloud(server, a, "DeleteFriendList", c.id)), "InvalidParams");
    // Here b ends a friendship that a had asked for: either side may end it.
    EXPECT_EQ(Refusal(Cloud(server, b, "RejectFriendRequest", a.id)), "");
    EXPECT_EQ(FriendsOf(server, a), json::array());
    EXPECT_EQ(FriendsOf(server, b), json::array());

    // An earlier rejection does not bar the same two from becoming friends later.
    EXPECT_EQ(Refusal(Cloud(server, a, "SendFriendRequest", c.id)), "");
    EXPECT_EQ(Refusal(Cloud(server, c, "AcceptFriendRequest", a.id)), "");
    EXPECT_EQ(Refusal(Cloud(server, c, "DeleteFriendList", a.id)), "");
    EXPECT_EQ(FriendsOf(server, a), json::array());
}

TEST(SocialServer, AFriendsEntryComesFromTheirStoredRecordReadDefensivelyAndWithoutTheirEmail)
{
    ServerFixture server;
    const auto [at, ai] = server.Device("a");
    const auto [bt, bi] = server.Device("b");
    const Player a{at, ai}, b{bt, bi};
    // Sound and unsound values side by side: markup in the name, a text for a number, a number too
    // large, a head of 5,000 letters, and addresses both at the top and inside the car.
    const json record = {{"username", "Rin <b>[PLAYER NAME]</b>"},
                         {"email", "rin@example.com"},
                         {"GangName", "Night Owls"},
                         {"level", 11},
                         {"streetCred", "three"},
                         {"totalReputation", 1LL << 40},
                         {"avatarGender", "Female"},
                         {"avatarHead", std::string(5000, 'h')},
                         {"carId", "car_02"},
                         {"cars", {{"car_02", {{"carId", "car_02"}, {"liveryIndexPos", 3}, {"ownerEmail", "x@y"}}}}}};
    ASSERT_EQ(server
                  .Call("UpdateUserData",
                        {{"Data", {{"PlayerGameData", record.dump()}, {"PlayerGarageData", R"({"props":[1,2]})"}}},
                         {"Permission", "Public"}},
                        b.ticket)
                  .status,
              200);
    // These replies are not looked at; if either call failed, the checks on the list below would
    // show it.
    Cloud(server, a, "SendFriendRequest", b.id);
    Cloud(server, b, "AcceptFriendRequest", a.id);

    const json friends = FriendsOf(server, a);
    ASSERT_EQ(friends.size(), 1u);
    const json& entry = friends[0];
    EXPECT_EQ(entry["friendUsername"], "Rin <b>[PLAYER NAME]</b>");
    EXPECT_EQ(entry["friendGangName"], "Night Owls");
    EXPECT_EQ(entry["friendLevel"], 11);
    EXPECT_EQ(entry["friendStreetCredibility"], 0) << "a text where a number belongs";
    EXPECT_EQ(entry["friendReputation"], 0) << "beyond a whole number of the game";
    EXPECT_EQ(entry["friendAvatarGender"], "Female");
    // Only the upper bound is checked: 5,000 letters must not come through, whether they are cut
    // or dropped.
    EXPECT_LE(entry["friendAvatarHead"].get<std::string>().size(), 100u);
    EXPECT_EQ(entry["friendCarId"], "car_02");
    EXPECT_EQ(entry["friendCarData"]["car_02"]["liveryIndexPos"], 3);
    // The garage was saved as text and comes back parsed, as an object inside the entry.
    EXPECT_EQ(entry["friendGarageData"], json::parse(R"({"props":[1,2]})"));
    // Searches the whole list as text for "@", so an address under any key is caught, the car's
    // "x@y" included.
    EXPECT_THAT(friends.dump(), Not(HasSubstr("@")));

    // A player with nothing stored, or an unreadable record, still makes an entry of defaults.
    ASSERT_EQ(server
                  .Call("UpdateUserData",
                        {{"Data", {{"PlayerGameData", "{\"level\": [tru"}}}, {"Permission", "Public"}}, b.ticket)
                  .status,
              200);
    // The friendship is still listed although the record can't be read.
    const json broken = FriendsOf(server, a);
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(broken[0]["friendLevel"], 0);
    // The earlier record said Female, so this is the default and not a value left from before.
    EXPECT_EQ(broken[0]["friendAvatarGender"], "Male");
    EXPECT_EQ(broken[0]["friendCarData"], json::object());
}

TEST(SocialServer, BoardsRankTheKeptBestsGloballyAroundThePlayerAndAmongFriends)
{
    ServerFixture server;
    std::vector<Player> players;
    for (int i = 0; i < 40; ++i) {
        const auto [ticket, id] = server.Device("p" + std::to_string(i));
        players.push_back({ticket, id});
        // Player i scores 1000 - 10 i, so it stands at position i; each posts a worse run afterwards.
        Post(server, players.back(), "district_01", 1000 - 10 * i);
        // Posted after the better score, so the best is kept by its size and not by which came
        // last.
        Post(server, players.back(), "district_01", 5);
        ++server.now;
    }
    Post(server, players[0], "district_02", 77);
    // Looks into the list at each call, which works because no player is added after this point.
    const auto id = [&](int i) { return players[i].id; };

    const json global = server
                            .Call("GetLeaderboard",
                                  {{"StatisticName", "district_01"},
                                   {"StartPosition", 0},
                                   {"MaxResultsCount", 100},
                                   {"ProfileConstraints", {{"ShowDisplayName", true}, {"ShowAvatarUrl", true}}}},
                                  players[3].ticket)
                            .Data();
    // 100 rows are allowed and 40 players have scores, so the board simply ends at the last one.
    ASSERT_EQ(global["Leaderboard"].size(), 40u);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(global["Leaderboard"][i]["PlayFabId"], id(i));
        EXPECT_EQ(global["Leaderboard"][i]["Position"], i);
        EXPECT_EQ(global["Leaderboard"][i]["StatValue"], 1000 - 10 * i) << "a worse run never lowers a best";
    }

    const auto around = [&](int i) {
        return Ranks(server
                         .Call("GetLeaderboardAroundPlayer",
                               {{"StatisticName", "district_01"}, {"MaxResultsCount", 25}}, players[i].ticket)
                         .Data());
    };
    // In the middle, at the top and at the bottom: 25 rows, the player among them.
    for (const auto& [player, first] : {std::pair{20, 8}, {0, 0}, {2, 0}, {39, 15}}) {
        // With 25 rows there are 12 on each side of the player: 20 starts at 20 - 12 = 8. For 2
        // that would be -10, so the board starts at 0; for 39 it would run past the end, so it
        // moves back to 40 - 25 = 15.
        const auto rows = around(player);
        ASSERT_EQ(rows.size(), 25u) << player;
        EXPECT_EQ(rows.front().second, first) << player;
        // Each row must hold the player of that global position: for player 20, row 12 is 8 + 12,
        // the player itself.
        for (std::size_t row = 0; row < rows.size(); ++row)
            EXPECT_EQ(rows[row], std::pair(id(first + row), std::int64_t(first + row))) << player;
    }

    // Friends: the player and its accepted friends, ranked among themselves; a pending request does not count.
    Cloud(server, players[30], "SendFriendRequest", id(5));
    Cloud(server, players[5], "AcceptFriendRequest", id(30));
    // Left unanswered on purpose. Player 35 has 650, less than player 30's 700, so counting it
    // would add a fourth row.
    Cloud(server, players[30], "SendFriendRequest", id(35));
    Cloud(server, players[30], "SendFriendRequest", id(10));
    Cloud(server, players[10], "AcceptFriendRequest", id(30));
    const json friends = server
                             .Call("GetFriendLeaderboard",
                                   {{"StatisticName", "district_01"}, {"StartPosition", 0}, {"MaxResultsCount", 100}},
                                   players[30].ticket)
                             .Data();
    // Scores of 950, 900 and 700 take the places 0, 1 and 2: positions count within this group,
    // not on the global board.
    EXPECT_EQ(Ranks(friends),
              (std::vector<std::pair<std::string, std::int64_t>>{{id(5), 0}, {id(10), 1}, {id(30), 2}}));

    // Equal bests: the earlier first, then by id; the board around a player places it where the global one does,
    // and a page from a later start goes on from there.
    Post(server, players[7], "district_03", 500);
    // Moves the clock so that player 7's score is the earlier one; 8 and 9 then post at the same
    // moment, which leaves only their ids to order them.
    ++server.now;
    Post(server, players[8], "district_03", 500);
    Post(server, players[9], "district_03", 500);
    // Posted last but highest, so it has to come first: time matters only between equal scores.
    Post(server, players[6], "district_03", 900);
    // The server hands out the ids, so the test works out which of the two comes first instead of
    // assuming it.
    const std::string first = std::min(id(8), id(9));
    const std::string second = std::max(id(8), id(9));
    const std::vector<std::pair<std::string, std::int64_t>> tied{{id(6), 0}, {id(7), 1}, {first, 2}, {second, 3}};
    EXPECT_EQ(Ranks(server.Call("GetLeaderboard", {{"StatisticName", "district_03"}}, players[1].ticket).Data()), tied);
    // A board of one around a player is that player alone, at its place.
    for (std::size_t place = 0; place < tied.size(); ++place) {
        // The search can't fail, as each id in the expected list was taken from these same
        // players.
        const Player& as = *std::ranges::find(players, tied[place].first, &Player::id);
        EXPECT_EQ(Ranks(server
                            .Call("GetLeaderboardAroundPlayer",
                                  {{"StatisticName", "district_03"}, {"MaxResultsCount", 1}}, as.ticket)
                            .Data()),
                  (std::vector<std::pair<std::string, std::int64_t>>{tied[place]}));
    }
    // The page begins between the two that are equal in score and time, and its row keeps the
    // global position 2 instead of starting again from 0.
    EXPECT_EQ(Ranks(server
                        .Call("GetLeaderboard",
                              {{"StatisticName", "district_03"}, {"StartPosition", 2}, {"MaxResultsCount", 1}},
                              players[1].ticket)
                        .Data()),
              (std::vector<std::pair<std::string, std::int64_t>>{{first, 2}}));

    // Another district is a board of its own; an unknown one is empty.
    EXPECT_EQ(Ranks(server.Call("GetLeaderboard", {{"StatisticName", "district_02"}}, players[1].ticket).Data()),
              (std::vector<std::pair<std::string, std::int64_t>>{{id(0), 0}}));
    EXPECT_EQ(server.Call("GetLeaderboard", {{"StatisticName", "nowhere"}}, players[1].ticket).Data()["Leaderboard"],
              json::array());
    // 101 is one more than the 100 rows accepted above; the others are a start below zero and a
    // request that names no board.
    for (const json& bad : {json{{"StatisticName", "district_01"}, {"MaxResultsCount", 101}},
                            json{{"StatisticName", "district_01"}, {"StartPosition", -1}}, json::object()})
        EXPECT_EQ(server.Call("GetLeaderboard", bad, players[1].ticket).Error(), "InvalidParams") << bad;
    // Sent without a ticket, so there is no player whose friends could be ranked.
    EXPECT_EQ(server.Call("GetFriendLeaderboard", {{"StatisticName", "district_01"}}).Error(), "NotAuthenticated");
}

TEST(SocialServer, ABoardRowCarriesTheDisplayNameAndAvatarAsStored)
{
    ServerFixture server;
    const auto [ticket, id] = server.Device("a");
    const Player a{ticket, id};
    ASSERT_EQ(server.Call("UpdateUserTitleDisplayName", {{"DisplayName", "[b]Ace[/b]"}}, ticket).status, 200);
    // The avatar is a JSON text and not a web address, and it is accepted and given back as plain
    // text.
    ASSERT_EQ(server.Call("UpdateAvatarUrl", {{"ImageUrl", R"({"avatarGender": 1})"}}, ticket).status, 200);
    Post(server, a, "district_01", 300);
    // Asks for no profile fields, unlike the global board above, and the row still has to carry
    // them.
    const json row = server.Call("GetLeaderboard", {{"StatisticName", "district_01"}}, ticket).Data()["Leaderboard"][0];
    EXPECT_EQ(row["DisplayName"], "[b]Ace[/b]");
    // The name stands both in the row and in its profile, and its square brackets come back
    // unchanged in both.
    EXPECT_EQ(row["Profile"]["DisplayName"], "[b]Ace[/b]");
    EXPECT_EQ(row["Profile"]["AvatarUrl"], R"({"avatarGender": 1})");
}

} // namespace
} // namespace torvask
