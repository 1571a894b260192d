/*
 * Runs a developer screen with three pages: an account page, a ten-second click game and a chat.
 * BackendTests builds one helper object per page and passes the account page a callback that opens
 * the chat. Requests go through Call, or through Execute for cloud functions, whose replies
 * FunctionResult unpacks. Replies arrive in lambdas that capture the helper, update its state and
 * redraw its page. Buttons that must not overlap their own request are disabled before it and
 * enabled in the reply. The login has to succeed first, because it supplies the player id that the
 * chat uses.
 */
#include "developer/BackendTests.h"

#include "developer/CloudDataManager.h"

#include "app/DeveloperScreens.h"
#include "data/UserDocument.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Widgets.h"
#include "hub/GameManager.h"
#include "online/account/AccountRules.h"
#include "platform/Backend.h"
#include "platform/OutsideSignIn.h"
#include "platform/Platform.h"

#include <algorithm>
#include <ctime>
#include <fmt/format.h>

namespace torvask {

using nlohmann::json;

namespace {

void Call(const std::string& operation, json body, Backend::Completed completed)
{
    Platform::Get().backend->Call(operation, std::move(body), std::move(completed));
}

bool HasSession()
{
    return Platform::Get().backend->HasSession();
}

void Execute(const std::string& function, json parameter, Backend::Completed completed)
{
    json body = {{"FunctionName", function}};
    // A null parameter leaves the key out altogether: Execute("GetFriendListData", json(), ...)
    // sends only FunctionName.
    if (!parameter.is_null())
        body["FunctionParameter"] = std::move(parameter);
    Call("ExecuteCloudScript", std::move(body), std::move(completed));
}

std::string Text(const ui::Widget& page, const char* field)
{
    return page.Get<ui::TextField>(field).Value();
}

void Enable(const ui::Widget& page, const char* button, bool enabled)
{
    page.Get<ui::Button>(button).enabled = enabled;
}

// The comma expression gives the constant its value, so the push_back runs during static
// initialisation. Nothing else has to name this screen: running the stored lambda with a hub adds
// the component to that hub's object.
const bool registered =
    (DeveloperScreens().push_back([](GameManager& hub) { hub.GetObject().Add<BackendTests>(); }), true);

} // namespace

// A null return means failure and nothing else, and `failure` is written only then. The pointer
// normally leads into `reply.data`, so use it inside the reply's handler and do not store it.
const json* FunctionResult(const BackendResult& reply, std::string& failure)
{
    if (!reply.ok) {
        failure = reply.ErrorMessage();
        return nullptr;
    }
    // A call can succeed while the function it ran reports an error, so this test comes after `ok`
    // and before the result is looked up.
    if (const auto error = reply.data.find("Error"); error != reply.data.end() && error->is_object()) {
        failure = error->value("Message", "the function failed");
        return nullptr;
    }
    // A function that returned nothing counts as a success with an empty object. It is static so
    // that its address stays valid after the return.
    static const json none = json::object();
    const auto result = reply.data.find("FunctionResult");
    return result == reply.data.end() ? &none : &*result;
}

// ---- Login, the player's data and friends ----

TestLoginLinkManager::TestLoginLinkManager(ui::Widget& loginPage, std::function<void(const std::string&)> showInfo,
                                           std::function<void(const Friend&)> chatWith)
    : page(loginPage), info(std::move(showInfo)), openChat(std::move(chatWith))
{
    // The handlers capture `this`, so the object must keep its address while the page can fire
    // them. BackendTests makes it once and holds it by unique_ptr.
    page.OnClick("SaveVarA", [this] { Save(); });
    page.OnClick("RegisterTest", [this] { Register(); });
    page.OnClick("AddFriend", [this] { AddFriend(); });
}

// Runs at each opening of the screen, so the login and both loads are repeated then. Saving stays
// disabled until LoadData has its reply.
void TestLoginLinkManager::Start()
{
    info("Login");
    page.Get("Loading").SetActive(true);
    Enable(page, "SaveVarA", false);
    // Only an account that this device already has is entered.
    Call("LoginWithAndroidDeviceID", {{"AndroidDeviceId", DeviceUniqueIdentifier()}, {"CreateAccount", false}},
         [this](const BackendResult& reply) {
             if (!reply.ok)
                 return Log::Warning("{}", reply.ErrorMessage());
             loggedIn = true;
             // The id is stored before the loads because LoadData shows it at once. Neither load
             // needs the other's result.
             account.dataId = reply.data.value("PlayFabId", "");
             LoadFriendList();
             LoadData();
         });
}

void TestLoginLinkManager::LoadData()
{
    page.Get<ui::Label>("IdLabel").SetText("Player ID : " + account.dataId);
    info("Load Data Account");
    Call("GetUserData", json::object(), [this](const BackendResult& reply) {
        // Done before the check for failure, so that a failed load still ends the loading display
        // and allows saving.
        page.Get("Loading").SetActive(false);
        Enable(page, "SaveVarA", true);
        if (!reply.ok)
            return Log::Warning("{}", reply.ErrorMessage());
        // The two arms differ in kind, so the expression makes a temporary copy, which the const
        // reference keeps alive to the end of the handler.
        const json& data = reply.data.contains("Data") ? reply.data["Data"] : json::object();
        // Each entry is expected as {"Var A": {"Value": "text"}}. A missing key, an entry that is
        // no object and a value that is no string all give an empty string, so callers test only
        // for that.
        const auto value = [&data](const char* key) -> std::string {
            if (!data.is_object() || !data.contains(key) || !data[key].is_object())
                return {};
            const json& text = data[key].value("Value", json());
            return text.is_string() ? text.get<std::string>() : std::string();
        };
        if (const std::string varA = value("Var A"); !varA.empty()) {
            account.dataVarA = varA;
            page.Get<ui::TextField>("VarAField").SetValue(varA);
            info("Load Var A Success");
        } else {
            info("No Var A Data");
        }
        // Without a readable record the username is left alone, so a name set earlier by Register
        // survives a reload.
        if (const auto record = ReadUserDocument(value("PlayerGameData"))) {
            account.dataUsername = record->user.username;
            page.Get<ui::Label>("UsernameLabel").SetText("Username : " + account.dataUsername);
            info("Load Account Success");
        }
    });
}

void TestLoginLinkManager::Save()
{
    Enable(page, "SaveVarA", false);
    // The doubled braces make JSON objects, here {"Data": {"Var A": text}}. A single pair of
    // braces around a key and its value would make a two-element array.
    Call("UpdateUserData", {{"Data", {{"Var A", Text(page, "VarAField")}}}}, [this](const BackendResult& reply) {
        Enable(page, "SaveVarA", true);
        if (reply.ok)
            info("Succes Save Data");
        else
            Log::Warning("{}", reply.error.dump());
    });
}

void TestLoginLinkManager::Register()
{
    const std::string email = Text(page, "EmailField");
    const std::string username = Text(page, "UsernameField");
    const std::string password = Text(page, "Password1Field");
    // An empty refusal means the input is acceptable. Any other text is logged and ends the
    // attempt before a request is made.
    if (const std::string refusal = RegistrationRefusal(email, username, password, Text(page, "Password2Field"));
        !refusal.empty())
        return Log::Info("{}", refusal);
    Call("AddUsernamePassword", {{"Email", email}, {"Password", password}, {"Username", username}},
         [this, email, username](const BackendResult& reply) {
             if (!reply.ok)
                 return Log::Info("{}", reply.ErrorMessage());
             // The account takes the new values only once the back end has accepted them. They are
             // captured by copy because the reply may come after this function's locals are gone.
             account.dataEmail = email;
             account.dataUsername = username;
             Log::Info("Registration Successfull");
         });
}

// The button stays disabled through the whole chain of lookup and request. Each way out must
// enable it again: no session here, a failed last lookup, or the reply in SendRequest.
void TestLoginLinkManager::AddFriend()
{
    Enable(page, "AddFriend", false);
    if (!HasSession()) {
        Log::Info("User Not Login");
        return Enable(page, "AddFriend", true);
    }
    const std::string text = Text(page, "FriendField");
    // Text with an '@' is tried as an email only. Other text is tried as a username first and, if
    // that fails, as a player id.
    Lookup(text, text.find('@') != std::string::npos ? TypeId::Email : TypeId::Username);
}

void TestLoginLinkManager::Lookup(const std::string& text, TypeId type)
{
    // Both arrays are indexed by TypeId's numeric value (Email 0, PlayfabId 1, Username 2), so
    // their order must follow the enum.
    static constexpr const char* lines[] = {"Check Player using Email", "Check Player using playfab id",
                                            "Check Player using Username"};
    static constexpr const char* fields[] = {"Email", "PlayFabId", "Username"};
    Log::Info("{}", lines[static_cast<int>(type)]);
    Call("GetAccountInfo", {{fields[static_cast<int>(type)], text}}, [this, text, type](const BackendResult& reply) {
        if (reply.ok)
            return SendRequest(reply.data["AccountInfo"].value("PlayFabId", ""));
        // Any failure of the username lookup leads to the second try, not just an unknown name.
        // That try has type PlayfabId and cannot get here again, so there are at most two calls.
        if (type == TypeId::Username)
            return Lookup(text, TypeId::PlayfabId);
        Enable(page, "AddFriend", true);
        Log::Info("{}", reply.ErrorMessage());
    });
}

void TestLoginLinkManager::SendRequest(const std::string& friendId)
{
    Execute("SendFriendRequest", {{"FriendPlayFabId", friendId}}, [this](const BackendResult& reply) {
        Enable(page, "AddFriend", true);
        std::string failure;
        if (!FunctionResult(reply, failure))
            return Log::Info("{}", failure);
        // The list is fetched again instead of adding the friend locally, so the id, name and tag
        // shown are the server's.
        LoadFriendList();
        Log::Info("Success Add Friend");
    });
}

void TestLoginLinkManager::LoadFriendList()
{
    if (!HasSession())
        return Log::Info("Client No Login");
    Execute("GetFriendListData", json(), [this](const BackendResult& reply) {
        std::string failure;
        const json* result = FunctionResult(reply, failure);
        // The reply is checked before `friends` is cleared, so a failed or misshapen one leaves
        // the present list and its rows standing.
        if (!result || !result->is_object() || !result->contains("socialData") || !(*result)["socialData"].is_array())
            return Log::Info("Error Find Freind List Server");
        friends.clear();
        for (const json& entry : (*result)["socialData"]) {
            if (!entry.is_object())
                continue;
            // Only the first tag is kept. Missing, empty or non-text tags become an empty string,
            // which ShowFriends treats as no pending request.
            const json tags = entry.value("friendTags", json::array());
            friends.push_back(
                {entry.value("friendId", ""), entry.value("friendUsername", ""),
                 tags.is_array() && !tags.empty() && tags[0].is_string() ? tags[0].get<std::string>() : std::string()});
        }
        ShowFriends();
    });
}

void TestLoginLinkManager::ShowFriends()
{
    ui::Widget& rows = page.Get("FriendRows");
    // Earlier rows are removed first; otherwise each reload would add the whole list again below
    // the old one.
    rows.DestroyClones();
    for (const Friend& one : friends) {
        ui::Widget& row = rows.Get("FriendRow").Clone();
        row.SetActive(true);
        row.Get<ui::Label>("FriendName").SetText(one.username + " || " + one.id);
        row.Get<ui::Label>("Marker").SetText(one.tag);
        // Accept and Reject appear only for the tag "Requester"; Delete and Chat are offered on
        // every row.
        row.Get("AcceptFriend").SetActive(one.tag == "Requester");
        row.Get("RejectFriend").SetActive(one.tag == "Requester");
        // The id is copied into the handler because `friends` is refilled by later loads, which
        // would leave a reference to `one` dangling.
        row.OnClick("AcceptFriend", [this, id = one.id] { Answer("AcceptFriendRequest", id, "Accept Frind Done"); });
        row.OnClick("RejectFriend", [this, id = one.id] { Answer("RejectFriendRequest", id, nullptr); });
        row.OnClick("DeleteFriend", [this, id = one.id] { Answer("DeleteFriendList", id, nullptr); });
        row.OnClick("ChatFriend", [this, one] { openChat(one); });
    }
}

// `done` is kept as a bare pointer until the reply, so it must be a string literal or live as long
// as one. Null means that success is not logged.
void TestLoginLinkManager::Answer(const char* function, const std::string& friendId, const char* done)
{
    Execute(function, {{"FriendPlayFabId", friendId}}, [this, done](const BackendResult& reply) {
        std::string failure;
        if (!FunctionResult(reply, failure))
            return Log::Info("{}", failure);
        if (done)
            Log::Info("{}", done);
        LoadFriendList();
    });
}

// ---- The click game ----

TestLeaderboard::TestLeaderboard(ui::Widget& clickPage, const Component& component) : page(clickPage), owner(component)
{
    page.OnClick("StartClick", [this] { StartGame(); });
    page.OnClick("ClickArea", [this] { Click(); });
    page.OnClick("BackFromBoard", [this] { page.Get("Board").SetActive(false); });
}

void TestLeaderboard::StartGame()
{
    score = 0;
    countdown = 10;
    page.Get<ui::Label>("ScoreLabel").SetNumber(score);
    page.Get<ui::Label>("CountdownLabel").SetNumber(countdown);
    page.Get("Board").SetActive(false);
    page.Get("ClickArea").SetActive(true);
    // With the start button off, a second Countdown cannot run alongside this one and take seconds
    // from the same counter.
    Enable(page, "StartClick", false);
    Routines::Start(Countdown(), {.owner = &owner, .time = TimeBase::Real});
}

void TestLeaderboard::Click()
{
    // Clicks count only while time remains. This also covers the time before the first game, when
    // `countdown` is still 0.
    if (countdown <= 0)
        return;
    page.Get<ui::Label>("ScoreLabel").SetNumber(++score);
}

// Waits before each decrement, so the label goes 10, 9, ... 0 over ten waits of one second. At 0
// Click stops counting, which makes the score final before it is submitted.
Routine TestLeaderboard::Countdown()
{
    while (countdown > 0) {
        co_await Seconds(1);
        page.Get<ui::Label>("CountdownLabel").SetNumber(--countdown);
    }
    page.Get("ClickArea").SetActive(false);
    Enable(page, "StartClick", true);
    // There is no wait between enabling the start button and this call, and Submit copies the
    // score at once, so a new game cannot alter the value sent.
    Submit();
}

void TestLeaderboard::Submit()
{
    // The outer braces make a list holding one object: 37 clicks give [{"StatisticName":
    // "SampleHighScore", "Value": 37}].
    const json statistics = {{{"StatisticName", "SampleHighScore"}, {"Value", score}}};
    Call("UpdatePlayerStatistics", {{"Statistics", statistics}}, [this](const BackendResult& reply) {
        if (reply.ok)
            Log::Info("Successfully submitted high score");
        else
            Log::Warning("Something went wrong with your API call. Here's some debug information: {}",
                         reply.error.dump());
        // The board is shown after a failed submission too; it then holds whatever the server
        // already had.
        ShowLeaderboard();
    });
}

void TestLeaderboard::ShowLeaderboard()
{
    page.Get("Board").SetActive(true);
    Enable(page, "BackFromBoard", false);
    Execute("GetLeaderboardData", json(), [this](const BackendResult& reply) {
        Enable(page, "BackFromBoard", true);
        std::string failure;
        const json* result = FunctionResult(reply, failure);
        if (!result)
            return Log::Info("{}", failure);
        // Without a proper list in the reply, `board` keeps its earlier entries and these are
        // drawn again below.
        if (result->contains("LeaderboardData") && (*result)["LeaderboardData"].is_array()) {
            board.clear();
            // Entries that are no objects are skipped. The default 0LL also sets the type read, so
            // scores beyond the range of int are kept.
            for (const json& entry : (*result)["LeaderboardData"])
                if (entry.is_object())
                    board.push_back({entry.value("PlayerName", ""), entry.value("PlayerScore", 0LL)});
        }
        ui::Widget& rows = page.Get("BoardRows");
        rows.DestroyClones();
        for (const LeaderboardData& entry : board) {
            // The cast is unchecked: the "BoardRow" template in the layout must be a Label.
            auto& row = static_cast<ui::Label&>(rows.Get("BoardRow").Clone());
            row.SetActive(true);
            row.SetText(entry.PlayerName + " = " + std::to_string(entry.PlayerScore));
        }
    });
}

// ---- Messages ----

TestMessage::TestMessage(ui::Widget& chatPage) : page(chatPage)
{
    page.OnClick("SendMessage", [this] { Send(); });
}

void TestMessage::Open(const std::string& me, const std::string& meId, const std::string& other,
                       const std::string& otherId)
{
    myName = me;
    myId = meId;
    friendName = other;
    friendId = otherId;
    // Group and messages are dropped before the redraw, so the previous friend's conversation is
    // not shown under the new one.
    groupId.clear();
    messages.clear();
    Redraw();
    // Send needs the group id that Replied takes from the answer, so it is disabled until then.
    Enable(page, "SendMessage", false);
    Execute("MessagePlayer", {{"FriendPlayFabId", friendId}}, [this](const BackendResult& reply) { Replied(reply); });
}

// Handles the answers to both opening and sending. Each brings the whole conversation, which
// replaces `messages` instead of being merged into it.
void TestMessage::Replied(const BackendResult& reply)
{
    std::string failure;
    const json* result = FunctionResult(reply, failure);
    if (!result) {
        Log::Info("{}", failure);
        return Enable(page, "SendMessage", true);
    }
    Log::Info("IsNotError : {}", result->value("IsNotError", json()).dump());
    groupId = result->value("GroupId", "");
    // DataMessage is JSON held in a string, so it needs its own parse. The last argument turns
    // exceptions off, and bad text gives a discarded value. A missing field reads as "{}", an
    // empty conversation.
    const json stored = json::parse(result->value("DataMessage", "{}"), nullptr, false);
    if (stored.is_discarded() || !stored.is_object()) {
        Log::Warning("The conversation cannot be read: {}", result->value("DataMessage", ""));
    } else {
        // In their stored order: "Message0", "Message1", ...
        std::vector<std::pair<long, MessageContent>> read;
        const json content = stored.value("MessageContent", json::object());
        for (const auto& [key, entry] : content.items()) {
            if (!key.starts_with("Message") || !entry.is_object())
                continue;
            const json readData = entry.value("ReadData", json::object());
            // Adding 7 skips the letters of "Message", so "Message12" gets position 12.
            read.push_back({std::strtol(key.c_str() + 7, nullptr, 10),
                            {entry.value("Name", ""),
                             entry.value("Message", ""),
                             entry.value("TimeStamp", ""),
                             {readData.value("Player1Id", ""), readData.value("Player1Read", false),
                              readData.value("Player2Id", ""), readData.value("Player2Read", false)}}});
        }
        // The JSON object yields its keys in text order, with "Message10" before "Message2", so
        // they are sorted by number. The projection compares positions only; MessageContent needs
        // no ordering of its own.
        std::ranges::sort(read, {}, &std::pair<long, MessageContent>::first);
        messages.clear();
        for (auto& [position, message] : read)
            messages.push_back(std::move(message));
    }
    page.Get<ui::Label>("ChatHeader")
        .SetText("Friend Name : " + friendName + "|| Friend Id : " + friendId + "Message Group Id : " + groupId);
    Redraw();
    Enable(page, "SendMessage", true);
    // The field is emptied here and not in Send, so the typed text stays in place when the call
    // fails.
    page.Get<ui::TextField>("MessageField").SetValue("");
}

void TestMessage::Redraw()
{
    ui::Widget& rows = page.Get("MessageRows");
    rows.DestroyClones();
    for (const MessageContent& message : messages) {
        ui::Widget& row = rows.Get("MessageRow").Clone();
        row.SetActive(true);
        // Sides are chosen by the stored name, not by id, so `myName` has to be the name that Send
        // writes into messages.
        const bool mine = message.Name == myName;
        row.Get("Mine").SetActive(mine);
        row.Get("Theirs").SetActive(!mine);
        row.Get<ui::Label>(mine ? "Mine/Text" : "Theirs/Text").SetText(message.Message);
    }
}

// Sends the complete conversation each time, with the new message at its end. Nothing is drawn
// here; the new row appears when Replied has read the answer.
void TestMessage::Send()
{
    Enable(page, "SendMessage", false);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The format gives 19 characters with a four-digit year, 20 with the terminator, so 32 is
    // enough.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%m/%d/%Y %H:%M:%S", &local);
    // The sender is written as Player1 and has read the message; the friend is Player2 and has
    // not.
    messages.push_back({myName, Text(page, "MessageField"), stamp, {myId, true, friendId, false}});
    json content = json::object();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        MessageContent& message = messages[i];
        // Sending marks the entire conversation as read by this player, who is Player1 in messages
        // of their own and Player2 in the friend's. The other player's flags are passed on
        // unchanged.
        if (message.ReadData.Player1Id == myId)
            message.ReadData.Player1Read = true;
        if (message.ReadData.Player2Id == myId)
            message.ReadData.Player2Read = true;
        // Keys are numbered afresh from the list, so stored positions 0 and 2 go back as
        // "Message0" and "Message1".
        content["Message" + std::to_string(i)] = {{"Name", message.Name},
                                                  {"Message", message.Message},
                                                  {"TimeStamp", message.TimeStamp},
                                                  {"ReadData",
                                                   {{"Player1Id", message.ReadData.Player1Id},
                                                    {"Player1Read", message.ReadData.Player1Read},
                                                    {"Player2Id", message.ReadData.Player2Id},
                                                    {"Player2Read", message.ReadData.Player2Read}}}};
    }
    const std::string text = json{{"MessageContent", content}}.dump(2);
    Log::Info("{} || {}", groupId, text);
    Execute("UpdateMessagePlayer", {{"GroupId", groupId}, {"DataMessage", text}},
            [this](const BackendResult& reply) { Replied(reply); });
}

// ---- The three screens together ----

void BackendTests::Created()
{
    screen = &ui::Load("developer/backend_tests");
    // Ties the screen's life to this component, whose `this` the handlers below capture.
    screen->DestroyWith(*this);
    const auto info = [this](const std::string& text) {
        Log::Info("{}", text);
        screen->Get<ui::Label>("InfoLabel").SetText(text);
    };
    login = std::make_unique<TestLoginLinkManager>(screen->Get("LoginPage"), info,
                                                   [this](const TestLoginLinkManager::Friend& one) { OpenChat(one); });
    clicks = std::make_unique<TestLeaderboard>(screen->Get("ClickPage"), *this);
    chat = std::make_unique<TestMessage>(screen->Get("ChatPage"));
    screen->OnClick("TabLogin", [this] { ShowPage("LoginPage"); });
    screen->OnClick("TabClickGame", [this] { ShowPage("ClickPage"); });
    screen->OnClick("CloseBackendTests", [this] { Close(); });
    screen->OnClick("MirrorDesignerData", [this, info] {
        // The first click makes the components, which ask for their tables as they are made. Later
        // clicks only ask again, so the object does not gain another set.
        if (mirrors.empty())
            mirrors = MirrorDesignerData(GetObject());
        else
            for (CloudDataManager* mirror : mirrors)
                mirror->LoadFromCloud();
        info(fmt::format("Asked for {} designer tables", mirrors.size()));
    });
    screen->OnClick("CloseChat", [this] { ShowPage("LoginPage"); });
    // A player id typed in stands for a friend row, until friends can be made.
    screen->OnClick("OpenChat", [this] {
        // The typed id serves as both id and name, so the chat header shows it twice. Empty input
        // is ignored.
        const std::string id = Text(*screen, "ChatWithField");
        if (!id.empty())
            OpenChat({id, id, ""});
    });
    // The close function reports whether it did anything: false if the screen was already shut,
    // true if it has just shut it.
    Hub().screens.Add(Pane{.panel = "BackendTests", .close = [this] {
                               if (!IsOpen())
                                   return false;
                               Close();
                               return true;
                           }});
}

void BackendTests::Frame()
{
    // F9 is ignored while a text field has the typing, so the screen does not vanish in the middle
    // of an entry.
    if (Input::KeyPressed("F9") && !ui::Ui::IsTyping())
        IsOpen() ? Close() : Open();
}

bool BackendTests::IsOpen() const
{
    // The widget itself holds the open state, so there is no separate flag to keep in step.
    // `screen` is null until Created has run.
    return screen->IsActive();
}

void BackendTests::Open()
{
    screen->SetActive(true);
    ShowPage("LoginPage");
    login->Start();
}

void BackendTests::Close()
{
    // Only hides the screen. Nothing here cancels a request or a running countdown, and their
    // handlers go on updating the hidden pages.
    screen->SetActive(false);
}

void BackendTests::OpenChat(const TestLoginLinkManager::Friend& with)
{
    ShowPage("ChatPage");
    const auto& me = login->account;
    // Until a username is known from the record or a registration, the player id stands in as the
    // sender's name.
    chat->Open(me.dataUsername.empty() ? me.dataId : me.dataUsername, me.dataId, with.username, with.id);
}

void BackendTests::ShowPage(const char* name)
{
    // One page is shown and the others hidden, so a new page must be added to this list. The
    // string_view compares the text; two char pointers would compare addresses.
    for (const char* page : {"LoginPage", "ClickPage", "ChatPage"})
        screen->Get(page).SetActive(std::string_view(page) == name);
}

} // namespace torvask
