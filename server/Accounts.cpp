// Accounts and sessions: the logins, the identities linked to an account, user name and password, the public face.
#include "Services.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace backend {

namespace {

// The longest device or custom id, in bytes. IdentityKey also applies it to what follows the
// prefix of an outside token.
constexpr std::size_t idLength = 100;
// An outside token may be longer than an id, so it is read with its own limit.
constexpr std::size_t tokenLength = 2048;

/// An identity that logs in to one account: a device, a custom id, or an outside provider's user.
struct IdentityKind {
    // The first two names are the operations under which AddAccountOperations registers the row;
    // field is the request field that holds the identity, and kind is the value stored in the
    // identities table. Changing a kind would cut existing rows off from their logins.
    const char* login;
    const char* link;
    const char* field;
    const char* kind;
    bool outside;
};

// One row is enough to give a kind its login and its link operation. The text "android" is
// repeated in the SQL of UnlinkDevice and must stay the same in both places.
constexpr IdentityKind identityKinds[] = {
    {"LoginWithAndroidDeviceID", "LinkAndroidDeviceID", "AndroidDeviceId", "android", false},
    {"LoginWithIOSDeviceID", "LinkIOSDeviceID", "DeviceId", "ios", false},
    {"LoginWithCustomID", "LinkCustomID", "CustomId", "custom", false},
    {"LoginWithFacebook", "LinkFacebookAccount", "AccessToken", "facebook", true},
    {"LoginWithGoogleAccount", "LinkGoogleAccount", "ServerAuthCode", "google", true},
};

// Called by the operations that open a session or ask for recovery, which have no ticket yet. With
// no title configured any TitleId passes, but the field must still be present and not empty.
void CheckTitle(Call& call)
{
    const std::string title = RequiredText(call.body, "TitleId", 64);
    if (!call.services.titleId.empty() && title != call.services.titleId)
        throw errors::InvalidParams("Unknown title.", {{"TitleId", json::array({"unknown title"})}});
}

/// The key under which an identity is stored. An outside token is only believed from the sign-in stand-ins, and
/// only when the server was started to accept them: this server cannot ask the providers.
std::string IdentityKey(Call& call, const IdentityKind& kind)
{
    // The kind picks the limit: 2048 bytes for an outside token, 100 for an id, which is then the
    // key as it stands.
    const std::string value = RequiredText(call.body, kind.field, kind.outside ? tokenLength : idLength);
    if (!kind.outside)
        return value;
    if (!call.services.testIdentities)
        throw errors::InvalidIdentityToken("This server cannot check sign-in tokens of that provider.");
    // For example "test:anna" is stored under the key "anna". "test:" alone is refused, and so is
    // anything over 105 bytes, the 5 of the prefix plus 100.
    constexpr std::string_view prefix = "test:";
    if (!value.starts_with(prefix) || value.size() == prefix.size() || value.size() > prefix.size() + idLength)
        throw errors::InvalidIdentityToken("The sign-in token is not valid.");
    return value.substr(prefix.size());
}

// Gives the player that holds the identity, or nothing if no one does. Callers decide what that
// means: a login may create an account, a link may go ahead.
std::optional<std::string> IdentityOwner(Database& database, const char* kind, const std::string& key)
{
    Statement& find = database.Prepare("SELECT player FROM identities WHERE kind = ? AND key = ?");
    find.Bind(kind, key);
    if (!find.Step())
        return std::nullopt;
    return find.Text(0);
}

// Stores just the id and the creation time, so a new player has no user name, e-mail address or
// password yet. The caller adds the identity in the same transaction; without that row nobody
// could log in to the account again.
std::string CreatePlayer(Call& call)
{
    const std::string id = call.services.NewPlayerId(call.database);
    call.database.Prepare("INSERT INTO players(id, created) VALUES(?, ?)").Bind(id, call.now).Run();
    return id;
}

// The common end of the identity and password logins. BackendServer::Run also reads PlayFabId from
// this reply to name the player in the log, since a login starts without one.
json SessionReply(Call& call, const std::string& player, bool created)
{
    return {
        {"SessionTicket", call.services.OpenSession(call, player)}, {"PlayFabId", player}, {"NewlyCreated", created}};
}

// Finds the owner of the identity and opens a session for it. An unknown identity makes a new
// player only if the request asks for it with CreateAccount; otherwise it is refused and nothing
// is written.
json LoginWithIdentity(Call& call, const IdentityKind& kind)
{
    CheckTitle(call);
    const std::string key = IdentityKey(call, kind);
    if (const auto owner = IdentityOwner(call.database, kind.kind, key))
        return SessionReply(call, *owner, false);
    if (!OptionalFlag(call.body, "CreateAccount", false))
        throw errors::AccountNotFound("No account is linked to that identity.");
    const std::string player = CreatePlayer(call);
    call.database.Prepare("INSERT INTO identities(kind, key, player) VALUES(?, ?, ?)")
        .Bind(kind.kind, key, player)
        .Run();
    return SessionReply(call, player, true);
}

// Ties an identity to the session's player and keeps two rules: one identity has one owner, and a
// player has at most one identity of each kind. ForceLink gives up whatever stands in the way of
// either rule.
json LinkIdentity(Call& call, const IdentityKind& kind)
{
    const std::string key = IdentityKey(call, kind);
    const bool force = OptionalFlag(call.body, "ForceLink", false);
    const auto owner = IdentityOwner(call.database, kind.kind, key);
    // Linking the same identity twice succeeds without a change. An identity without an owner is
    // an empty optional, which equals no player id, so it goes on to the checks below.
    if (owner == call.player)
        return json::object();
    // Another player's claim is tested before the caller's own link, so when both stand in the way
    // the caller hears of the claim.
    if (owner && !force)
        throw errors::LinkedAccountAlreadyClaimed();
    Statement& own = call.database.Prepare("SELECT key FROM identities WHERE kind = ? AND player = ?");
    // A row here must be for a different key, because the caller's own identity with this key has
    // already returned above.
    const bool hasOne = own.Bind(kind.kind, call.player).Step();
    if (hasOne && !force)
        throw errors::AlreadyLinked("This account is already linked to another identity of that kind.");
    // Clears both possible conflicts at once. Say p1 holds android A and p2 holds android B: when
    // p2 links A with force, both rows go and the insert leaves A with p2. p1 can then no longer
    // log in with A. Without force neither conflict got this far, so nothing is deleted.
    call.database.Prepare("DELETE FROM identities WHERE kind = ? AND (key = ? OR player = ?)")
        .Bind(kind.kind, key, call.player)
        .Run();
    call.database.Prepare("INSERT INTO identities(kind, key, player) VALUES(?, ?, ?)")
        .Bind(kind.kind, key, call.player)
        .Run();
    return json::object();
}

// Removes the named Android device from the session's player, or every Android device of that
// player if the request names none.
json UnlinkDevice(Call& call)
{
    const std::string key = OptionalText(call.body, "AndroidDeviceId", idLength);
    Statement& unlink = call.database.Prepare(
        "DELETE FROM identities WHERE kind = 'android' AND player = ? AND (? = '' OR key = ?) RETURNING key");
    // The key is bound twice: once for the test against the empty text, which switches the key
    // filter off, and once for the comparison itself.
    unlink.Bind(call.player, key, key);
    bool any = false;
    // RETURNING yields one row for each deleted link, so a row proves that something was removed.
    // The loop runs to the end so that the statement is finished.
    while (unlink.Step())
        any = true;
    if (!any)
        throw errors::AccountNotFound("No such device is linked to this account.");
    return json::object();
}

// Takes 3 to 20 letters and digits. RequiredText enforces the upper bound, the test below the
// lower one.
std::string CheckedUsername(const json& body)
{
    const std::string name = RequiredText(body, "Username", 20);
    // The parameter is an unsigned char because std::isalnum is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    const bool plain = std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c); });
    if (name.size() < 3 || !plain)
        throw errors::InvalidParams("A user name has 3 to 20 letters and digits.",
                                    {{"Username", json::array({"3 to 20 letters and digits"})}});
    return name;
}

// A check of form only: exactly one @, with text on both sides, and no white space. "a@b" passes;
// "@b", "a@" and "a@b@c" do not. Whether the address exists is not tested.
std::string CheckedEmail(const json& body)
{
    const std::string email = RequiredText(body, "Email", 254);
    const std::size_t at = email.find('@');
    const bool spaced = std::any_of(email.begin(), email.end(), [](unsigned char c) { return std::isspace(c); });
    if (at == std::string::npos || at == 0 || at + 1 == email.size() || email.find('@', at + 1) != std::string::npos ||
        spaced)
        throw errors::InvalidParams("The e-mail address is not valid.", {{"Email", json::array({"not an address"})}});
    return email;
}

// Returns the password in plain text; AddUsernamePassword hashes it in its step before the
// transaction.
std::string CheckedPassword(const json& body)
{
    const std::string password = RequiredText(body, "Password", 100);
    if (password.size() < 6)
        throw errors::InvalidParams("A password has at least 6 characters.",
                                    {{"Password", json::array({"at least 6 characters"})}});
    return password;
}

/// Before the transaction: the hash check is slow on purpose, so it must not hold the write lock.
void CheckPassword(Call& call, const char* field, std::size_t maxLength)
{
    // Checks a name and password, and leaves the player and the hash that matched in call.prepared
    // for LoginWithPassword. Field is "Email" or "Username" and also picks the column to search.
    CheckTitle(call);
    const std::string name = RequiredText(call.body, field, maxLength);
    const std::string password = RequiredText(call.body, "Password", 100);
    const std::string address = "address " + call.address;
    // The address is checked before the lookup, so a refusal here costs neither a query nor a
    // hash.
    call.services.throttle.Check(address, call.now, 20);
    // Only two fixed column names can enter the SQL text; the name from the request is bound as a
    // value.
    Statement& find = call.database.Prepare(std::string("SELECT id, password FROM players WHERE ") +
                                            (field == std::string_view("Email") ? "email" : "username") + " = ?");
    find.Bind(name);
    // A player who logs in by device alone has no password, and its null column counts as not
    // found. The step must come first, since there is no column to look at without a row.
    const bool found = find.Step() && !find.IsNull(1);
    const std::string player = found ? find.Text(0) : std::string();
    const std::string hash = found ? find.Text(1) : std::string();
    // Ends the read before the slow hash check. Player and hash have been copied into strings
    // above and no longer depend on the statement.
    find.Reset();
    if (!found) {
        // Without a matching account there is only the address to count the failure against.
        call.services.throttle.Failed(address, call.now);
        throw errors::InvalidCredentials();
    }
    const std::string account = "account " + player;
    // The account has its own count, so wrong passwords for one account add up even when they come
    // from different addresses.
    call.services.throttle.Check(account, call.now, 5);
    if (!Services::PasswordMatches(hash, password)) {
        call.services.throttle.Failed(account, call.now);
        call.services.throttle.Failed(address, call.now);
        throw errors::InvalidCredentials();
    }
    // Success is reported for the account alone; the failures counted for the address are left as
    // they are.
    call.services.throttle.Succeeded(account);
    call.prepared = {{"player", player}, {"hash", hash}};
}

// The second half of a password login, the same for e-mail address and user name. It relies on
// CheckPassword having filled call.prepared, and compares the stored hash with the one checked
// there instead of hashing again under the write lock.
json LoginWithPassword(Call& call)
{
    const std::string player = call.prepared["player"];
    Statement& current = call.database.Prepare("SELECT password FROM players WHERE id = ?");
    // The password may have changed between the check and the transaction.
    if (!current.Bind(player).Step() || current.Text(0) != call.prepared["hash"].get<std::string>())
        throw errors::InvalidCredentials();
    return SessionReply(call, player, false);
}

// Gives an account that has no password yet a user name, an e-mail address and a password. The
// hash comes from the step before the transaction; name and address are read from the body again.
json AddUsernamePassword(Call& call)
{
    const std::string username = CheckedUsername(call.body);
    const std::string email = CheckedEmail(call.body);
    Statement& own = call.database.Prepare("SELECT password IS NOT NULL FROM players WHERE id = ?");
    // The query yields 1 once a password is set, so a second call is refused rather than replacing
    // the first credentials.
    if (own.Bind(call.player).Step() && own.Int(0))
        throw errors::AlreadyLinked("This account already has a user name and password.");
    // The caller's own row is left out, so a name that the account already holds does not count as
    // taken. The same goes for the address below.
    Statement& taken = call.database.Prepare("SELECT 1 FROM players WHERE username = ? AND id <> ?");
    if (taken.Bind(username, call.player).Step())
        throw errors::NameNotAvailable("Username");
    Statement& mailTaken = call.database.Prepare("SELECT 1 FROM players WHERE email = ? AND id <> ?");
    if (mailTaken.Bind(email, call.player).Step())
        throw errors::NameNotAvailable("Email");
    call.database.Prepare("UPDATE players SET username = ?, email = ?, password = ? WHERE id = ?")
        .Bind(username, email, call.prepared["hash"].get<std::string>(), call.player)
        .Run();
    return {{"Username", username}};
}

// Looks up one player by whichever field the request gives, and the session's own player if it
// gives none.
json GetAccountInfo(Call& call)
{
    std::string column = "id";
    std::string value = call.player;
    // The first field that is not empty wins, in this order. A request with both Username and
    // Email searches by user name and ignores the address.
    for (const auto& [field, name] : {std::pair{"PlayFabId", "id"},
                                      {"Username", "username"},
                                      {"Email", "email"},
                                      {"TitleDisplayName", "display_name"}}) {
        // OptionalText returns empty text for a missing field, so a field sent as "" is passed
        // over as if it were not there.
        if (std::string given = OptionalText(call.body, field, 254); !given.empty()) {
            column = name;
            value = std::move(given);
            break;
        }
    }
    // The column comes from the fixed table above, never from the request.
    Statement& find = call.database.Prepare(
        "SELECT id, created, username, email, display_name, avatar_url FROM players WHERE " + column + " = ?");
    if (!find.Bind(value).Step())
        throw errors::AccountNotFound("No account matches.");
    const std::string id = find.Text(0);
    json info = {{"PlayFabId", id},
                 {"Created", find.Int(1)},
                 {"Username", find.Text(2)},
                 {"TitleInfo", {{"DisplayName", find.Text(4)}, {"AvatarUrl", find.Text(5)}}}};
    // Only the owner learns the e-mail address.
    info["PrivateInfo"] = id == call.player ? json{{"Email", find.Text(3)}} : json::object();
    return {{"AccountInfo", info}};
}

// Needs no session, as the caller is someone who cannot log in. It records a request with its
// time; sending happens elsewhere.
json SendAccountRecoveryEmail(Call& call)
{
    CheckTitle(call);
    const std::string email = CheckedEmail(call.body);
    Statement& find = call.database.Prepare("SELECT id FROM players WHERE email = ?");
    if (!find.Bind(email).Step())
        throw errors::AccountNotFound("No account has that e-mail address.");
    // Kept in the outbox of recovery requests, from which the operator's mailer sends them.
    call.database.Prepare("INSERT INTO recovery_requests(player, requested) VALUES(?, ?)")
        .Bind(find.Text(0), call.now)
        .Run();
    return json::object();
}

// RequiredText enforces the upper bound of 25. Names are not compared with those of other players
// here.
json UpdateDisplayName(Call& call)
{
    const std::string name = RequiredText(call.body, "DisplayName", 25);
    if (name.size() < 3)
        throw errors::InvalidParams("A display name has 3 to 25 characters.",
                                    {{"DisplayName", json::array({"3 to 25 characters"})}});
    call.database.Prepare("UPDATE players SET display_name = ? WHERE id = ?").Bind(name, call.player).Run();
    return {{"DisplayName", name}};
}

// Stores the text as given, up to 8192 bytes; its form as a URL is not checked.
json UpdateAvatarUrl(Call& call)
{
    const std::string url = RequiredText(call.body, "ImageUrl", 8192);
    call.database.Prepare("UPDATE players SET avatar_url = ? WHERE id = ?").Bind(url, call.player).Run();
    return json::object();
}

} // namespace

// Enters the operations of this area into the registry. Session defaults to true and writes to
// false, so an entry names them only where it differs: logins and recovery run without a ticket.
void AddAccountOperations(Registry& registry)
{
    // The lambdas outlive the loop. Capturing kind by reference works because it refers to an
    // element of the static table, not to a copy made for each turn.
    for (const IdentityKind& kind : identityKinds) {
        registry.operations[kind.login] = {
            .run = [&kind](Call& call) { return LoginWithIdentity(call, kind); }, .session = false, .writes = true};
        registry.operations[kind.link] = {.run = [&kind](Call& call) { return LinkIdentity(call, kind); },
                                          .writes = true};
    }
    registry.operations["UnlinkAndroidDeviceID"] = {.run = UnlinkDevice, .writes = true};
    // Both password logins share one run step and differ only in the field that their before step
    // reads.
    registry.operations["LoginWithEmailAddress"] = {.run = LoginWithPassword,
                                                    .session = false,
                                                    .writes = true,
                                                    .before = [](Call& call) { CheckPassword(call, "Email", 254); }};
    registry.operations["LoginWithPlayFab"] = {.run = LoginWithPassword,
                                               .session = false,
                                               .writes = true,
                                               .before = [](Call& call) { CheckPassword(call, "Username", 20); }};
    registry.operations["AddUsernamePassword"] = {
        .run = AddUsernamePassword, .writes = true, .before = [](Call& call) {
            // Name and address are checked first so that a bad request does not pay for a hash.
            // Their results are dropped here, because the run step checks them again.
            CheckedUsername(call.body);
            CheckedEmail(call.body);
            call.prepared = {{"hash", Services::HashPassword(CheckedPassword(call.body))}};
        }};
    // Reads only, so it runs on a pooled connection and not through the writer. It still needs a
    // session, whose player is the default and decides who sees the e-mail address.
    registry.operations["GetAccountInfo"] = {.run = GetAccountInfo};
    registry.operations["SendAccountRecoveryEmail"] = {
        .run = SendAccountRecoveryEmail, .session = false, .writes = true};
    registry.operations["UpdateUserTitleDisplayName"] = {.run = UpdateDisplayName, .writes = true};
    registry.operations["UpdateAvatarUrl"] = {.run = UpdateAvatarUrl, .writes = true};
}

} // namespace backend
