// A district's boards in the drift-run panel, filled by several players on one of our servers: each row's rank,
// name as text, score and avatar, the scopes, a row whose avatar cannot be read, and an offline board.
#include "bot/Steps.h"
#include "client/BackendClient.h"
#include "client/ServerProcess.h"

#include <gmock/gmock.h>

namespace torvask {
namespace {

using nlohmann::json;

constexpr const char* district = "district_shinjuku";

class Leaderboard : public testing::Test {
protected:
    /// Another player, straight on the server: a name, an avatar text and a best score.
    std::string Rival(const std::string& device, const std::string& name, const std::string& avatar, int score)
    {
        const BackendReply login = http.Call(
            "LoginWithAndroidDeviceID", {{"TitleId", "T0RV1"}, {"AndroidDeviceId", device}, {"CreateAccount", true}});
        const std::string ticket = login.Data()["SessionTicket"];
        http.Call("UpdateUserTitleDisplayName", {{"DisplayName", name}}, ticket);
        if (!avatar.empty())
            http.Call("UpdateAvatarUrl", {{"ImageUrl", avatar}}, ticket);
        http.Call("UpdatePlayerStatistics", {{"Statistics", {{{"StatisticName", district}, {"Value", score}}}}},
                  ticket);
        return login.Data()["PlayFabId"];
    }

    static std::vector<std::string> Texts(GameClient& game, const std::string& name)
    {
        std::vector<std::string> texts;
        for (const SeenWidget& widget : game.Widgets())
            if (widget.name == name)
                texts.push_back(widget.text);
        return texts;
    }

    TempFolder serverData;
    ServerProcess server{serverData.Path()};
    BackendClient http{server.Url()};
};

TEST_F(Leaderboard, TheDriftRunPanelShowsTheDistrictsBoardsRankedWithNamesAsTextAndAvatars)
{
    const std::string female = R"({"avatarGender": 1, "avatarHead": "female_head_sakura"})";
    const std::string male = R"({"avatarGender": 0, "avatarHead": "male_head_ace", "avatarBody": "male_body_racer"})";
    Rival("r1", "Kaito", male, 98000);
    Rival("r2", "[b]Mei[/b] [PLAYER NAME]", female, 91500);
    Rival("r3", "Broken", "{not an avatar", 88000);
    Rival("r4", "Hidden", "", 87000);
    Rival("r5", "Sora", R"({"avatarGender": 7, "avatarHead": "no_such_head"})", 64000);

    ClientOptions options;
    options.environment = {"TORVASK_BACKEND_URL=" + server.Url(), "TORVASK_DEVICE_ID=me"};
    GameClient game(options);
    StoreReturningPlayer(game, {{"username", "Rin"}});
    GoToMainMenu(game);
    game.Tap("StageSelectMenu");
    game.Tap("Drift Run 1");
    game.Tap("Drift Run 1");
    game.Tap("Proceed");
    game.Tap("ShowPlayerLeaderboardButton");
    game.WaitUntil("the board", [&] { return Texts(game, "Score").size() >= 4; });

    // The row without avatar text stays hidden and its rank goes to nobody; unreadable avatar text hides only that
    // row's figure.
    EXPECT_EQ(Texts(game, "Name"), (std::vector<std::string>{"Kaito", "[b]Mei[/b] [PLAYER NAME]", "Broken", "Sora"}));
    EXPECT_EQ(Texts(game, "Rank"), (std::vector<std::string>{"01", "02", "03", "05"}));
    EXPECT_EQ(Texts(game, "Score"), (std::vector<std::string>{"98000", "91500", "88000", "64000"}));
    game.Wait(0.6); // the loading overlay fades out
    game.Shot("leaderboard.png");

    // Every scope reloads; the friends board of a player with no friends and no score is empty.
    game.Tap("SwitchGlobalLeaderboard");
    game.WaitUntil("the global board", [&] { return Texts(game, "Score").size() == 4; });
    game.Tap("SwitchFriendsLeaderboard");
    game.WaitUntil("the friends board", [&] { return Texts(game, "Score").empty(); });
    EXPECT_THAT(game.TextOf("Empty"), testing::HasSubstr("No scores"));

    // Offline: the message, and no rows.
    game.Ask("device", {{"online", false}});
    game.Tap("SwitchGlobalLeaderboard");
    game.WaitUntil("the offline message", [&] {
        return std::ranges::any_of(game.Widgets(),
                                   [](const SeenWidget& w) { return w.text == "Connection Failure !"; });
    });
    EXPECT_TRUE(Texts(game, "Score").empty());

    // Back to the run.
    game.Ask("device", {{"online", true}});
    game.Tap("ShowDriftRunButton");
    EXPECT_TRUE(game.CanTap("ProceedDriftRun"));
}

} // namespace
} // namespace torvask
