// The cloud functions that only the game's developer screens call: a board of the click game's score, a
// conversation between two players kept as one shared record, and the designer-data tool's tables. A server offers them
// only when started with
// --test-functions.
#include "Services.h"

namespace backend {

namespace {

constexpr std::size_t conversationLength = 256 * 1024;

json GetLeaderboardData(Call& call, const json&)
{
    Statement& top =
        call.database.Prepare("SELECT coalesce(p.display_name, p.username, p.id), s.value FROM statistics s JOIN "
                              "players p ON p.id = s.player "
                              "WHERE s.name = 'SampleHighScore' ORDER BY s.value DESC, s.updated LIMIT 100");
    top.Bind();
    json rows = json::array();
    while (top.Step())
        rows.push_back({{"PlayerName", top.Text(0)}, {"PlayerScore", top.Int(1)}});
    return {{"LeaderboardData", rows}};
}

json Conversation(Call& call, const std::string& group)
{
    Statement& read = call.database.Prepare("SELECT data FROM shared_groups WHERE id = ?");
    read.Bind(group);
    const std::string data = read.Step() ? read.Text(0) : "{}";
    read.Run();
    return {{"IsNotError", true}, {"GroupId", group}, {"DataMessage", data}};
}

/// Opens (or finds) the conversation of this player and another.
json MessagePlayer(Call& call, const json& parameter)
{
    const std::string friendId = RequiredText(parameter, "FriendPlayFabId", 16);
    if (friendId == call.player)
        throw errors::InvalidParams("A conversation needs another player.",
                                    {{"FriendPlayFabId", json::array({"another player"})}});
    if (!call.database.Prepare("SELECT 1 FROM players WHERE id = ?").Bind(friendId).Step())
        throw errors::AccountNotFound("No account has that player id.");
    const std::string group = "chat-" + std::min(call.player, friendId) + "-" + std::max(call.player, friendId);
    call.database.Prepare("INSERT OR IGNORE INTO shared_groups(id, data, updated) VALUES(?, '{}', ?)")
        .Bind(group, call.now)
        .Run();
    Statement& member =
        call.database.Prepare("INSERT OR IGNORE INTO shared_group_members(group_id, player) VALUES(?, ?)");
    member.Bind(group, call.player).Run();
    member.Bind(group, friendId).Run();
    return Conversation(call, group);
}

/// Replaces the conversation's record; only its two players may.
json UpdateMessagePlayer(Call& call, const json& parameter)
{
    const std::string group = RequiredText(parameter, "GroupId", 64);
    const std::string data = RequiredText(parameter, "DataMessage", conversationLength);
    if (!call.database.Prepare("SELECT 1 FROM shared_group_members WHERE group_id = ? AND player = ?")
             .Bind(group, call.player)
             .Step())
        throw errors::NotAuthorized("That conversation is not this player's.");
    if (!json::parse(data, nullptr, false).is_object())
        throw errors::InvalidParams("DataMessage is a JSON object.", {{"DataMessage", json::array({"an object"})}});
    call.database.Prepare("UPDATE shared_groups SET data = ?, updated = ? WHERE id = ?")
        .Bind(data, call.now, group)
        .Run();
    return Conversation(call, group);
}

/// The designer-data tool's spreadsheet: our server keeps no designer sheets, so every table it is asked for is
/// answered by name and empty.
json GetSpreadsheetTable(Call&, const json& parameter)
{
    return {{"TableName", RequiredText(parameter, "TableName", 64)}, {"Rows", json::array()}};
}

} // namespace

void AddDeveloperFunctions(Registry& registry)
{
    registry.functions["GetSpreadsheetTable"] = {.run = GetSpreadsheetTable};
    registry.functions["GetLeaderboardData"] = {.run = GetLeaderboardData};
    registry.functions["MessagePlayer"] = {.run = MessagePlayer, .writes = true};
    registry.functions["UpdateMessagePlayer"] = {.run = UpdateMessagePlayer, .writes = true};
}

} // namespace backend
