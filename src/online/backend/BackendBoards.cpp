// The social side of the back end: friends and requests, the boards of the drift runs, and the player's public face
// there, display name and avatar.
#include "data/GlobalUserData.h"
#include "engine/core/Log.h"
#include "hub/GameManager.h"
#include "online/avatar/AvatarRecord.h"
#include "online/backend/BackendManager.h"
#include "online/social/SocialMenuManager.h"
#include "platform/Backend.h"
#include "ui/audio/SoundSFX.h"
#include "ui/notification/NotificationManager.h"

namespace torvask {

using nlohmann::json;

namespace {

// A missing key and a value of another type both give an empty string, so a malformed reply cannot
// make get throw.
std::string TextOf(const json& object, const char* key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

long long NumberOf(const json& object, const char* key)
{
    // Only whole numbers count: 1200 is read, while 1200.5 or the text "1200" gives 0, the same as
    // a missing key.
    const auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? found->get<long long>() : 0;
}

/// The rows of a board reply; a row that is not an object is left out.
std::vector<LeaderboardEntry> ReadBoard(const json& data)
{
    std::vector<LeaderboardEntry> rows;
    // On a value that is not an object, find returns end, so such a reply ends as an empty board
    // as well.
    const auto board = data.find("Leaderboard");
    if (board == data.end() || !board->is_array())
        return rows;
    for (const json& row : *board) {
        if (!row.is_object())
            continue;
        LeaderboardEntry entry{.playFabId = TextOf(row, "PlayFabId"),
                               .displayName = TextOf(row, "DisplayName"),
                               .statValue = NumberOf(row, "StatValue"),
                               .position = NumberOf(row, "Position")};
        // The name on the row wins, and the one in the profile only fills a gap. The avatar text
        // is taken from the profile alone, so a row without a profile keeps an empty one.
        if (const auto profile = row.find("Profile"); profile != row.end() && profile->is_object()) {
            entry.avatarUrl = TextOf(*profile, "AvatarUrl");
            if (entry.displayName.empty())
                entry.displayName = TextOf(*profile, "DisplayName");
        }
        rows.push_back(std::move(entry));
    }
    return rows;
}

} // namespace

// Runs a function on the server by name. A call can fail in two ways, as a request or inside the
// function, and both end in the same failed callback. For each reply at most one of the two
// callbacks runs, and either may be empty.
void BackendManager::RunFunction(const std::string& name, json parameter,
                                 std::function<void(const json& result)> succeeded,
                                 std::function<void(const std::string& message)> failed)
{
    json body = {{"FunctionName", name}};
    // A null parameter is left out of the body altogether instead of being sent as null.
    if (!parameter.is_null())
        body["FunctionParameter"] = std::move(parameter);
    Call("ExecuteCloudScript", std::move(body),
         [succeeded = std::move(succeeded), failed = std::move(failed)](const BackendResult& reply) {
             std::string message;
             // The request can succeed and still carry an error from the function, so both are
             // looked at before success is reported. An Error of {"Message": "Full"} gives "Full",
             // one that is plain text gives the general message, and one that is null counts as
             // success.
             if (!reply.ok)
                 message = reply.ErrorMessage();
             else if (const auto error = reply.data.find("Error"); error != reply.data.end() && !error->is_null())
                 message = error->is_object() ? TextOf(*error, "Message") : std::string("The function failed.");
             else {
                 if (succeeded)
                     succeeded(reply.data.value("FunctionResult", json()));
                 return;
             }
             if (failed)
                 failed(message.empty() ? std::string("The function failed.") : message);
         });
}

void BackendManager::GetFriendList(Success onSuccess, Failed onFailed)
{
    // The same onFailed serves both stages, but runs only once: if the login fails, the request is
    // never made.
    LoginFirst([this, onSuccess, onFailed] { SequenceGetFriendList(onSuccess, onFailed); }, onFailed);
}

void BackendManager::SequenceGetFriendList(Success onSuccess, Failed onFailed)
{
    RunFunction(
        "GetFriendListData", json(),
        [this, onSuccess, onFailed](const json& result) {
            // Cleared before the reply is examined, so an unusable answer leaves the list empty. A
            // function that fails does not come through here, and the previous list stays.
            listFriends.clear();
            const auto social = result.is_object() ? result.find("socialData") : result.end();
            // A list that is missing, or is not one, ends as a failure, so that the caller never waits for ever.
            if (!result.is_object() || social == result.end() || !social->is_array()) {
                if (onFailed)
                    onFailed();
                return;
            }
            for (const json& entry : *social)
                listFriends.push_back(ReadFriendData(entry));
            if (onSuccess)
                onSuccess();
        },
        [onFailed](const std::string& message) {
            if (onFailed)
                onFailed();
            Log::Info("<color=yellow>Error : {}</color>", message);
        });
}

void BackendManager::AddFriend(const std::string& targetfriend, Success onSuccess)
{
    LoginFirst([this, targetfriend, onSuccess] {
        // An '@' marks an address; anything else is tried as a username first, and as a PlayFab id
        // if that finds nobody.
        RefreshFriendlist(targetfriend, targetfriend.find('@') != std::string::npos ? TypeId::Email : TypeId::Username,
                          onSuccess);
    });
}

void BackendManager::RefreshFriendlist(const std::string& targetfriend, TypeId type, Success onSuccess)
{
    // Indexed by the value of TypeId, so the order here has to follow the order of that
    // enumeration.
    static constexpr const char* fields[] = {"Email", "PlayFabId", "Username"};
    Call("GetAccountInfo", {{fields[static_cast<int>(type)], targetfriend}},
         [this, targetfriend, type, onSuccess](const BackendResult& reply) {
             // A refused request, a reply without account information and one without an id all
             // come down to an empty id, which the single test below handles.
             const json info = reply.ok ? reply.data.value("AccountInfo", json()) : json();
             const std::string id = info.is_object() ? TextOf(info, "PlayFabId") : std::string();
             if (id.empty()) {
                 // Only a username leads to a second lookup, and that one is made as a PlayfabId,
                 // which does not repeat. So "abc" costs at most two requests and an address one.
                 if (type == TypeId::Username)
                     RefreshFriendlist(targetfriend, TypeId::PlayfabId, onSuccess);
                 return;
             }
             RunFunction(
                 "SendFriendRequest", {{"FriendPlayFabId", id}},
                 [onSuccess](const json&) {
                     if (onSuccess)
                         onSuccess();
                 },
                 [](const std::string& message) {
                     if (GameManager::instance && Hub().notification) {
                         Hub().notification->AlertNotification("friend username / id / email not found!");
                         SoundSFX::PlayAlertSFXButton();
                     }
                     Log::Info("{}", message);
                 });
         });
}

// Shared path of accepting, rejecting and deleting. The friend list is fetched again after the
// server agrees, and onSuccess runs only once that has worked, so it finds listFriends already
// renewed. If the function fails, its message is shown to the player.
void BackendManager::AnswerRequest(const char* function, const std::string& id, Success onSuccess)
{
    Log::Info("{}", id);
    RunFunction(
        function, {{"FriendPlayFabId", id}}, [this, onSuccess](const json&) { GetFriendList(onSuccess, {}); },
        [](const std::string& message) {
            if (GameManager::instance && Hub().notification)
                Hub().notification->AlertNotification(message);
        });
}

void BackendManager::AcceptFriendRequest(const std::string& id, Success onSuccess)
{
    AnswerRequest("AcceptFriendRequest", id, std::move(onSuccess));
}

void BackendManager::RejectFriendRequest(const std::string& id, Success onSuccess)
{
    AnswerRequest("RejectFriendRequest", id, std::move(onSuccess));
}

void BackendManager::DeleteFriendRequest(const std::string& id, Success onSuccess)
{
    AnswerRequest("DeleteFriendList", id, std::move(onSuccess));
}

void BackendManager::SendHighscore(const std::string& key, int score)
{
    // When the login fails the score is dropped with a log line; nothing here keeps it for a later
    // try.
    LoginFirst([this, key, score] { PostScore(key, score); },
               [] { Log::Info("<color=red>Connection Failure !</color>"); });
}

// Avatar and display name are sent along with each score, so that the board shows the current
// ones. None of the three requests waits for the reply to another, and a refused name does not
// hold back the score.
void BackendManager::PostScore(const std::string& key, int score)
{
    UpdateAvatarURL();
    if (GameManager::instance && Hub().userData)
        SetDisplayNameForUser(Hub().userData->gamerTag());
    // The extra braces make Statistics a list with one object. For key "drift" and score 1200 it
    // is [{"StatisticName": "drift", "Value": 1200}].
    Call("UpdatePlayerStatistics", {{"Statistics", {{{"StatisticName", key}, {"Value", score}}}}},
         [key](const BackendResult& reply) {
             if (reply.ok)
                 Log::Info("<color=cyan>Succes sending score to leaderboard : {}</color>", key);
             else
                 Log::Info("{}", reply.ErrorMessage());
         });
}

void BackendManager::GetLeaderboardData(const std::string& key, LeaderboardState state, Success onSucces,
                                        Failed onFailed)
{
    LoginFirst([this, key, state, onSucces, onFailed] { GetLeaderboard(key, state, onSucces, onFailed); },
               [onFailed] {
                   Log::Info("<color=red>Connection Failure !</color>");
                   if (onFailed)
                       onFailed();
               });
}

void BackendManager::GetLeaderboard(const std::string& key, LeaderboardState state, Success onSucces, Failed onFailed)
{
    // Asks for the profile fields that ReadBoard takes from each row.
    const json profile = {{"ShowDisplayName", true}, {"ShowAvatarUrl", true}};
    json body = {{"StatisticName", key}, {"ProfileConstraints", profile}};
    const char* operation = "GetLeaderboard";
    // Global and Friends read from the top, up to 100 rows starting at position 0. Region asks for
    // up to 25 rows around the player, so it has no start position.
    switch (state) {
    case LeaderboardState::Global:
        body["StartPosition"] = 0;
        body["MaxResultsCount"] = 100;
        break;
    case LeaderboardState::Region:
        operation = "GetLeaderboardAroundPlayer";
        body["MaxResultsCount"] = 25;
        break;
    case LeaderboardState::Friends:
        operation = "GetFriendLeaderboard";
        body["StartPosition"] = 0;
        body["MaxResultsCount"] = 100;
        break;
    }
    Call(operation, std::move(body), [this, state, onSucces, onFailed](const BackendResult& reply) {
        if (reply.ok) {
            // One list serves all three kinds of board: the latest successful reply replaces it
            // whole, before the callback runs. After a failure the earlier rows are still there.
            playerLeaderboard = ReadBoard(reply.data);
            if (onSucces)
                onSucces();
            return;
        }
        if (state != LeaderboardState::Global)
            Log::Info("{}", reply.ErrorMessage());
        if (onFailed)
            onFailed();
    });
}

void BackendManager::SetDisplayNameForUser(const std::string& gamertag)
{
    // Does not log in by itself: without a session the name is simply not sent. Callers that need
    // it to arrive go through LoginFirst, as SendHighscore does.
    if (!IsLoggedIn())
        return;
    Call("UpdateUserTitleDisplayName", {{"DisplayName", gamertag}}, [gamertag](const BackendResult& reply) {
        if (reply.ok)
            Log::Info("<color=cyan>Succes sending display name to server : {}</color>", gamertag);
        else
            Log::Info("{}", reply.ErrorMessage());
    });
}

void BackendManager::UpdateAvatarURL()
{
    if (!IsLoggedIn() || !GameManager::instance || !Hub().socialMenuManager)
        return;
    // The address field carries the avatar itself as JSON text, not an address. It is what
    // ReadBoard later finds under AvatarUrl in the rows of a board.
    Call("UpdateAvatarUrl", {{"ImageUrl", AvatarToJson(Hub().socialMenuManager->accountManager.avatarData)}},
         [](const BackendResult& reply) {
             if (reply.ok)
                 Log::Info("<color=cyan>Succes sending Avatar Data to server</color>");
         });
}

} // namespace torvask
