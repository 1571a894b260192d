// Each player's user data: a map of texts, each public or private. Another player reads only the public ones, and
// never an e-mail address inside them.
#include "Services.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace backend {

namespace {

constexpr std::size_t keyLength = 100;
constexpr std::size_t keysPerUpdate = 10;

// The time is written in UTC, and the milliseconds are a fixed .000 because the input counts whole
// seconds: 86400 gives 1970-01-02T00:00:00.000Z.
std::string IsoTime(std::int64_t seconds)
{
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S.000Z", &parts);
    return text;
}

/// A public value as another player may see it: the player's record carries the owner's e-mail address.
std::string ForOthers(const std::string& value)
{
    // Exceptions are off, so a value that is not JSON comes back as discarded instead of throwing.
    // Such a text, and a lone number or string, goes out unchanged; an object or array is rebuilt
    // with an indent of two, so its spacing may differ from what the owner stored.
    json parsed = json::parse(value, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_structured())
        return value;
    RemoveEmails(parsed);
    return parsed.dump(2);
}

std::string CheckedPermission(const json& body)
{
    const std::string permission = OptionalText(body, "Permission", 16);
    // An empty permission counts as Private, so data is shared only on request.
    if (permission.empty())
        return "Private";
    if (permission != "Public" && permission != "Private")
        throw errors::InvalidParams("Permission is Public or Private.",
                                    {{"Permission", json::array({"Public or Private"})}});
    return permission;
}

json GetUserData(Call& call)
{
    std::string player = OptionalText(call.body, "PlayFabId", 16);
    // An empty id and the caller's own id both mean the caller, who sees private entries too and
    // skips the account lookup.
    const bool own = player.empty() || player == call.player;
    if (own)
        player = call.player;
    else if (!call.database.Prepare("SELECT 1 FROM players WHERE id = ?").Bind(player).Step())
        throw errors::AccountNotFound("No account has that player id.");
    std::vector<std::string> wanted;
    // A missing, null or empty list leaves wanted empty, which below means every key.
    if (const auto keys = call.body.find("Keys"); keys != call.body.end() && !keys->is_null()) {
        if (!keys->is_array() || keys->size() > 100)
            throw errors::InvalidParams("Keys is a list of texts.", {{"Keys", json::array({"a list of texts"})}});
        for (const json& key : *keys) {
            if (!key.is_string() || key.get_ref<const std::string&>().size() > keyLength)
                throw errors::InvalidParams("Keys is a list of texts.", {{"Keys", json::array({"a list of texts"})}});
            wanted.push_back(key);
        }
    }
    // The second parameter is 1 for the owner, which lets every row through, and 0 for anyone
    // else, which leaves just the public rows. A private key that another player asks for is
    // therefore absent from the reply, with no error.
    Statement& read =
        call.database.Prepare("SELECT key, value, permission, updated FROM user_data WHERE player = ? AND "
                              "(? OR permission = 'Public') ORDER BY key");
    read.Bind(player, own ? 1 : 0);
    json data = json::object();
    while (read.Step()) {
        std::string key = read.Text(0);
        if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), key) == wanted.end())
            continue;
        data[key] = {{"Value", own ? read.Text(1) : ForOthers(read.Text(1))},
                     {"LastUpdated", IsoTime(read.Int(3))},
                     {"Permission", read.Text(2)}};
    }
    return {{"Data", data}};
}

json UpdateUserData(Call& call)
{
    const std::string permission = CheckedPermission(call.body);
    const auto data = call.body.find("Data");
    const auto removed = call.body.find("KeysToRemove");
    const bool hasData = data != call.body.end() && !data->is_null();
    const bool hasRemoved = removed != call.body.end() && !removed->is_null();
    if (hasData && !data->is_object())
        throw errors::InvalidParams("Data maps keys to texts.", {{"Data", json::array({"an object of texts"})}});
    if (hasRemoved && !removed->is_array())
        throw errors::InvalidParams("KeysToRemove is a list of texts.",
                                    {{"KeysToRemove", json::array({"a list of texts"})}});
    if (!hasData && !hasRemoved)
        throw errors::InvalidParams("Nothing to update.", {{"Data", json::array({"required"})}});
    // Both lists count towards one limit: 8 entries in Data and 3 in KeysToRemove make 11 and are
    // refused.
    if ((hasData ? data->size() : 0) + (hasRemoved ? removed->size() : 0) > keysPerUpdate)
        throw errors::InvalidParams("At most 10 keys change in one update.",
                                    {{"Data", json::array({"too many keys"})}});
    // A conflict replaces the permission along with the value, so updating a public key without
    // naming a permission turns it private.
    Statement& write = call.database.Prepare(
        "INSERT INTO user_data(player, key, value, permission, updated) VALUES(?, ?, ?, ?, ?) "
        "ON CONFLICT(player, key) DO UPDATE SET value = excluded.value, permission = excluded.permission, "
        "updated = excluded.updated");
    Statement& erase = call.database.Prepare("DELETE FROM user_data WHERE player = ? AND key = ?");
    // Hands the key back so that the check can sit inside the Bind call and run before the
    // statement does.
    auto checkedKey = [](const std::string& key) {
        if (key.empty() || key.size() > keyLength)
            throw errors::InvalidParams("A key has 1 to 100 characters.", {{"Data", json::array({"bad key"})}});
        return key;
    };
    if (hasData)
        for (const auto& [key, value] : data->items()) {
            // Null is the other way to remove a key; removing one that isn't stored changes
            // nothing.
            if (value.is_null())
                erase.Bind(call.player, checkedKey(key)).Run();
            else if (value.is_string())
                write.Bind(call.player, checkedKey(key), value.get<std::string>(), permission, call.now).Run();
            else
                throw errors::InvalidParams("Data maps keys to texts.",
                                            {{"Data", json::array({"an object of texts"})}});
        }
    // Removals come after the writes, so a key named in both places ends up removed.
    if (hasRemoved)
        for (const json& key : *removed) {
            if (!key.is_string())
                throw errors::InvalidParams("KeysToRemove is a list of texts.",
                                            {{"KeysToRemove", json::array({"a list of texts"})}});
            erase.Bind(call.player, checkedKey(key)).Run();
        }
    return {{"DataVersion", call.now}};
}

json ExecuteCloudScript(Call& call)
{
    const std::string name = RequiredText(call.body, "FunctionName", 100);
    const auto found = call.body.find("FunctionParameter");
    const json parameter = found == call.body.end() ? json::object() : *found;
    json reply = {{"FunctionName", name}, {"Revision", 1}};
    const auto function = call.services.registry->functions.find(name);
    if (function == call.services.registry->functions.end()) {
        // As the protocol has it: the call itself succeeds, and the function's failure is in the reply.
        reply["Error"] = {
            {"Error", "CloudScriptNotFound"}, {"Message", "No function named " + name + "."}, {"StackTrace", ""}};
        return reply;
    }
    // A function that refuses leaves nothing behind, but the request itself still succeeds.
    call.database.Execute("SAVEPOINT function");
    try {
        reply["FunctionResult"] = function->second.run(call, parameter);
    } catch (const ApiError& error) {
        // Statements that the function may have left half stepped are reset before the rollback.
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so the RELEASE below is
        // needed on both paths.
        call.database.ResetStatements();
        call.database.Execute("ROLLBACK TO function");
        reply["Error"] = {{"Error", error.name}, {"Message", error.message}, {"StackTrace", ""}};
    }
    call.database.Execute("RELEASE function");
    return reply;
}

} // namespace

static bool IsEmailKey(const std::string& key)
{
    std::string lower = key;
    // Case is folded first, so contactEmail and EMAIL both match. The unsigned char matters:
    // tolower is undefined for most negative values, which bytes above 127 can be as plain char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.ends_with("email");
}

void RemoveEmails(json& value)
{
    if (value.is_object()) {
        // Erasing invalidates the iterator, so the loop carries on from the one that erase
        // returns. Otherwise it steps past the entry while descending into it. A matching key goes
        // with its whole value, whatever its type.
        for (auto entry = value.begin(); entry != value.end();)
            if (IsEmailKey(entry.key()))
                entry = value.erase(entry);
            else
                RemoveEmails(*entry++);
    } else if (value.is_array()) {
        for (json& element : value)
            RemoveEmails(element);
    }
}

void AddUserDataOperations(Registry& registry)
{
    registry.operations["GetUserData"] = {.run = GetUserData};
    registry.operations["UpdateUserData"] = {.run = UpdateUserData, .writes = true};
}

void AddCloudScript(Registry& registry)
{
    // Marked as writing whichever function is named, because a function receives the whole call
    // and can change data through its database.
    registry.operations["ExecuteCloudScript"] = {.run = ExecuteCloudScript, .writes = true};
}

} // namespace backend
