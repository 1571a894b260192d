/*
 * Keeps the session with the back end and decides when the game record and the garage may travel
 * between device and cloud. Requests go through Call, which notes the account of a login reply in
 * sessionPlayer. The stored cloudCopyOwner entry names the account whose cloud copy the local
 * record may replace, and an upload needs the two to agree. A start therefore loads or checks the
 * cloud copy before saves can go up, while an outside sign-in replaces the local record with that
 * of the linked account.
 */
#include "online/backend/BackendManager.h"

#include "data/GlobalUserData.h"
#include "data/HarluneConstantVariable.h"
#include "data/UserDocument.h"
#include "engine/core/Log.h"
#include "hub/GameManager.h"
#include "platform/Backend.h"
#include "platform/OutsideSignIn.h"
#include "platform/Platform.h"
#include "ui/notification/NotificationManager.h"

namespace torvask {

namespace Constant = HarluneConstantVariable;
using nlohmann::json;

namespace {

constexpr const char* gameDataKey = "PlayerGameData";
constexpr const char* garageDataKey = "PlayerGarageData";

Backend& Client()
{
    return *Platform::Get().backend;
}

Store& LocalStore()
{
    return Platform::Get().store;
}

void Run(const std::function<void()>& callback)
{
    if (callback)
        callback();
}

void Alert(const std::string& text)
{
    // The instance is tested before Hub() is used, since replies can arrive when there is no game
    // manager; the alert is then left out.
    if (GameManager::instance && Hub().notification)
        Hub().notification->AlertNotification(text);
}

/// The text stored under a user-data key of a GetUserData reply; empty when it is not there.
std::string UserDataText(const BackendResult& reply, const char* key)
{
    // The expected shape is {"Data": {key: {"Value": "text"}}}. Each level is tested before it is
    // indexed, because the const operator[] of this JSON library has undefined behaviour on a
    // missing key.
    const json& data = reply.data.contains("Data") ? reply.data["Data"] : json();
    if (!data.is_object() || !data.contains(key) || !data[key].is_object())
        return {};
    const json& value = data[key].value("Value", json());
    return value.is_string() ? value.get<std::string>() : std::string();
}

/// A garage text as the local store keeps it; empty when it is not a layout.
std::string ReadableGarage(const std::string& text)
{
    // With exceptions switched off, text that cannot be parsed, an empty one included, gives a
    // discarded value. That is not an object, so the result is empty.
    const json garage = json::parse(text, nullptr, false);
    return garage.is_object() ? garage.dump(2) : std::string();
}

} // namespace

void BackendManager::Pending::End(bool succeeded)
{
    // The chosen callback is taken out and both fields are cleared before it runs. It may thus
    // start a new sign-in that fills this same Pending, and a second End finds nothing left to
    // call.
    Success callback = std::exchange(succeeded ? onSuccess : onError, {});
    onSuccess = {};
    onError = {};
    Run(callback);
}

bool BackendManager::IsLoggedIn() const
{
    return Client().HasSession();
}

bool BackendManager::HasFacebook() const
{
    return Platform::Get().facebook->IsSetUp();
}

bool BackendManager::HasGoogle() const
{
    return Platform::Get().google->IsSetUp();
}

void BackendManager::Call(const std::string& operation, json body, Replied replied)
{
    Client().Call(operation, std::move(body), [this, replied = std::move(replied)](const BackendResult& reply) {
        // A login reply is recognised by its session ticket. The account is noted before the
        // caller's callback runs, so whatever that callback starts already sees the new
        // sessionPlayer.
        if (reply.ok && reply.data.contains("SessionTicket") && reply.data.value("PlayFabId", json()).is_string())
            sessionPlayer = reply.data["PlayFabId"];
        if (replied)
            replied(reply);
    });
}

void BackendManager::DeviceLogin(bool createAccount, Replied replied)
{
    Call("LoginWithAndroidDeviceID", {{"AndroidDeviceId", DeviceUniqueIdentifier()}, {"CreateAccount", createAccount}},
         std::move(replied));
}

// The login at start. Both failure paths set loggedIn too, so it says that the attempt is over,
// not that it worked; IsLoggedIn asks for the session itself.
void BackendManager::Login(bool load)
{
    loggedIn = false;
    loadGame = load;
    if (const std::string& error = Client().StartError(); !error.empty())
        Log::Warning("The built-in back end could not start: {}", error);
    DeviceLogin(true, [this](const BackendResult& login) {
        if (!login.ok) {
            loggedIn = true;
            return Log::Warning("{}", login.ErrorMessage());
        }
        const std::string id = login.data["PlayFabId"];
        Call("GetAccountInfo", {{"PlayFabId", id}}, [this, id](const BackendResult& info) {
            loggedIn = true;
            if (!info.ok)
                return Log::Warning("{}", info.ErrorMessage());
            playfabId = id;
            LocalStore().SetString(Constant::playfabId, id);
            // Either way the question of who owns the cloud copy gets settled: loading replaces
            // the local record, checking leaves it as it is.
            if (loadGame)
                LoadGameDataUser();
            else
                CheckCloudCopy();
            Log::Info("<color=cyan>Login Succes </color>");
        });
    });
}

// Only opens a session. It neither loads nor checks the cloud copy, so the stored owner stays as
// it was and continues to decide about uploads.
void BackendManager::Login(Success onSuccess, Failed onFailed)
{
    DeviceLogin(true, [onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](const BackendResult& reply) {
        Run(reply.ok ? onSuccess : onFailed);
    });
}

void BackendManager::LoginFirst(Success operation, Failed onFailed)
{
    // With a session the operation runs at once, before this function returns; otherwise it runs
    // from the login reply. Callers must not count on either order.
    if (IsLoggedIn())
        return operation();
    Login(std::move(operation), [onFailed = std::move(onFailed)] {
        Alert("Connection Failure !");
        Run(onFailed);
    });
}

// From here on saves may overwrite this account's cloud copy. Call it only when the local record
// came from that copy, or the copy has nothing to lose.
void BackendManager::MarkOwner()
{
    LocalStore().SetString(cloudCopyOwner, sessionPlayer);
}

void BackendManager::CheckCloudCopy()
{
    // The account is remembered for the time of the request. If a sign-in moves the session from A
    // to B meanwhile, the reply about A must not mark B as the owner, so it is ignored.
    const std::string player = sessionPlayer;
    if (player.empty() || LocalStore().GetString(cloudCopyOwner) == player)
        return;
    Call("GetUserData", json::object(), [this, player](const BackendResult& reply) {
        if (!reply.ok || sessionPlayer != player)
            return;
        // No game is stored there, so the local record cannot overwrite one and may be uploaded
        // from now on.
        if (UserDataText(reply, gameDataKey).empty())
            return MarkOwner();
        // This record did not come from that copy, and the copy holds a game: it is kept, and nothing is uploaded
        // until the player retrieves an account or logs in to one.
        Log::Warning("The cloud copy of {} is not this device's record; it is not overwritten", player);
    });
}

void BackendManager::SaveGameDataUser(const std::string& userDocument, const std::string& garageDocument)
{
    if (!IsLoggedIn())
        return;
    // The gate for uploads. The test for an empty account comes first, so that an unknown player
    // never counts as a match with the stored owner.
    if (sessionPlayer.empty() || LocalStore().GetString(cloudCopyOwner) != sessionPlayer)
        return Log::Info("<color=yellow>The cloud copy was not loaded: it is not overwritten</color>");
    Call("UpdateUserData",
         {{"Data", {{gameDataKey, userDocument}, {garageDataKey, garageDocument}}}, {"Permission", "Public"}},
         [](const BackendResult& reply) {
             if (reply.ok)
                 Log::Info("<color=cyan> Save Game to Cloud Success </color>");
             else
                 Log::Warning("{}", reply.ErrorMessage());
         });
}

void BackendManager::LoadGameDataUser()
{
    // Login(true) comes back to this function once it has a session and the account information.
    if (!IsLoggedIn())
        return Login(true);
    cloudSaveisLoaded = false;
    startupDownloadOpen = true;
    const std::string player = sessionPlayer;
    Call("GetUserData", json::object(), [this, player](const BackendResult& reply) {
        Log::Info("<color=yellow>Check Game Data</color>");
        if (!startupDownloadOpen) {
            // Set for a late or refused reply as well: the flag tells that the download has ended,
            // not that its data was used.
            cloudSaveisLoaded = true;
            return Log::Warning("The cloud copy came after the game had begun without it; it is not used");
        }
        cloudSaveisLoaded = true;
        if (!reply.ok)
            return Log::Warning("{}", reply.ErrorMessage());
        Store& store = LocalStore();
        std::optional<UserDocument> record;
        if (const std::string text = UserDataText(reply, gameDataKey); !text.empty())
            record = ReadUserDocument(text);
        if (record) {
            Log::Info("<color=cyan>User Data Found!</color>");
            record->user.ResetRewardAndBonuses();
            store.SetString(Constant::gamertag, record->user.username);
            store.SetString(Constant::userData, WriteUserDocument(record->user));
        } else {
            Log::Info("<color=red>User Game Data Not Found</color>");
        }
        if (const std::string garage = ReadableGarage(UserDataText(reply, garageDataKey)); !garage.empty()) {
            Log::Info("<color=cyan>Garage Data Found!</color>");
            store.SetString(Constant::garageId, garage);
        } else {
            Log::Info("<color=red>User Garage Data Not Found</color>");
        }
        // What is stored now is that copy, or the copy was empty: either way it may be written back.
        if (sessionPlayer == player)
            MarkOwner();
    });
}

// Puts a cloud copy into the running game as well as into the store. Without a readable record it
// returns false before anything has changed, so the caller can keep the present game.
bool BackendManager::Adopt(const BackendResult& reply, const std::string& player)
{
    std::optional<UserDocument> record;
    if (const std::string text = UserDataText(reply, gameDataKey); !text.empty())
        record = ReadUserDocument(text);
    if (!record) {
        Log::Info("<color=red>User Game Data Not Found</color>");
        return false;
    }
    Log::Info("<color=cyan>User Data Found!</color>");
    if (GameManager::instance && Hub().userData)
        Hub().userData->Load(std::move(record->user));
    // The garage becomes the stored, live layout: shown only, it would vanish and the next upload lose it.
    if (const std::string garage = ReadableGarage(UserDataText(reply, garageDataKey)); !garage.empty()) {
        Log::Info("<color=cyan>Garage Data Found!</color>");
        LocalStore().SetString(Constant::garageId, garage);
    } else {
        Log::Info("<color=red>User Garage Data Not Found</color>");
        // The old layout belongs to the record just replaced; left in place, it would be mixed
        // with the adopted one.
        LocalStore().Delete(Constant::garageId);
    }
    if (GameManager::instance && Hub().userData)
        Hub().userData->SaveLocally();
    // Comes last, when record and garage are in place, and only if the session still belongs to
    // the account that was asked. Otherwise another account's copy would be opened to uploads.
    if (sessionPlayer == player)
        MarkOwner();
    return true;
}

// Reads the copy of whichever account holds the session now, so the login has to come first.
// Unlike AdoptCloudCopy, it leaves the owner alone when there is no record to take.
void BackendManager::RetrieveGameData(Success onSuccess, Failed onFailed)
{
    const std::string player = sessionPlayer;
    Call("GetUserData", json::object(), [this, player, onSuccess, onFailed](const BackendResult& reply) {
        Log::Info("<color=yellow>Check Game Data</color>");
        if (!reply.ok) {
            Log::Warning("{}", reply.ErrorMessage());
            return Run(onFailed);
        }
        Run(Adopt(reply, player) ? onSuccess : onFailed);
    });
}

void BackendManager::AdoptCloudCopy(std::function<void(bool adopted)> done)
{
    const std::string player = sessionPlayer;
    Call("GetUserData", json::object(), [this, player, done](const BackendResult& reply) {
        Log::Info("<color=yellow>Check Game Data</color>");
        bool adopted = false;
        // The second condition also stores the result of Adopt; the account is compared only when
        // nothing was adopted, since Adopt has otherwise dealt with the owner itself. A refused
        // request changes no owner.
        if (!reply.ok)
            Log::Warning("{}", reply.ErrorMessage());
        else if (!(adopted = Adopt(reply, player)) && sessionPlayer == player)
            MarkOwner();
        if (done)
            done(adopted);
    });
}

void BackendManager::LoginFacebook(Success onSuccess, Failed onError)
{
    // The callbacks live in a member because Retrieve passes a reference to them through several
    // replies; a local would be gone by then.
    facebook = {std::move(onSuccess), std::move(onError)};
    Retrieve(*Platform::Get().facebook, "LoginWithFacebook", "AccessToken", facebook);
}

void BackendManager::LoginGoogle(Success onSuccess, Failed onError)
{
    google = {std::move(onSuccess), std::move(onError)};
    Retrieve(*Platform::Get().google, "LoginWithGoogleAccount", "ServerAuthCode", google);
}

// A chain of three steps: a token from the provider, a login with it, then the account's data.
// Whichever step fails ends the pending sign-in with false, and only a record that was adopted
// ends it with true.
void BackendManager::Retrieve(OutsideSignIn& provider, const char* operation, const char* field, Pending& pending)
{
    provider.SignIn([this, operation, field, &pending](const SignInResult& signIn) {
        if (signIn.outcome != SignInResult::Outcome::Success || signIn.token.empty())
            return pending.End(false);
        // No CreateAccount: only an account already linked to that identity is found.
        Call(operation, {{field, signIn.token}}, [this, &pending](const BackendResult& login) {
            if (!login.ok) {
                Log::Warning("{}", login.ErrorMessage());
                return pending.End(false);
            }
            // Has to follow the login, since linking applies to the account of the session. The
            // data is fetched without waiting for it, and a link that fails is only logged: the
            // player still gets the game.
            MoveDeviceHere();
            RetrieveGameData([&pending] { pending.End(true); }, [&pending] { pending.End(false); });
        });
    });
}

// The device's identifier moves onto the retrieved account, so that the next start logs in to it. It is still linked
// to the account that this device made at its first start, so the link takes it over from there.
void BackendManager::MoveDeviceHere()
{
    Call("UnlinkAndroidDeviceID", json::object(), [this](const BackendResult& unlink) {
        if (!unlink.ok)
            Log::Warning("{}", unlink.ErrorMessage());
        else
            Log::Info("<color=cyan>Succes unlink device</color>");
        // Sent whatever became of the unlink, which can fail when the identifier is not on this
        // account. ForceLink takes it from the account that holds it.
        Call("LinkAndroidDeviceID", {{"AndroidDeviceId", DeviceUniqueIdentifier()}, {"ForceLink", true}},
             [](const BackendResult& link) {
                 if (link.ok)
                     Log::Info("<color=cyan>Succes relink device id</color>");
                 else
                     Log::Warning("{}", link.ErrorMessage());
             });
    });
}

} // namespace torvask
