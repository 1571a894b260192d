// A district's boards in the drift-run panel, filled by several players on one of our servers: each row's rank,
// name as text, score and avatar, the scopes, a row whose avatar cannot be read, and offline and refused boards. The
// players drive their runs in games of their own, as separate devices.
#include "bot/RaceDriver.h"
#include "bot/Steps.h"
#include "client/BackendClient.h"
#include "client/FaultyProxy.h"
#include "client/ServerProcess.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <future>
#include <map>
#include <set>

namespace torvask {
namespace {

using nlohmann::json;

constexpr const char* district = "district_shinjuku";

/// A row of the board as the player sees it.
struct BoardRow {
    int rank = 0;
    std::string name;
    int score = 0;
    bool avatar = false;

    bool operator==(const BoardRow&) const = default;
};

void PrintTo(const BoardRow& row, std::ostream* out)
{
    *out << row.rank << ' ' << row.name << ' ' << row.score << (row.avatar ? " with avatar" : " without avatar");
}

/// The rows wholly in view, in the order shown.
std::vector<BoardRow> RowsInView(GameClient& game)
{
    const std::vector<SeenWidget> widgets = game.Widgets();
    auto at = std::ranges::find(widgets, std::string("Scroll"), &SeenWidget::name);
    if (at == widgets.end())
        return {};
    const SeenWidget view = *at;
    const auto inView = [&view](const SeenWidget& w) {
        return w.x >= view.x - 1 && w.y >= view.y - 1 && w.x + w.width <= view.x + view.width + 1 &&
               w.y + w.height <= view.y + view.height + 1;
    };
    std::vector<BoardRow> rows;
    std::vector<bool> whole; // a row cut by the view's edge lacks its rank, name or score
    // The board's widgets follow its scroll view, each row's parts after the row.
    for (++at; at != widgets.end() && inView(*at); ++at) {
        if (at->name == "Row") {
            rows.emplace_back();
            whole.push_back(false);
        } else if (rows.empty()) {
            continue;
        } else if (at->name == "Rank") {
            rows.back().rank = std::stoi(at->text);
        } else if (at->name == "Name") {
            rows.back().name = at->text;
        } else if (at->name == "Score") {
            rows.back().score = std::stoi(at->text);
            whole.back() = rows.back().rank > 0 && at->height >= 40;
        } else if (at->name == "Avatar") {
            rows.back().avatar = true;
        }
    }
    std::vector<BoardRow> shown;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (whole[i])
            shown.push_back(rows[i]);
    return shown;
}

/// Every row of the board that is open, scrolled through from the top as a player would.
std::vector<BoardRow> ReadBoard(GameClient& game)
{
    // The reply fills the rows, or says the board is empty; then the loading overlay fades out.
    game.WaitUntil("the board's reply", [&] { return !RowsInView(game).empty() || !game.TextOf("Empty").empty(); });
    game.Wait(0.6);
    std::map<int, BoardRow> seen;
    for (int look = 0; look < 50; ++look) {
        const std::size_t before = seen.size();
        for (const BoardRow& row : RowsInView(game))
            seen[row.rank] = row;
        if (look > 0 && seen.size() == before)
            break;
        game.Wheel(640, 430, -3);
        game.Wait(0.5);
    }
    std::vector<BoardRow> rows;
    for (const auto& [rank, row] : seen)
        rows.push_back(row);
    return rows;
}

/// A player known to the test: what the server should rank, and whether the game can draw its avatar.
struct Entry {
    std::string name;
    int score = 0;
    enum class Avatar { Readable, Unreadable, None } avatar = Avatar::Readable;
};

/// The rows that a board of these entries shows, from `start` for `count`: ranked by score, best first, with a rank
/// for each entry and no row for one without avatar text.
std::vector<BoardRow> Expected(std::vector<Entry> entries, std::size_t start = 0, std::size_t count = 100)
{
    std::ranges::sort(entries, std::greater{}, &Entry::score);
    std::vector<BoardRow> rows;
    for (std::size_t i = start; i < entries.size() && i < start + count; ++i)
        if (entries[i].avatar != Entry::Avatar::None)
            rows.push_back({.rank = static_cast<int>(i) + 1,
                            .name = entries[i].name,
                            .score = entries[i].score,
                            .avatar = entries[i].avatar == Entry::Avatar::Readable});
    return rows;
}

/// Where the board around a player starts: that player near the middle of 25, the window kept whole at either end.
std::size_t AroundStart(std::vector<Entry> entries, const std::string& name)
{
    std::ranges::sort(entries, std::greater{}, &Entry::score);
    const auto position = static_cast<std::ptrdiff_t>(std::ranges::find(entries, name, &Entry::name) - entries.begin());
    return static_cast<std::size_t>(
        std::max<std::ptrdiff_t>(0, std::min(position - 12, static_cast<std::ptrdiff_t>(entries.size()) - 25)));
}

bool ShowsAlert(GameClient& game, const std::string& text)
{
    return std::ranges::any_of(game.Widgets(), [&](const SeenWidget& w) { return w.text == text; });
}

/// From the run's results back to its panel, and to the board of that tab.
void OpenBoard(GameClient& game, const std::string& tab)
{
    game.WaitUntil(
        "the results", [&] { return game.CanTap("BackToWorldmap"); }, 60);
    game.Tap("BackToWorldmap");
    game.Tap("ShowPlayerLeaderboardButton");
    game.Tap(tab);
}

/// How many finished runs the game has sent to the district's board and the server has taken.
int PostedRuns(const GameClient& game)
{
    const std::string log = game.Log();
    const std::string line = std::string("Succes sending score to leaderboard : ") + district;
    int count = 0;
    for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        ++count;
    return count;
}

class Leaderboard : public testing::Test {
protected:
    /// A session on the device's account, made if it is new: {PlayFabId, SessionTicket}.
    json Login(const std::string& device)
    {
        return http
            .Call("LoginWithAndroidDeviceID",
                  {{"TitleId", "T0RV1"}, {"AndroidDeviceId", device}, {"CreateAccount", true}})
            .Data();
    }

    /// Another player, straight on the server: a name, an avatar text and a best score.
    std::string Rival(const std::string& device, const std::string& name, const std::string& avatar, int score)
    {
        const json login = Login(device);
        const std::string ticket = login["SessionTicket"];
        http.Call("UpdateUserTitleDisplayName", {{"DisplayName", name}}, ticket);
        if (!avatar.empty())
            http.Call("UpdateAvatarUrl", {{"ImageUrl", avatar}}, ticket);
        http.Call("UpdatePlayerStatistics", {{"Statistics", {{{"StatisticName", district}, {"Value", score}}}}},
                  ticket);
        return login["PlayFabId"];
    }

    /// `a` asks `b`, and `b` accepts.
    void MakeFriends(const std::string& a, const std::string& b)
    {
        const json asking = Login(a);
        const json asked = Login(b);
        const auto run = [this](const json& as, const char* function, const json& other) {
            const BackendReply reply = http.Call(
                "ExecuteCloudScript",
                {{"FunctionName", function}, {"FunctionParameter", {{"FriendPlayFabId", other["PlayFabId"]}}}},
                as["SessionTicket"]);
            ASSERT_EQ(reply.status, 200);
            ASSERT_FALSE(reply.Data().contains("Error")) << reply.body.dump();
        };
        run(asking, "SendFriendRequest", asked);
        run(asked, "AcceptFriendRequest", asking);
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
    game.Shot(game.DataFolder().File("leaderboard.png"));

    // Every scope reloads; the friends board of a player with no friends and no score is empty.
    game.Tap("SwitchGlobalLeaderboard");
    game.WaitUntil("the global board", [&] { return Texts(game, "Score").size() == 4; });
    game.Tap("SwitchFriendsLeaderboard");
    // The rows go as soon as the tab is pressed; the message comes with the board's answer.
    game.WaitUntil("the friends board", [&] {
        return Texts(game, "Score").empty() && game.TextOf("Empty").find("No scores") != std::string::npos;
    });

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

TEST_F(Leaderboard, DriftRunsOfSeveralPlayersRankOnEveryBoardAndAWorseRunKeepsTheBest)
{
    // Forty others spread over the scores that a run reaches, so that the board around a player is a window of it;
    // two of them, friends of Aiko's, have avatar text that cannot be read or none at all.
    std::vector<Entry> everyone;
    const std::string avatar = R"({"avatarGender": 0, "avatarHead": "male_head_ace", "avatarBody": "male_body_racer"})";
    for (int i = 1; i <= 40; ++i) {
        const Entry rival{.name = fmt::format("Rival {:02}", i), .score = 2500 * i + 13};
        Rival(fmt::format("rival-{}", i), rival.name, avatar, rival.score);
        everyone.push_back(rival);
    }
    everyone.push_back({.name = "Broken", .score = 61001, .avatar = Entry::Avatar::Unreadable});
    Rival("broken", "Broken", "{not an avatar", 61001);
    everyone.push_back({.name = "Hidden", .score = 58001, .avatar = Entry::Avatar::None});
    Rival("hidden", "Hidden", "", 58001);
    MakeFriends("aiko", "bento");
    MakeFriends("broken", "aiko");
    MakeFriends("hidden", "aiko");

    // Three devices, each with its own game; Chiyo's goes through a proxy that refuses the global board.
    FaultyProxy refusing(server.Url(), "GetLeaderboard", FaultyProxy::Fault::Refuse);
    const auto device = [](const std::string& url, const std::string& id) {
        ClientOptions options;
        options.environment = {"TORVASK_BACKEND_URL=" + url, "TORVASK_DEVICE_ID=" + id};
        return options;
    };
    GameClient aiko(device(server.Url(), "aiko"));
    GameClient bento(device(server.Url(), "bento"));
    GameClient chiyo(device(refusing.Url(), "chiyo"));

    // Each drives a run of its own length at once, and crashes out of it.
    const auto drive = [](GameClient& game, const char* name, float seconds) {
        return std::async(std::launch::async, [&game, name, seconds] {
            LaunchIntoDriftRun(game, {{"username", name}});
            RaceDriver(game).DriveFor(seconds);
            DriveIntoTraffic(game);
            game.WaitUntil("the score's post", [&] { return PostedRuns(game) == 1; });
            return game.Record()["highScoreRun"][district].get<int>();
        });
    };
    std::vector<std::future<int>> runs;
    runs.push_back(drive(aiko, "Aiko", 24));
    runs.push_back(drive(bento, "Bento", 12));
    runs.push_back(drive(chiyo, "Chiyo", 4));
    std::vector<int> bests;
    for (std::future<int>& run : runs)
        bests.push_back(run.get());
    everyone.push_back({.name = "Aiko", .score = bests[0]});
    everyone.push_back({.name = "Bento", .score = bests[1]});
    everyone.push_back({.name = "Chiyo", .score = bests[2]});
    std::set<int> scores;
    for (const Entry& entry : everyone)
        scores.insert(entry.score);
    ASSERT_EQ(scores.size(), everyone.size()) << "two runs scored the same; the ranks would depend on time";

    // Aiko runs again and crashes at once: the worse score goes to the server too, and the best stands.
    aiko.Tap("BackToWorldmap", 0, 60);
    aiko.Tap("ProceedDriftRun");
    DriveIntoTraffic(aiko);
    aiko.WaitUntil("the second post", [&] { return PostedRuns(aiko) == 2; });
    const int worse = RoadView::Look(aiko).score;
    ASSERT_LT(worse, bests[0]);
    EXPECT_EQ(aiko.Record()["highScoreRun"][district], bests[0]);

    // The global board, as Bento sees it: every player in the order of their bests, Aiko's first run among them.
    OpenBoard(bento, "SwitchGlobalLeaderboard");
    EXPECT_EQ(ReadBoard(bento), Expected(everyone));

    // Around Aiko: 25 of them with Aiko near the middle; among Aiko's friends: their places among themselves, the
    // row with unreadable avatar text without its figure, the one with none not shown and its place given to nobody.
    OpenBoard(aiko, "SwitchRegionLeaderboard");
    EXPECT_EQ(ReadBoard(aiko), Expected(everyone, AroundStart(everyone, "Aiko"), 25));
    aiko.Tap("SwitchFriendsLeaderboard");
    std::vector<Entry> friends;
    std::ranges::copy_if(everyone, std::back_inserter(friends), [](const Entry& entry) {
        return entry.name == "Aiko" || entry.name == "Bento" || entry.name == "Broken" || entry.name == "Hidden";
    });
    EXPECT_EQ(ReadBoard(aiko), Expected(friends));

    // Bento's friends board holds Bento and Aiko; offline, a board says so and asks nothing.
    bento.Tap("SwitchFriendsLeaderboard");
    std::vector<Entry> bentos;
    std::ranges::copy_if(everyone, std::back_inserter(bentos),
                         [](const Entry& entry) { return entry.name == "Aiko" || entry.name == "Bento"; });
    EXPECT_EQ(ReadBoard(bento), Expected(bentos));
    bento.Ask("device", {{"online", false}});
    bento.Tap("SwitchGlobalLeaderboard");
    bento.WaitUntil("the offline message", [&] { return ShowsAlert(bento, "Connection Failure !"); });
    EXPECT_TRUE(RowsInView(bento).empty());

    // A refused board says so and stays empty; the board around Chiyo still comes.
    OpenBoard(chiyo, "SwitchGlobalLeaderboard");
    chiyo.WaitUntil("the refusal", [&] { return ShowsAlert(chiyo, "Failed to get leaderboard data"); });
    EXPECT_TRUE(RowsInView(chiyo).empty());
    chiyo.Tap("SwitchRegionLeaderboard");
    EXPECT_EQ(ReadBoard(chiyo), Expected(everyone, AroundStart(everyone, "Chiyo"), 25));

    for (GameClient* game : {&aiko, &bento, &chiyo})
        EXPECT_EQ(game->Status().errors, 0) << game->Log();
}

} // namespace
} // namespace torvask
