// The game's one door to the back end: the silent device login, the session and whose account it is, the cloud copy
// of the player's record and garage, and the retrieval of an account through an outside sign-in.
//
// The cloud copy is never overwritten by a record that did not come from it: the store remembers whose cloud copy
// the local record stands for ("cloudCopyOwner"), set only when that account's copy was read (or found empty), and
// an upload goes only to that account.
#pragma once

#include "engine/scene/Component.h"
#include "online/social/FriendData.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace torvask {

class Backend;
struct BackendResult;
class OutsideSignIn;

/// One row of a board as the back end sends it; another player's texts, read defensively.
struct LeaderboardEntry {
    std::string playFabId;
    std::string displayName;
    /// The avatar record's JSON as that player uploaded it; empty when there is none.
    std::string avatarUrl;
    long long statValue = 0;
    /// From 0.
    long long position = 0;
};

enum class LeaderboardState { Global, Region, Friends };

class BackendManager : public Component {
public:
    using Success = std::function<void()>;
    using Failed = std::function<void()>;
    using Replied = std::function<void(const BackendResult&)>;

    static constexpr const char* cloudCopyOwner = "cloudCopyOwner";

    /// The start-up login attempt has ended, whatever its outcome.
    bool loggedIn = false;
    bool loadGame = false;
    /// The start-up download of the cloud copy has ended.
    bool cloudSaveisLoaded = false;
    /// The player id of the session that the start-up login opened.
    std::string playfabId;

    /// Whether the client holds a session now.
    bool IsLoggedIn() const;
    /// The account that the session belongs to; empty without one.
    const std::string& SessionPlayer() const { return sessionPlayer; }
    /// Whether the account can be found again through that provider here: its buttons show only then.
    bool HasFacebook() const;
    bool HasGoogle() const;
    bool HasSignInProviders() const { return HasFacebook() || HasGoogle(); }

    /// Start-up login; with `load`, the cloud copy is downloaded after it.
    void Login(bool load);
    /// A device login that only tells the caller.
    void Login(Success onSuccess, Failed onFailed);
    /// Runs `operation` now when logged in, else after a device login; a failed login shows "Connection Failure !".
    void LoginFirst(Success operation, Failed onFailed = {});

    void LoginFacebook(Success onSuccess, Failed onError);
    void LoginGoogle(Success onSuccess, Failed onError);

    /// The upload at quit: only with a session on the account whose copy the local record stands for.
    void SaveGameDataUser(const std::string& userDocument, const std::string& garageDocument);
    /// Start-up download into the store, on a device without a record.
    void LoadGameDataUser();
    /// The start-up has stopped waiting: a download that answers later must not replace the record it made.
    void CloseStartupDownload() { startupDownloadOpen = false; }
    /// Downloads the session's cloud copy into the running game.
    void RetrieveGameData(Success onSuccess, Failed onFailed);
    /// After a login of the account panel: the session's cloud copy becomes the game's record and garage when there
    /// is one, and an empty copy takes this record from now on. `done` is told whether a record was adopted.
    void AdoptCloudCopy(std::function<void(bool adopted)> done);

    /// Any operation of the protocol, for the account panel: the reply on the main thread. A login's reply moves the
    /// session onto its account.
    void Call(const std::string& operation, nlohmann::json body, Replied replied);

    // --- Friends ---
    /// How a friend is looked up.
    enum class TypeId { Email, PlayfabId, Username };

    /// The friend list of the last reply, in the back end's order.
    const std::vector<FriendData>& listFriendData() const { return listFriends; }

    /// Logs in first when needed; a failed login shows "Connection Failure !".
    void GetFriendList(Success onSuccess, Failed onFailed);
    void SequenceGetFriendList(Success onSuccess, Failed onFailed);
    /// Looks the text up as an e-mail address (with "@") or a user name, then once as a player id, and asks that
    /// player. A text that finds nobody ends silently.
    void AddFriend(const std::string& targetfriend, Success onSuccess);
    void RefreshFriendlist(const std::string& targetfriend, TypeId type, Success onSuccess);
    /// Each refreshes the friend list, and `onSuccess` runs once that has arrived; a refusal shows its message.
    void AcceptFriendRequest(const std::string& id, Success onSuccess);
    void RejectFriendRequest(const std::string& id, Success onSuccess);
    void DeleteFriendRequest(const std::string& id, Success onSuccess);

    // --- Boards ---
    /// The rows of the last board that arrived, in the back end's order.
    std::vector<LeaderboardEntry> playerLeaderboard;

    /// Posts a finished drift run's score to its district's board, with the player's avatar and name.
    void SendHighscore(const std::string& key, int score);
    void PostScore(const std::string& key, int score);
    /// Logs in first when needed; a failed login shows "Connection Failure !".
    void GetLeaderboardData(const std::string& key, LeaderboardState state, Success onSucces, Failed onFailed);
    void GetLeaderboard(const std::string& key, LeaderboardState state, Success onSucces, Failed onFailed);
    /// Nothing without a session.
    void SetDisplayNameForUser(const std::string& gamertag);
    void UpdateAvatarURL();

    /// Runs a cloud function. The function's own failure, which arrives as a success of the call, counts as the
    /// call's failure: `failed` is told the message.
    void RunFunction(const std::string& name, nlohmann::json parameter,
                     std::function<void(const nlohmann::json& result)> succeeded,
                     std::function<void(const std::string& message)> failed);

private:
    /// The callbacks of an unfinished retrieval; a second retrieval takes the first one's place.
    struct Pending {
        Success onSuccess;
        Failed onError;
        void End(bool succeeded);
    };

    void DeviceLogin(bool createAccount, Replied replied);
    void Retrieve(OutsideSignIn& provider, const char* operation, const char* field, Pending& pending);
    void MoveDeviceHere();
    /// Learns whether the local record may go to this session's cloud copy: only when that copy is empty.
    void CheckCloudCopy();
    void MarkOwner();
    /// Makes a GetUserData reply's record and garage the game's; false when it holds no readable record.
    bool Adopt(const BackendResult& reply, const std::string& player);

    void AnswerRequest(const char* function, const std::string& id, Success onSuccess);

    std::string sessionPlayer;
    std::vector<FriendData> listFriends;
    bool startupDownloadOpen = false;
    Pending facebook;
    Pending google;
};

} // namespace torvask
