// The back-end test screens of a development build: a login with the player's data and friends, a ten-second click
// game with its board, and messages between two players. They speak to the back-end client itself, not through the
// game's rules, and report mostly to the log. F9 opens and closes them; a release build has none of this.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace torvask {

struct BackendResult;
class CloudDataManager;
class GameManager;

/// How a friend is looked up.
enum class TypeId { Email, PlayfabId, Username };

class TestLoginLinkManager {
public:
    struct AccountData {
        std::string dataId;
        std::string dataVarA;
        std::string dataEmail;
        std::string dataUsername;
    };
    struct Friend {
        std::string id;
        std::string username;
        std::string tag;
    };

    AccountData account;
    std::vector<Friend> friends;
    bool loggedIn = false;

    TestLoginLinkManager(ui::Widget& page, std::function<void(const std::string&)> info,
                         std::function<void(const Friend&)> openChat);
    /// The screen's start: the device login, then the account's data and friends.
    void Start();
    void Save();
    void Register();
    void AddFriend();
    void LoadFriendList();

private:
    void LoadData();
    void SendRequest(const std::string& friendId);
    void Lookup(const std::string& text, TypeId type);
    void Answer(const char* function, const std::string& friendId, const char* done);
    void ShowFriends();

    ui::Widget& page;
    std::function<void(const std::string&)> info;
    std::function<void(const Friend&)> openChat;
};

class TestLeaderboard {
public:
    struct LeaderboardData {
        std::string PlayerName;
        long long PlayerScore = 0;
    };

    int score = 0;
    int countdown = 0;
    std::vector<LeaderboardData> board;

    TestLeaderboard(ui::Widget& page, const Component& owner);
    void StartGame();
    void Click();
    void ShowLeaderboard();

private:
    Routine Countdown();
    void Submit();

    ui::Widget& page;
    const Component& owner;
};

class TestMessage {
public:
    struct ReadMessage {
        std::string Player1Id;
        bool Player1Read = false;
        std::string Player2Id;
        bool Player2Read = false;
    };
    struct MessageContent {
        std::string Name;
        std::string Message;
        std::string TimeStamp;
        ReadMessage ReadData;
    };

    std::string groupId;
    std::vector<MessageContent> messages;

    explicit TestMessage(ui::Widget& page);
    void Open(const std::string& myName, const std::string& myId, const std::string& friendName,
              const std::string& friendId);
    void Send();

private:
    void Replied(const BackendResult& reply);
    void Redraw();

    ui::Widget& page;
    std::string myName, myId, friendName, friendId;
};

class BackendTests : public Component {
public:
    void Created() override;
    void Frame() override;

    bool IsOpen() const;
    void Open();
    void Close();

private:
    void ShowPage(const char* name);
    void OpenChat(const TestLoginLinkManager::Friend& with);

    ui::Widget* screen = nullptr;
    std::unique_ptr<TestLoginLinkManager> login;
    std::unique_ptr<TestLeaderboard> clicks;
    std::unique_ptr<TestMessage> chat;
    /// The designer-data tool, made by its button the first time.
    std::vector<CloudDataManager*> mirrors;
};

/// The cloud function's result, or the failure in a text: the call's, or the function's own.
const nlohmann::json* FunctionResult(const BackendResult& reply, std::string& failure);

} // namespace torvask
