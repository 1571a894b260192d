// Friends between devices on one of our servers, played through the social menu: asking by player id, the refusals
// the player is told of, accepting, rejecting and removing, the pages of five, each other's cards and profiles as
// they really are, and hostile records that open every screen without a fault.
#include "bot/Steps.h"
#include "client/BackendClient.h"
#include "client/ServerProcess.h"

#include <gmock/gmock.h>

namespace torvask {
namespace {

using testing::HasSubstr;

constexpr const char* refused = "friend username / id / email not found!";

class Friends : public testing::Test {
protected:
    /// A returning player on a device of its own, whose record is on the server: it has played once and quit.
    std::unique_ptr<GameClient> Player(const std::string& device, const Json& record)
    {
        ClientOptions options;
        options.environment = {"TORVASK_BACKEND_URL=" + server.Url(), "TORVASK_DEVICE_ID=" + device};
        auto game = std::make_unique<GameClient>(options);
        StoreReturningPlayer(*game, record);
        GoToMainMenu(*game);
        game->Quit();
        game->Relaunch();
        GoToMainMenu(*game);
        return game;
    }

    /// Opens the social menu, and answers the id that its page shows.
    static std::string OpenSocial(GameClient& game)
    {
        game.Tap("MenuSocial");
        ArriveAt(game, "SocialAvatar");
        const std::string line = game.TextOf("IdInfo");
        EXPECT_THAT(line, testing::StartsWith("ID : #"));
        return line.substr(std::string("ID : #").size());
    }

    static void OpenFriends(GameClient& game)
    {
        game.Tap("ShowSocialFriendlist");
        ArriveAt(game, "SocialFriendlist");
    }

    static std::vector<std::string> Texts(GameClient& game, const std::string& name)
    {
        std::vector<std::string> texts;
        for (const SeenWidget& widget : game.Widgets())
            if (widget.name == name)
                texts.push_back(widget.text);
        return texts;
    }

    /// The five slots of the page, top to bottom.
    static std::vector<std::string> Page(GameClient& game) { return Texts(game, "Entry"); }

    static bool Wears(GameClient& game, const std::string& item)
    {
        return std::ranges::any_of(game.Widgets(),
                                   [&](const SeenWidget& w) { return w.name.find(item) != std::string::npos; });
    }

    static void Ask(GameClient& game, const std::string& typed)
    {
        if (!game.CanTap("InputField"))
            game.Tap("ButtonOpenPanelAddFriend");
        game.Tap("InputField");
        for (int i = 0; i < 40; ++i)
            game.PressKey("Backspace");
        game.Type(typed);
        game.Tap("ButtonAddFriend");
    }

    /// Pages to that player's entry: back to the first, then on.
    static void Select(GameClient& game, const std::string& id)
    {
        const auto selected = [&] { return game.TextOf("PlayerId") == "ID : #" + id; };
        for (const char* arrow : {"Previous", "Next"})
            for (int step = 0; step < 20 && !selected() && game.CanTap(arrow); ++step) {
                const std::string page = game.TextOf("TabsLabel");
                game.Tap(arrow);
                game.Wait(0.3);
                if (game.TextOf("TabsLabel") != page)
                    game.Wait(1.2); // a page fade, which ignores paging
            }
        ASSERT_TRUE(selected()) << id;
    }

    static void Refresh(GameClient& game, const std::function<bool()>& until)
    {
        game.Tap("ButtonRefresh");
        game.WaitUntil("the refreshed list", until);
        game.Wait(0.3);
    }

    /// Logs another device in straight on the server, and answers its ticket and id.
    std::pair<std::string, std::string> Device(const std::string& device)
    {
        const BackendReply login = http.Call(
            "LoginWithAndroidDeviceID", {{"TitleId", "T0RV1"}, {"AndroidDeviceId", device}, {"CreateAccount", true}});
        return {login.Data()["SessionTicket"], login.Data()["PlayFabId"]};
    }

    void RequestFrom(const std::string& ticket, const std::string& to)
    {
        const BackendReply reply = http.Call(
            "ExecuteCloudScript",
            {{"FunctionName", "SendFriendRequest"}, {"FunctionParameter", {{"FriendPlayFabId", to}}}}, ticket);
        ASSERT_FALSE(reply.Data().contains("Error")) << reply.Data().dump();
    }

    static void Shoot(GameClient& game, const std::string& name)
    {
        if (const char* folder = std::getenv("TORVASK_SHOTS"))
            game.Shot(std::string(folder) + "/" + name);
    }

    TempFolder serverData;
    ServerProcess server{serverData.Path()};
    BackendClient http{server.Url()};
};

const Json aiko = {{"username", "Aiko"},
                   {"avatarGender", "Female"},
                   {"avatarHead", "female_head_sakura"},
                   {"avatarBody", "female_body_pilot"},
                   {"avatarLeg", "female_leg_racing"},
                   {"avatarAccessories", "female_accessories_visor"},
                   {"level", 3},
                   {"racesWon", 3},
                   {"totalRaces", 4},
                   {"follower", 12},
                   {"streetCred", 2},
                   {"longestChainedDrift", 4200},
                   {"GangName", "Night Crew"}};
const Json brak = {{"username", "[b]Brak[/b]"},
                   {"avatarGender", "Male"},
                   {"avatarHead", "male_head_ace"},
                   {"avatarBody", "male_body_leather"},
                   {"avatarLeg", "male_leg_cargo"},
                   {"avatarAccessories", "male_accessories_headphones"},
                   {"level", 1},
                   {"racesWon", 1},
                   {"totalRaces", 3},
                   {"follower", 5}};
const Json chen = {{"username", "Chen"}, {"avatarGender", "Male"}, {"avatarHead", "male_head_frost"}};

TEST_F(Friends, ThreeDevicesAskAcceptRejectRemoveAndSeeEachOtherAsTheyAre)
{
    const auto a = Player("aiko", aiko);
    const auto b = Player("brak", brak);
    const auto c = Player("chen", chen);
    const std::string idA = OpenSocial(*a);
    const std::string idB = OpenSocial(*b);
    const std::string idC = OpenSocial(*c);
    ASSERT_EQ(idA.size(), 16u);
    ASSERT_NE(idA, idB);

    // Aiko asks Brak by the id on his page, typed with its hash and a blank.
    OpenFriends(*a);
    EXPECT_TRUE(a->Shows("No friends yet"));
    Ask(*a, "#" + idB + " ");
    a->WaitUntil("the request", [&] { return Page(*a)[0] == "[b]Brak[/b] lvl: 2"; });
    EXPECT_TRUE(a->Shows("Request sent: waiting for their answer"));
    EXPECT_FALSE(a->CanTap("ButtonAcceptFriend"));
    EXPECT_FALSE(a->CanTap("ButtonProfileInfo"));

    // What the player is told: asking twice, asking oneself, a dot, and an id that is nobody's (nothing at all).
    Ask(*a, idB);
    a->WaitForText(refused);
    a->Wait(3.5); // the toast goes
    Ask(*a, idA);
    a->WaitForText(refused);
    a->Wait(3.5);
    Ask(*a, "brak.b");
    a->WaitForText("Illegal character detected");
    a->Wait(3.5);
    Ask(*a, "0000000000000000");
    a->Wait(3);
    EXPECT_FALSE(a->Shows(refused));
    EXPECT_TRUE(a->CanTap("ButtonAddFriend")) << "the panel stays open";
    a->Tap("ButtonExitPanelAddFriend");

    // Chen asks Brak too, and once more while he waits.
    OpenFriends(*c);
    Ask(*c, idB);
    c->WaitUntil("the request", [&] { return Page(*c)[0].starts_with("[b]Brak"); });
    Ask(*c, idB);
    c->WaitForText(refused);
    c->Tap("ButtonExitPanelAddFriend");

    // Brak sees both asking, accepts Aiko and rejects Chen.
    OpenFriends(*b);
    b->WaitUntil("both requests", [&] { return Page(*b)[1] != "-"; });
    EXPECT_THAT(Page(*b), testing::UnorderedElementsAre("Aiko lvl: 4", "Chen lvl: 1", "-", "-", "-"));
    Select(*b, idA);
    EXPECT_TRUE(b->Shows("Asks to be your friend"));
    EXPECT_EQ(b->TextOf("InfoName"), "Name: Aiko");
    EXPECT_TRUE(Wears(*b, "female_head_sakura")) << "her card shows her as she is";
    b->Tap("ButtonAcceptFriend");
    // One request is left: one badge.
    b->WaitUntil("the friendship", [&] { return std::ranges::count(Texts(*b, "Label"), std::string("!")) == 1; });
    Select(*b, idA);
    EXPECT_EQ(b->TextOf("InfoGang"), "Gang: Night Crew");
    EXPECT_EQ(b->TextOf("InfoFollower"), "Follower: 12");
    Select(*b, idC);
    b->Tap("ButtonRejectFriend");
    b->WaitUntil("Chen gone", [&] { return Page(*b)[1] == "-"; });
    Shoot(*b, "friend_list.png");

    // Brak opens Aiko's profile, and comes back to the list.
    b->Tap("ButtonProfileInfo");
    ArriveAt(*b, "SocialProfile");
    EXPECT_EQ(b->TextOf("MainStatName"), "AIKO");
    EXPECT_EQ(b->TextOf("MainStatLevel"), "Level : 4");
    EXPECT_EQ(Texts(*b, "Value"), (std::vector<std::string>{"12", "75%", "4200", "Night Crew", "Akuma GT"}));
    EXPECT_FALSE(b->TextOf("StreetCred").empty());
    for (const char* item :
         {"female_head_sakura", "female_body_pilot", "female_leg_racing", "female_accessories_visor"})
        EXPECT_TRUE(Wears(*b, item)) << item;
    Shoot(*b, "friend_profile.png");
    b->PressKey("Escape");
    ArriveAt(*b, "SocialFriendlist");

    // Aiko sees Brak as her friend, name as he typed it, and his profile.
    a->Tap("ButtonRefresh");
    a->WaitUntil("the friendship", [&] { return a->CanTap("ButtonProfileInfo"); });
    EXPECT_EQ(a->TextOf("InfoName"), "Name: [b]Brak[/b]");
    a->Tap("ButtonProfileInfo");
    ArriveAt(*a, "SocialProfile");
    EXPECT_EQ(a->TextOf("MainStatName"), "[B]BRAK[/B]");
    EXPECT_EQ(Texts(*a, "Value")[1], "33%");
    for (const char* item : {"male_head_ace", "male_body_leather", "male_leg_cargo", "male_accessories_headphones"})
        EXPECT_TRUE(Wears(*a, item)) << item;
    a->Tap("CloseProfile");
    ArriveAt(*a, "SocialFriendlist");

    // Chen, rejected, asks again; Brak takes him and then removes him.
    Refresh(*c, [&] { return c->Shows("No friends yet"); });
    Ask(*c, idB);
    c->WaitUntil("the request", [&] { return Page(*c)[0].starts_with("[b]Brak"); });
    Refresh(*b, [&] { return Page(*b)[1] != "-"; });
    Select(*b, idC);
    b->Tap("ButtonAcceptFriend");
    b->WaitUntil("two friends", [&] { return std::ranges::count(Texts(*b, "Label"), std::string("!")) == 0; });
    Select(*b, idC);
    EXPECT_TRUE(b->CanTap("ButtonDeleteFriend"));
    b->Tap("ButtonDeleteFriend");
    b->WaitUntil("Chen removed", [&] { return Page(*b)[1] == "-"; });
    EXPECT_EQ(Page(*b)[0], "Aiko lvl: 4");
    Refresh(*c, [&] { return c->Shows("No friends yet"); });

    // Back to the player's own page, and out to the main menu.
    b->Tap("ShowSocialAvatar");
    ArriveAt(*b, "SocialAvatar");
    EXPECT_EQ(b->TextOf("GamertagLabel"), "[b]Brak[/b]");
    // He changes his look over the page, and the page shows it.
    b->Tap("OpenAvatarChoose");
    b->Tap("Item-1");
    b->Tap("ButtonConfirmSelection");
    b->Wait(0.5);
    EXPECT_EQ(b->Record()["avatarHead"], "male_head_frost");
    EXPECT_TRUE(Wears(*b, "male_head_frost"));
    EXPECT_FALSE(Wears(*b, "male_head_ace"));
    b->PressKey("Escape");
    ArriveAt(*b, "Menu");

    for (GameClient* game : {a.get(), b.get(), c.get()})
        EXPECT_EQ(game->Status().errors, 0) << game->Log();
}

TEST_F(Friends, TheListPagesByFiveAndHostileRecordsShowWhatIsValid)
{
    const auto a = Player("aiko", aiko);
    const std::string idA = OpenSocial(*a);

    // Four drivers ask, and two whose records are hostile: six entries, two pages.
    for (int i = 1; i <= 4; ++i) {
        const auto [ticket, id] = Device("rival" + std::to_string(i));
        // A name is text: "[PLAYER NAME]" is no tag.
        http.Call("UpdateUserTitleDisplayName", {{"DisplayName", "[PLAYER NAME] " + std::to_string(i)}}, ticket);
        RequestFrom(ticket, idA);
    }
    const std::string huge = std::string(200000, '[') + "\x01\x07\n<color=red>";
    const Json wrong = {
        {"username", "[ff0000]Mal\x01ice\n[/b]" + huge},
        {"level", "high"},
        {"follower", 1e300},
        {"racesWon", 9},
        {"totalRaces", -4},
        {"longestChainedDrift", {{"deep", {1, 2}}}},
        {"GangName", Json::array({"x"})},
        {"streetCred", 99},
        {"avatarGender", "Female"},
        {"avatarHead", "no_such_head"},
        {"avatarBody", 7},
        {"carId", "car_404"},
        {"cars", {{"car_404", {{"visualStageIndex", 99}, {"topSpeedPlus", "fast"}}}, {"AkumaGT", "x"}}}};
    const auto [maliceTicket, malice] = Device("malice");
    http.Call("UpdateUserData",
              {{"Data", {{"PlayerGameData", wrong.dump()}, {"PlayerGarageData", "{\"props\": [{\"id\": 5}"}}},
               {"Permission", "Public"}},
              maliceTicket);
    RequestFrom(maliceTicket, idA);
    const auto [cutTicket, cut] = Device("cut");
    http.Call("UpdateUserTitleDisplayName", {{"DisplayName", "Cut"}}, cutTicket);
    http.Call("UpdateUserData", {{"Data", {{"PlayerGameData", wrong.dump().substr(0, 300)}}}}, cutTicket);
    RequestFrom(cutTicket, idA);

    OpenFriends(*a);
    a->WaitUntil("the requests", [&] { return a->TextOf("TabsLabel") == "1/2"; });
    Shoot(*a, "friend_requests.png");
    for (int i = 0; i < 4; ++i)
        a->Tap("Next");
    EXPECT_EQ(a->TextOf("TabsLabel"), "1/2");
    a->Tap("Next");
    a->WaitUntil("the second page", [&] { return a->TextOf("TabsLabel") == "2/2"; });
    a->Wait(1.5); // the page fade
    const std::vector<std::string> second = Page(*a);
    ASSERT_EQ(second.size(), 5u);
    EXPECT_NE(second[0], "-");
    EXPECT_EQ(std::vector(second.begin() + 1, second.end()), std::vector<std::string>(4, "-"));
    EXPECT_FALSE(a->CanTap("Next")) << "nothing follows the last";
    a->Tap("Previous");
    a->WaitUntil("the first page", [&] { return a->TextOf("TabsLabel") == "1/2"; });
    a->Wait(1.5);
    EXPECT_EQ(Page(*a)[4].find("lvl: "), Page(*a)[4].size() - 6);

    // Each hostile driver: accepted, their card and profile open, and show what can be read.
    for (const std::string& who : {malice, cut}) {
        Select(*a, who);
        a->Wait(0.5); // the index counts up
        EXPECT_EQ(a->TextOf("OverallIndex"), "OVR\n0") << "an unknown car";
        a->Tap("ButtonAcceptFriend");
        // The list is built again from its top.
        a->WaitUntil("the friendship", [&] {
            Select(*a, who);
            return a->CanTap("ButtonProfileInfo");
        });
        a->Tap("ButtonProfileInfo");
        ArriveAt(*a, "SocialProfile");
        const std::vector<std::string> values = Texts(*a, "Value");
        ASSERT_EQ(values.size(), 5u);
        if (who == malice) {
            EXPECT_THAT(a->TextOf("MainStatName"), HasSubstr("[FF0000]MALICE"));
            EXPECT_LE(a->TextOf("MainStatName").size(), 40u * 3) << "a huge name is cut";
            EXPECT_EQ(a->TextOf("MainStatLevel"), "Level : 1");
            EXPECT_EQ(values, (std::vector<std::string>{"0", "0%", "0", "--", "car_404"}));
            EXPECT_TRUE(Texts(*a, "StreetCred").empty()) << "no title for a rank outside the titles";
            EXPECT_TRUE(Wears(*a, "female_head_comet")) << "an unknown head is the default of her gender";
        } else {
            EXPECT_EQ(a->TextOf("MainStatName"), "CUT");
            EXPECT_EQ(values[0], "0");
        }
        Shoot(*a, "hostile_profile.png");
        a->Tap("CloseProfile");
        ArriveAt(*a, "SocialFriendlist");
    }
    EXPECT_EQ(a->Status().errors, 0) << a->Log();
}

} // namespace
} // namespace torvask
