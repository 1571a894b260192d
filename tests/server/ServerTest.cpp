/*
 * Each test drives a running server over HTTP and checks the replies: accounts and sessions,
 * refusals, writes that arrive together, passwords, what other players may see, outside
 * identities, recovery mail and functions. A test builds its own ServerFixture, so it has a
 * folder, database and clock that no other test shares. A login gives a ticket, and the calls that
 * follow pass that ticket to act as the player. Time passes for the server only where a test adds
 * to the fixture's now. Where a reply can't show what was stored, the test opens the database file
 * itself.
 */
#include "Database.h"
#include "ServerFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

namespace torvask {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

constexpr const char* title = "T0RV1";

json SaveOf(const std::string& record)
{
    // Public is what lets another player read both keys; the garage is a fixed "{}", so only the
    // record differs between saves.
    return {{"Data", {{"PlayerGameData", record}, {"PlayerGarageData", "{}"}}}, {"Permission", "Public"}};
}

std::string StoredRecord(ServerFixture& server, const std::string& ticket)
{
    // A missing key gives the empty string, so a player who has saved nothing and one who saved an
    // empty text look alike here.
    const BackendReply reply = server.Call("GetUserData", json::object(), ticket);
    return reply.Data()["Data"].contains("PlayerGameData")
               ? reply.Data()["Data"]["PlayerGameData"]["Value"].get<std::string>()
               : std::string();
}

TEST(Server, DeviceLoginCreatesAnAccountOnceAndItsSessionReachesItsData)
{
    ServerFixture server;
    const BackendReply first = server.Call("LoginWithAndroidDeviceID",
                                           {{"TitleId", title}, {"AndroidDeviceId", "phone"}, {"CreateAccount", true}});
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.body["status"], "OK");
    EXPECT_TRUE(first.Data()["NewlyCreated"]);
    const std::string id = first.Data()["PlayFabId"];
    // MatchesRegex must match the whole text, so this means exactly 16 characters, with capital
    // letters only; a ticket is 64 in small letters.
    EXPECT_THAT(id, testing::MatchesRegex("[0-9A-F]{16}"));
    EXPECT_THAT(first.Data()["SessionTicket"].get<std::string>(), testing::MatchesRegex("[0-9a-f]{64}"));

    // The same device asks for an account again: CreateAccount only permits creating one, so the
    // existing player comes back with a new ticket.
    const BackendReply again = server.Call("LoginWithAndroidDeviceID",
                                           {{"TitleId", title}, {"AndroidDeviceId", "phone"}, {"CreateAccount", true}});
    EXPECT_FALSE(again.Data()["NewlyCreated"]);
    EXPECT_EQ(again.Data()["PlayFabId"], id);
    EXPECT_NE(again.Data()["SessionTicket"], first.Data()["SessionTicket"]);
    // A device id and a custom id are separate kinds of identity, so "phone" is unknown here, and
    // without CreateAccount an unknown one is refused.
    EXPECT_EQ(server.Call("LoginWithCustomID", {{"TitleId", title}, {"CustomId", "phone"}}).Error(), "AccountNotFound");

    const std::string ticket = again.Data()["SessionTicket"];
    ASSERT_EQ(server.Call("UpdateUserData", SaveOf("{\"level\": 3}"), ticket).status, 200);
    // Written with the second ticket and read with the first: a new login does not end the earlier
    // session.
    EXPECT_EQ(StoredRecord(server, first.Data()["SessionTicket"]), "{\"level\": 3}");
    const json stored = server.Call("GetUserData", json::object(), ticket).Data()["Data"]["PlayerGameData"];
    EXPECT_EQ(stored["Permission"], "Public");
    EXPECT_THAT(stored["LastUpdated"].get<std::string>(), testing::MatchesRegex("20[0-9-]+T[0-9:.]+Z"));

    // The inner braces make an array of one key. The call has no Data, so removing alone is a
    // valid update.
    ASSERT_EQ(server.Call("UpdateUserData", {{"KeysToRemove", {"PlayerGarageData"}}}, ticket).status, 200);
    EXPECT_FALSE(server.Call("GetUserData", json::object(), ticket).Data()["Data"].contains("PlayerGarageData"));
}

// Every refusal is the protocol's error object, and leaves the player's data as it was.
TEST(Server, RefusesBadRequestsWithTheErrorObjectAndChangesNothing)
{
    ServerFixture server;
    const auto [ticket, id] = server.Device("phone");
    const auto [otherTicket, otherId] = server.Device("other");
    // "kept" is the value that has to outlive the whole table; the bad writes below mostly carry
    // "lost", so a leak would show by name.
    ASSERT_EQ(server.Call("UpdateUserData", SaveOf("kept"), ticket).status, 200);
    // The first call creates the account and the second only logs in to it, so a ticket is taken
    // before the clock moves.
    server.Call("LoginWithCustomID", {{"TitleId", title}, {"CustomId", "old"}, {"CreateAccount", true}});
    const std::string expired =
        server.Call("LoginWithCustomID", {{"TitleId", title}, {"CustomId", "old"}}).Data()["SessionTicket"];
    // 25 * 3600 is 90,000 seconds, an hour over a day. Every ticket taken so far is past its life
    // after this, and the logins have to come before it for the expired cases to mean anything.
    server.now += 25 * 3600;
    // The same device reaches the same player as the expired ticket did, so this ticket can read
    // back "kept" at the end.
    const auto [freshTicket, freshId] = server.Device("phone");
    const std::string longName(100000, 'a');
    const std::string injection = "x'); DROP TABLE players; --";

    // The body is text and not json, because some cases send what no json value could produce.
    struct Case {
        const char* what;
        std::string operation;
        std::string body;
        std::string ticket;
        long status;
        const char* error;
    };
    // Each case is meant to fail for the one reason it names. The forged ticket has the length and
    // letters of a real one, so it fails for being unknown and not for its shape. The large body
    // holds 1,048,576 characters of value before its JSON wrapping is added, which puts it just
    // over 1 MiB.
    const Case cases[] = {
        {"malformed JSON", "UpdateUserData", "{\"Data\": {", freshTicket, 400, "InvalidParams"},
        {"not an object", "UpdateUserData", "[1, 2]", freshTicket, 400, "InvalidParams"},
        {"a body over 1 MiB", "UpdateUserData", SaveOf(std::string(1 << 20, 'x')).dump(), freshTicket, 413,
         "RequestTooLarge"},
        {"an unknown operation", "DeleteEverything", "{}", freshTicket, 404, "UnknownOperation"},
        {"no ticket", "UpdateUserData", SaveOf("lost").dump(), "", 401, "NotAuthenticated"},
        {"a forged ticket", "UpdateUserData", SaveOf("lost").dump(), std::string(64, 'f'), 401, "NotAuthenticated"},
        {"an expired ticket", "UpdateUserData", SaveOf("lost").dump(), ticket, 401, "NotAuthenticated"},
        {"an expired ticket of another", "GetUserData", "{}", expired, 401, "NotAuthenticated"},
        {"another player's id", "UpdateUserData",
         json{{"PlayFabId", otherId}, {"Data", {{"PlayerGameData", "lost"}}}}.dump(), freshTicket, 403,
         "NotAuthorized"},
        {"a value that is not text", "UpdateUserData", json{{"Data", {{"PlayerGameData", 5}}}}.dump(), freshTicket, 400,
         "InvalidParams"},
        {"a bad permission", "UpdateUserData", json{{"Data", {{"A", "b"}}}, {"Permission", injection}}.dump(),
         freshTicket, 400, "InvalidParams"},
        {"a 100,000-character display name", "UpdateUserTitleDisplayName", json{{"DisplayName", longName}}.dump(),
         freshTicket, 400, "InvalidParams"},
        {"a 100,000-character user name", "AddUsernamePassword",
         json{{"Username", longName}, {"Email", "a@b.c"}, {"Password", "secret123"}}.dump(), freshTicket, 400,
         "InvalidParams"},
        {"SQL in a user name", "AddUsernamePassword",
         json{{"Username", injection}, {"Email", "a@b.c"}, {"Password", "secret123"}}.dump(), freshTicket, 400,
         "InvalidParams"},
        {"SQL in an e-mail login", "LoginWithEmailAddress",
         json{{"TitleId", title}, {"Email", "' OR 1=1 --@x"}, {"Password", injection}}.dump(), "", 401,
         "InvalidEmailOrPassword"},
        {"SQL in a lookup", "GetAccountInfo", json{{"Username", injection}}.dump(), freshTicket, 400,
         "AccountNotFound"},
        {"SQL in another player's id", "GetUserData", json{{"PlayFabId", injection}}.dump(), freshTicket, 400,
         "InvalidParams"},
        {"a login without a title", "LoginWithCustomID", json{{"CustomId", "x"}, {"CreateAccount", true}}.dump(), "",
         400, "InvalidParams"},
        {"a 100,000-character device id", "LoginWithAndroidDeviceID",
         json{{"TitleId", title}, {"AndroidDeviceId", longName}, {"CreateAccount", true}}.dump(), "", 400,
         "InvalidParams"},
    };
    for (const Case& test : cases) {
        // Names the case in the message of a failed check, as all of them fail on the same lines.
        SCOPED_TRACE(test.what);
        // Send passes the body on as written, where Call takes a json value.
        const BackendReply reply = server.client->Send(test.operation, test.body, test.ticket);
        EXPECT_EQ(reply.status, test.status);
        // The body repeats the HTTP status as its code, so the two must agree.
        EXPECT_EQ(reply.body["code"], test.status);
        EXPECT_EQ(reply.Error(), test.error);
        EXPECT_TRUE(reply.body["errorCode"].is_number());
        EXPECT_TRUE(reply.body["errorMessage"].is_string());
        EXPECT_TRUE(reply.body["errorDetails"].is_object());
        EXPECT_FALSE(reply.body.contains("data"));
    }
    // The ticket and body are good here, so the method alone is the cause.
    EXPECT_EQ(server.client->Send("GetUserData", "{}", freshTicket, "GET").Error(), "MethodNotAllowed");
    EXPECT_EQ(StoredRecord(server, freshTicket), "kept");
    // The ticket that this player got at the start has expired, so it logs in again. It has saved
    // nothing, and an empty record shows that the write sent with its id did not reach it.
    EXPECT_EQ(StoredRecord(server, server.Device("other").first), "");

    // SQL that is only a name is stored as the name, and every table is still there.
    ASSERT_EQ(server.Call("UpdateUserTitleDisplayName", {{"DisplayName", injection.substr(0, 25)}}, freshTicket).status,
              200);
    // A custom id may hold this text, unlike a user name, which the table above shows refused.
    const BackendReply injected =
        server.Call("LoginWithCustomID", {{"TitleId", title}, {"CustomId", injection}, {"CreateAccount", true}});
    ASSERT_EQ(injected.status, 200);
    // Finding the same player again without CreateAccount shows that the id was stored letter for
    // letter and that the players table still answers.
    EXPECT_EQ(server.Call("LoginWithCustomID", {{"TitleId", title}, {"CustomId", injection}}).Data()["PlayFabId"],
              injected.Data()["PlayFabId"]);
    // The text has 27 characters; its first 25 leave off the two dashes and end in a space, which
    // has to come back too.
    EXPECT_EQ(
        server.Call("GetAccountInfo", json::object(), freshTicket).Data()["AccountInfo"]["TitleInfo"]["DisplayName"],
        injection.substr(0, 25));
}

// Covers a refusal that comes after part of its own write was made, while other players' writes
// are under way.
TEST(Server, WritesThatArriveTogetherKeepEachTheirOwnOutcome)
{
    // Writes at once share their commits: a refusal among them takes back its own changes, and no other's.
    ServerFixture server(true, false, 16);
    // As many writers as the server has threads. Together they send 16 * 20 * 2 = 640 updates,
    // half of them to be refused.
    constexpr int writers = 16;
    constexpr int rounds = 20;
    std::vector<std::string> tickets;
    for (int writer = 0; writer < writers; ++writer)
        tickets.push_back(server.Device(fmt::format("writer-{}", writer)).first);
    // Atomic because all the writers add to it; the check itself is made once, after they have
    // ended.
    std::atomic<int> wrong = 0;
    // The accounts are created before any thread starts, so the threads only read the list of
    // tickets.
    std::vector<std::thread> threads;
    for (int writer = 0; writer < writers; ++writer)
        threads.emplace_back([&, writer] {
            // Each thread has a client of its own and leaves the fixture's to the main thread. The
            // writer's number is captured by copy, as the loop goes on changing it; the rest is
            // captured by reference and lives until the join.
            BackendClient client(server.server->Url());
            for (int round = 0; round < rounds; ++round) {
                // Writer 3 in round 7 writes "3-7", so a value that landed with the wrong player
                // or round can be recognised.
                const std::string value = fmt::format("{}-{}", writer, round);
                const BackendReply kept = client.Call("UpdateUserData", {{"Data", {{"a", value}}}}, tickets[writer]);
                // "a" is written before "b" is found to be no text.
                const BackendReply refused =
                    client.Call("UpdateUserData", {{"Data", {{"a", "lost " + value}, {"b", 5}}}}, tickets[writer]);
                // The comparison adds 1 for a round in which either reply was not the expected
                // one.
                wrong += kept.status != 200 || refused.Error() != "InvalidParams";
            }
        });
    // The join has to come before the count and the stored values are read, or writes could still
    // be under way.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);
    for (int writer = 0; writer < writers; ++writer) {
        const json stored = server.Call("GetUserData", json::object(), tickets[writer]).Data()["Data"];
        // For writer 3 this is "3-19". The last update each writer sent was a refused one, so a
        // change not taken back would leave "lost 3-19" here.
        EXPECT_EQ(stored["a"]["Value"], fmt::format("{}-{}", writer, rounds - 1));
        EXPECT_FALSE(stored.contains("b"));
    }
}

TEST(Server, PasswordsAreHashedAndRepeatedWrongOnesAreSlowedPerAccountAndPerAddress)
{
    ServerFixture server;
    const auto [ticket, id] = server.Device("phone");
    // Used twice below: the first time it links the name and address, and the second time the
    // player already has them.
    const json registration = {{"Username", "DriftAce"}, {"Email", "ace@example.com"}, {"Password", "hunter2hunter2"}};
    ASSERT_EQ(server.Call("AddUsernamePassword", registration, ticket).status, 200);
    EXPECT_EQ(server.Call("AddUsernamePassword", registration, ticket).Error(), "AccountAlreadyLinked");
    // The name differs only in its letter case and the address is new, so the name alone is the
    // cause: names are compared without regard to case.
    EXPECT_EQ(server
                  .Call("AddUsernamePassword",
                        {{"Username", "driftace"}, {"Email", "b@example.com"}, {"Password", "hunter2hunter2"}},
                        server.Device("other").first)
                  .Error(),
              "UsernameNotAvailable");

    // The operation and the field that names the account vary together: Email for one login,
    // Username for the other.
    auto login = [&](const char* operation, const char* field, const std::string& name, const std::string& password) {
        return server.Call(operation, {{"TitleId", title}, {field, name}, {"Password", password}});
    };
    EXPECT_EQ(login("LoginWithEmailAddress", "Email", "ACE@example.com", "hunter2hunter2").Data()["PlayFabId"], id);
    EXPECT_EQ(login("LoginWithPlayFab", "Username", "DriftAce", "hunter2hunter2").Data()["PlayFabId"], id);
    // An unknown name gets the same error as a wrong password, so the reply does not tell which
    // names exist.
    EXPECT_EQ(login("LoginWithPlayFab", "Username", "nobody", "hunter2hunter2").Error(), "InvalidEmailOrPassword");

    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_EQ(login("LoginWithPlayFab", "Username", "DriftAce", "wrong-guess").Error(), "InvalidEmailOrPassword");
    // The five wrong guesses used the user name and this uses the address, so the count belongs to
    // the account and not to the way in. The password is right, yet it is refused while the wait
    // lasts.
    EXPECT_EQ(login("LoginWithEmailAddress", "Email", "ace@example.com", "hunter2hunter2").Error(),
              "TooManyLoginAttempts");
    // After five wrong guesses a wait of 2 is enough for the next one to be looked at; it is wrong
    // again, which starts a new wait.
    server.now += 2;
    EXPECT_EQ(login("LoginWithEmailAddress", "Email", "ace@example.com", "wrong-guess").Error(),
              "InvalidEmailOrPassword");
    // Only 1 has passed since the sixth wrong guess, so even the right password has to wait.
    server.now += 1;
    EXPECT_EQ(login("LoginWithEmailAddress", "Email", "ace@example.com", "hunter2hunter2").Error(),
              "TooManyLoginAttempts");
    // 1 + 4 = 5 since the sixth wrong guess. That is long enough, so the wait after it lies above
    // 1 and at most at 5.
    server.now += 4;
    EXPECT_EQ(login("LoginWithEmailAddress", "Email", "ace@example.com", "hunter2hunter2").status, 200);

    // Guessing across many accounts from one address is slowed too.
    for (int attempt = 0; attempt < 20; ++attempt)
        login("LoginWithPlayFab", "Username", "guess" + std::to_string(attempt), "wrong-guess");
    // This account's last login was right and the guesses in the loop named others, so only the
    // count for the address can refuse it.
    EXPECT_EQ(login("LoginWithPlayFab", "Username", "DriftAce", "hunter2hunter2").Error(), "TooManyLoginAttempts");

    // Neither the password nor a ticket is in the log or, in the clear, in the database.
    for (const std::string& line : server.Log()) {
        // The password is this word twice over, so looking for half of it also catches a line that
        // cut it short.
        EXPECT_THAT(line, Not(HasSubstr("hunter2")));
        EXPECT_THAT(line, Not(HasSubstr(ticket)));
    }
    // A second connection to the file of the server that is still running, to read what no reply
    // gives out.
    backend::Database database(server.folder.File("backend.sqlite"));
    backend::Statement& stored = database.Prepare("SELECT password FROM players WHERE id = ?");
    ASSERT_TRUE(stored.Bind(id).Step());
    // The stored text begins with the name of its hash method, as Argon2's encoded form does.
    EXPECT_THAT(stored.Text(0), testing::StartsWith("$argon2id$"));
    // Looks the session up by the ticket as the player holds it. A count gives one row even when
    // nothing matches, so Step succeeds and the number itself is the answer.
    backend::Statement& tickets = database.Prepare("SELECT count(*) FROM sessions WHERE ticket = ?");
    ASSERT_TRUE(tickets.Bind(ticket).Step());
    EXPECT_EQ(tickets.Int(0), 0);
}

TEST(Server, AnotherPlayerSeesOnlyPublicDataAndNeverAnEmailAddress)
{
    ServerFixture server;
    const auto [ticket, id] = server.Device("phone");
    const auto [otherTicket, otherId] = server.Device("other");
    server.Call("AddUsernamePassword",
                {{"Username", "DriftAce"}, {"Email", "ace@example.com"}, {"Password", "secret123"}}, ticket);
    // The address stands at the top and again inside a nested object under another key, so hiding
    // only the first "email" would not be enough.
    const std::string record =
        R"({"username": "DriftAce", "email": "ace@example.com", "account": {"accountemail": "ace@example.com", "level": 2}})";
    server.Call("UpdateUserData", SaveOf(record), ticket);
    // No Permission is given, and the key has to be hidden from others below: data is private
    // unless the player says otherwise.
    server.Call("UpdateUserData", {{"Data", {{"Secret", "mine"}}}}, ticket);

    // The owner gets the text back exactly as it was sent; the address is taken out only for
    // others.
    EXPECT_EQ(StoredRecord(server, ticket), record);
    const json seen = server.Call("GetUserData", {{"PlayFabId", id}}, otherTicket).Data()["Data"];
    EXPECT_FALSE(seen.contains("Secret"));
    const std::string shown = seen["PlayerGameData"]["Value"];
    EXPECT_THAT(shown, Not(HasSubstr("ace@example.com")));
    // The text still parses and keeps its other values, so the address was removed without
    // spoiling the record.
    EXPECT_EQ(json::parse(shown)["account"]["level"], 2);

    const json info = server.Call("GetAccountInfo", {{"Username", "driftace"}}, otherTicket).Data()["AccountInfo"];
    EXPECT_EQ(info["PlayFabId"], id);
    EXPECT_FALSE(info["PrivateInfo"].contains("Email"));
    EXPECT_EQ(server.Call("GetAccountInfo", json::object(), ticket).Data()["AccountInfo"]["PrivateInfo"]["Email"],
              "ace@example.com");
    // Whoever already knows the address can find the player by it, but the lookup by name above
    // does not give it out.
    EXPECT_EQ(
        server.Call("GetAccountInfo", {{"Email", "ace@example.com"}}, otherTicket).Data()["AccountInfo"]["PlayFabId"],
        id);
}

TEST(Server, OutsideIdentitiesLinkAndLogInOnlyWhereTheServerAcceptsTheStandIns)
{
    ServerFixture server;
    const auto [ticket, id] = server.Device("phone");
    const auto [otherTicket, otherId] = server.Device("tablet");
    EXPECT_EQ(server.Call("LoginWithFacebook", {{"TitleId", title}, {"AccessToken", "test:rin"}}).Error(),
              "AccountNotFound");
    ASSERT_EQ(server.Call("LinkFacebookAccount", {{"AccessToken", "test:rin"}}, ticket).status, 200);
    EXPECT_EQ(server.Call("LoginWithFacebook", {{"TitleId", title}, {"AccessToken", "test:rin"}}).Data()["PlayFabId"],
              id);
    // An outside identity belongs to one account at a time, so the second player can't link what
    // the first holds.
    EXPECT_EQ(server.Call("LinkFacebookAccount", {{"AccessToken", "test:rin"}}, otherTicket).Error(),
              "LinkedAccountAlreadyClaimed");
    // Without the "test:" beginning the token is refused even on this server.
    EXPECT_EQ(server.Call("LinkFacebookAccount", {{"AccessToken", "forged"}}, otherTicket).Error(),
              "InvalidIdentityProviderToken");

    const BackendReply google = server.Call(
        "LoginWithGoogleAccount", {{"TitleId", title}, {"ServerAuthCode", "test:kai"}, {"CreateAccount", true}});
    EXPECT_TRUE(google.Data()["NewlyCreated"]);

    // Moving this device onto the retrieved account: unlink the account's old device, then take this one over.
    const std::string retrieved =
        server.Call("LoginWithFacebook", {{"TitleId", title}, {"AccessToken", "test:rin"}}).Data()["SessionTicket"];
    // This session belongs to the first player, so it is "phone" that is unlinked; the request
    // names no device.
    ASSERT_EQ(server.Call("UnlinkAndroidDeviceID", json::object(), retrieved).status, 200);
    // "tablet" still belongs to the second account, and without ForceLink it is not taken from it.
    EXPECT_EQ(server.Call("LinkAndroidDeviceID", {{"AndroidDeviceId", "tablet"}}, retrieved).Error(),
              "LinkedAccountAlreadyClaimed");
    ASSERT_EQ(
        server.Call("LinkAndroidDeviceID", {{"AndroidDeviceId", "tablet"}, {"ForceLink", true}}, retrieved).status,
        200);
    // This login allows a new account, yet it reaches the first player: the device has moved over.
    EXPECT_EQ(server.Device("tablet").second, id);

    ServerFixture strict(false);
    EXPECT_EQ(
        strict.Call("LoginWithFacebook", {{"TitleId", title}, {"AccessToken", "test:rin"}, {"CreateAccount", true}})
            .Error(),
        "InvalidIdentityProviderToken");
}

TEST(Server, RecoveryMailIsQueuedForAKnownAddressOnly)
{
    ServerFixture server;
    const auto [ticket, id] = server.Device("phone");
    server.Call("AddUsernamePassword",
                {{"Username", "DriftAce"}, {"Email", "ace@example.com"}, {"Password", "secret123"}}, ticket);
    EXPECT_EQ(server.Call("SendAccountRecoveryEmail", {{"TitleId", title}, {"Email", "ace@example.com"}}).status, 200);
    EXPECT_EQ(server.Call("SendAccountRecoveryEmail", {{"TitleId", title}, {"Email", "who@example.com"}}).Error(),
              "AccountNotFound");
    backend::Database database(server.folder.File("backend.sqlite"));
    backend::Statement& queued = database.Prepare("SELECT player FROM recovery_requests");
    // The first step has to find the one row, and the second, below, has to find none: the unknown
    // address left nothing in the queue.
    ASSERT_TRUE(queued.Bind().Step());
    EXPECT_EQ(queued.Text(0), id);
    EXPECT_FALSE(queued.Step());
}

json Function(ServerFixture& server, const std::string& ticket, const std::string& name, const json& parameter = {})
{
    // A refusal by the function itself comes back inside the data, under Error, and not as the
    // call's own error; hence the tests read ["Error"]["Error"].
    json body = {{"FunctionName", name}};
    // The default parameter is a null json, and then the key is left out instead of being sent as
    // null.
    if (!parameter.is_null())
        body["FunctionParameter"] = parameter;
    return server.Call("ExecuteCloudScript", body, ticket).Data();
}

TEST(Server, StatisticsKeepTheHighestAndTheDeveloperFunctionsAreOfferedOnlyWhenAsked)
{
    ServerFixture server(true, true);
    const auto [ticket, id] = server.Device("phone");
    const auto [otherTicket, otherId] = server.Device("other");
    // The extra braces make Statistics an array that holds one object.
    const auto score = [&](const std::string& as, const json& value) {
        return server.Call("UpdatePlayerStatistics",
                           {{"Statistics", {{{"StatisticName", "SampleHighScore"}, {"Value", value}}}}}, as);
    };
    // A text, a fraction, a number of 2 to the 40th, which no 32 bits hold, and null: none counts
    // as a score.
    for (const json& bad : {json("12"), json(1.5), json(1LL << 40), json()})
        EXPECT_EQ(score(ticket, bad).Error(), "InvalidParams") << bad;
    EXPECT_EQ(server.Call("UpdatePlayerStatistics", {{"Statistics", json::array()}}, ticket).Error(), "InvalidParams");
    EXPECT_EQ(score(ticket, 50).status, 200);
    // 30 after 50 is accepted but does not replace it, so the board below still shows 50, ahead of
    // the other player's 40.
    EXPECT_EQ(score(ticket, 30).status, 200);
    EXPECT_EQ(score(otherTicket, 40).status, 200);
    // Neither player has set a display name, so the board shows their ids as names.
    EXPECT_EQ(Function(server, ticket, "GetLeaderboardData")["FunctionResult"]["LeaderboardData"],
              json::parse(R"([{"PlayerName": ")" + id + R"(", "PlayerScore": 50},
                              {"PlayerName": ")" +
                          otherId + R"(", "PlayerScore": 40}])"));

    // A conversation of two players: either reads it, only they write it, and it holds only a record.
    const json opened = Function(server, ticket, "MessagePlayer", {{"FriendPlayFabId", otherId}})["FunctionResult"];
    const std::string group = opened["GroupId"];
    // A new conversation starts as an empty record, given as text and not as an object.
    EXPECT_EQ(opened["DataMessage"], "{}");
    const std::string message = R"({"MessageContent": {"Message0": {"Name": "Ace", "Message": "race me"}}})";
    EXPECT_EQ(Function(server, ticket, "UpdateMessagePlayer",
                       {{"GroupId", group}, {"DataMessage", message}})["FunctionResult"]["DataMessage"],
              message);
    // Opening it from the other side finds the same group and message, so it does not matter who
    // opened it first.
    EXPECT_EQ(Function(server, otherTicket, "MessagePlayer", {{"FriendPlayFabId", id}})["FunctionResult"],
              json({{"IsNotError", true}, {"GroupId", group}, {"DataMessage", message}}));
    const auto [strangerTicket, strangerId] = server.Device("stranger");
    EXPECT_EQ(Function(server, strangerTicket, "UpdateMessagePlayer",
                       {{"GroupId", group}, {"DataMessage", "{}"}})["Error"]["Error"],
              "NotAuthorized");
    EXPECT_EQ(Function(server, ticket, "UpdateMessagePlayer",
                       {{"GroupId", group}, {"DataMessage", "not json"}})["Error"]["Error"],
              "InvalidParams");
    EXPECT_EQ(Function(server, ticket, "MessagePlayer", {{"FriendPlayFabId", id}})["Error"]["Error"], "InvalidParams");
    // An id of the right shape that belongs to nobody, so the lookup refuses it and not the check
    // of its form.
    EXPECT_EQ(Function(server, ticket, "MessagePlayer", {{"FriendPlayFabId", "0000000000000000"}})["Error"]["Error"],
              "AccountNotFound");
    // Read once more after the refusals, to show that neither the stranger's write nor the
    // unreadable one changed the message.
    EXPECT_EQ(
        Function(server, otherTicket, "MessagePlayer", {{"FriendPlayFabId", id}})["FunctionResult"]["DataMessage"],
        message);

    // A server that was not asked for them does not have them.
    ServerFixture plain;
    const auto [plainTicket, plainId] = plain.Device("phone");
    EXPECT_EQ(Function(plain, plainTicket, "GetLeaderboardData")["Error"]["Error"], "CloudScriptNotFound");
}

} // namespace
} // namespace torvask
