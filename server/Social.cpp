// Friends and boards. A relation is kept as one row for each of its two players, tagged from that player's side:
// "Request" (this player asked), "Requester" (the other asked this player) or "Friend". A friend's entry is built
// from the fields of that player's stored record that a friend may see, never its e-mail address. A board ranks a
// statistic's kept maxima, highest first and, at a tie, the one that got there first.
#include "Services.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace backend {

namespace {

// The length of the ids that NewPlayerId makes: eight bytes as hex.
constexpr std::size_t idLength = 16;
constexpr std::size_t nameLength = 50;
// Counted in bytes, not characters; TextOf cuts to it.
constexpr std::size_t textLength = 100;
// Counts rows of every tag, so requests still open, in either direction, take up room as friends
// do.
constexpr std::int64_t relationsPerPlayer = 200;
constexpr const char* gameDataKey = "PlayerGameData";
constexpr const char* garageDataKey = "PlayerGarageData";

// --- A friend's entry --------------------------------------------------------------------------------------------

/// A text of the record, or empty when it is something else; cut at a character's start when it is too long.
std::string TextOf(const json& record, const char* key)
{
    const auto found = record.find(key);
    if (found == record.end() || !found->is_string())
        return {};
    std::string text = found->get<std::string>();
    if (text.size() > textLength) {
        std::size_t cut = textLength;
        // In UTF-8 every byte of a character after its first has the form 10xxxxxx. If a two-byte
        // character fills bytes 99 and 100, the cut moves from 100 to 99 and the whole character
        // goes, instead of leaving half of it at the end.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        text.resize(cut);
    }
    return text;
}

std::int64_t NumberOf(const json& record, const char* key)
{
    const auto found = record.find(key);
    // A number written with a fraction, even 3.0, is not an integer to the JSON library and gives
    // 0, as text or a missing field does.
    if (found == record.end() || !found->is_number_integer())
        return 0;
    const std::int64_t value = found->get<std::int64_t>();
    // A value outside 32 bits is dropped rather than clamped: 3000000000 gives 0, not the largest
    // 32-bit number.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return value;
}

/// The player's cars by car id, whether the record keeps them as a map or as a list of records.
json CarsOf(const json& record)
{
    json cars = json::object();
    const auto found = record.find("cars");
    if (found == record.end())
        return cars;
    if (found->is_object()) {
        // Entries that are not objects are left out, here and in the list form, so a reader of the
        // result finds an object under every id.
        for (const auto& [id, car] : found->items())
            if (car.is_object())
                cars[id] = car;
    } else if (found->is_array()) {
        // The key is tested before it is read, since indexing a const JSON object by a missing key
        // is undefined. When two cars share an id, the later one replaces the earlier.
        for (const json& car : *found)
            if (car.is_object() && car.contains("carId") && car["carId"].is_string())
                cars[car["carId"].get<std::string>()] = car;
    }
    // In the list form the car ids have only now become keys, which StoredObject's pass over the
    // whole record could not see as such.
    RemoveEmails(cars);
    return cars;
}

json StoredObject(Call& call, const std::string& player, const char* key)
{
    Statement& read = call.database.Prepare("SELECT value FROM user_data WHERE player = ? AND key = ?");
    read.Bind(player, key);
    // With exceptions off, broken JSON parses to a discarded value, which is not an object. A
    // missing row, broken text and a value of another type thus all end as an empty object, and
    // callers need no error path.
    json value = read.Step() ? json::parse(read.Text(0), nullptr, false) : json::object();
    read.Reset();
    if (!value.is_object())
        return json::object();
    RemoveEmails(value);
    return value;
}

/// The record names the gender; an avatar's own form numbers it. Anything else is the male look.
bool FemaleAvatar(const json& record)
{
    // The two readers give an empty text or 0 for a value of the other type, so both can be asked
    // without testing the type first.
    return TextOf(record, "avatarGender") == "Female" || NumberOf(record, "avatarGender") == 1;
}

// Builds the entry from two stored objects of the other player. Fields that are missing or of the
// wrong type become empty text, 0 or an empty object, so the entry has the same keys for every
// friend, even one who has stored nothing.
json FriendEntry(Call& call, const std::string& other, const std::string& tag, const std::string& displayName)
{
    const json record = StoredObject(call, other, gameDataKey);
    std::string username = TextOf(record, "username");
    // The name in the game's record comes first. The display name stands in for it and can itself
    // be empty, as the friend list's query turns NULL into an empty text.
    if (username.empty())
        username = displayName;
    return {{"friendId", other},
            {"friendUsername", username},
            {"friendGangId", TextOf(record, "GangId")},
            {"friendGangName", TextOf(record, "GangName")},
            {"friendTags", json::array({tag})},
            {"friendStreetCredibility", NumberOf(record, "streetCred")},
            {"friendLevel", NumberOf(record, "level")},
            {"friendReputation", NumberOf(record, "totalReputation")},
            {"friendFollower", NumberOf(record, "follower")},
            {"friendRacesWon", NumberOf(record, "racesWon")},
            {"friendTotalRaces", NumberOf(record, "totalRaces")},
            {"friendLongestChainedDrift", NumberOf(record, "longestChainedDrift")},
            {"friendAvatarGender", FemaleAvatar(record) ? "Female" : "Male"},
            {"friendAvatarHead", TextOf(record, "avatarHead")},
            {"friendAvatarBody", TextOf(record, "avatarBody")},
            {"friendAvatarLeg", TextOf(record, "avatarLeg")},
            {"friendAvatarAcc", TextOf(record, "avatarAccessories")},
            {"friendCarId", TextOf(record, "carId")},
            {"friendCarData", CarsOf(record)},
            {"friendGarageData", StoredObject(call, other, garageDataKey)}};
}

// --- Relations ---------------------------------------------------------------------------------------------------

/// This player's tag for the other, or empty.
std::string Relation(Call& call, const std::string& other)
{
    // The primary key on player and other allows one row at most. Reading this player's side is
    // enough, because the operations here write and delete both sides together.
    Statement& read = call.database.Prepare("SELECT tag FROM friends WHERE player = ? AND other = ?");
    read.Bind(call.player, other);
    std::string tag = read.Step() ? read.Text(0) : std::string();
    read.Reset();
    return tag;
}

void Relate(Call& call, const std::string& player, const std::string& other, const char* tag)
{
    // Writes one side only; callers make a second call with the players swapped, and both must
    // fall in one transaction or the two lists disagree. An existing row is changed in place and
    // its time renewed, so accepting a request moves the friend to the time of acceptance in the
    // list's order.
    call.database
        .Prepare("INSERT INTO friends(player, other, tag, since) VALUES(?, ?, ?, ?) ON CONFLICT(player, other) DO "
                 "UPDATE SET tag = excluded.tag, since = excluded.since")
        .Bind(player, other, tag, call.now)
        .Run();
}

void Unrelate(Call& call, const std::string& other)
{
    // Deletes both sides through one statement, bound twice with the players swapped. A side that
    // is not there is no error.
    Statement& erase = call.database.Prepare("DELETE FROM friends WHERE player = ? AND other = ?");
    erase.Bind(call.player, other).Run();
    erase.Bind(other, call.player).Run();
}

// Reads and checks the target that the four changing functions share: it must be an existing
// player other than the caller. Without the check, a request to an unknown id would break the
// friends table's foreign key and fail as a database error instead of a clear refusal.
std::string OtherPlayer(Call& call, const json& parameter)
{
    if (!parameter.is_object())
        throw errors::InvalidParams("FunctionParameter is an object.",
                                    {{"FunctionParameter", json::array({"an object"})}});
    std::string other = RequiredText(parameter, "FriendPlayFabId", idLength);
    if (other == call.player)
        throw errors::InvalidParams("That is this player's own id.",
                                    {{"FriendPlayFabId", json::array({"another player"})}});
    Statement& known = call.database.Prepare("SELECT 1 FROM players WHERE id = ?");
    const bool found = known.Bind(other).Step();
    // The answer is copied out first, and the reset ends the read before the caller goes on to its
    // own statements.
    known.Reset();
    if (!found)
        throw errors::AccountNotFound("No account has that player id.");
    return other;
}

std::int64_t Relations(Call& call, const std::string& player)
{
    Statement& count = call.database.Prepare("SELECT count(*) FROM friends WHERE player = ?");
    // A count without grouping gives exactly one row, zero included, so the result of Step needs
    // no test.
    count.Bind(player).Step();
    const std::int64_t relations = count.Int(0);
    count.Reset();
    return relations;
}

json GetFriendListData(Call& call, const json&)
{
    struct Row {
        std::string other, tag, displayName;
    };
    // The rows are copied out before any entry is built, so this query has finished when
    // FriendEntry starts its own reads, two for each row.
    std::vector<Row> rows;
    Statement& list = call.database.Prepare("SELECT f.other, f.tag, coalesce(p.display_name, '') FROM friends f JOIN "
                                            "players p ON p.id = f.other WHERE f.player = ? ORDER BY f.since, f.other");
    list.Bind(call.player);
    while (list.Step())
        rows.push_back({list.Text(0), list.Text(1), list.Text(2)});
    json social = json::array();
    for (const Row& row : rows)
        social.push_back(FriendEntry(call, row.other, row.tag, row.displayName));
    return {{"socialData", social}};
}

json SendFriendRequest(Call& call, const json& parameter)
{
    const std::string other = OtherPlayer(call, parameter);
    // Each of the three tags has its own refusal, so below them the two players have no relation
    // and the writes create new rows. A request that crosses one from the other side is not turned
    // into a friendship; the player is told to accept instead.
    const std::string tag = Relation(call, other);
    if (tag == "Friend")
        throw errors::InvalidParams("That player is already a friend.",
                                    {{"FriendPlayFabId", json::array({"a friend"})}});
    if (tag == "Request")
        throw errors::InvalidParams("That player has been asked already.",
                                    {{"FriendPlayFabId", json::array({"asked already"})}});
    if (tag == "Requester")
        throw errors::InvalidParams("That player has asked this one: accept the request.",
                                    {{"FriendPlayFabId", json::array({"asks this player"})}});
    // A request adds a row to both lists, so both need room. A player with 199 relations can take
    // one more; at 200 the list is full, and the same refusal is given whichever of the two is
    // full.
    if (Relations(call, call.player) >= relationsPerPlayer || Relations(call, other) >= relationsPerPlayer)
        throw errors::InvalidParams("The friend list is full.", {{"FriendPlayFabId", json::array({"list full"})}});
    Relate(call, call.player, other, "Request");
    Relate(call, other, call.player, "Requester");
    return json::object();
}

json AcceptFriendRequest(Call& call, const json& parameter)
{
    const std::string other = OtherPlayer(call, parameter);
    // Only the player who was asked has this tag. The one who asked holds "Request" and so cannot
    // accept on the other's behalf.
    if (Relation(call, other) != "Requester")
        throw errors::InvalidParams("That player has not asked this one.",
                                    {{"FriendPlayFabId", json::array({"no request"})}});
    // Both rows exist already and only change their tag, so the limit on relations needs no second
    // check here.
    Relate(call, call.player, other, "Friend");
    Relate(call, other, call.player, "Friend");
    return json::object();
}

/// Ends a request either way, or a friendship: the social menu deletes a friend with it.
json RejectFriendRequest(Call& call, const json& parameter)
{
    const std::string other = OtherPlayer(call, parameter);
    // Any tag will do, so this withdraws a request the player sent, declines one it received, or
    // ends a friendship.
    if (Relation(call, other).empty())
        throw errors::InvalidParams("There is no request or friendship with that player.",
                                    {{"FriendPlayFabId", json::array({"not related"})}});
    Unrelate(call, other);
    return json::object();
}

json DeleteFriendList(Call& call, const json& parameter)
{
    const std::string other = OtherPlayer(call, parameter);
    // Narrower than RejectFriendRequest: a request still open is refused here and stays as it is.
    if (Relation(call, other) != "Friend")
        throw errors::InvalidParams("That player is not a friend.", {{"FriendPlayFabId", json::array({"no friend"})}});
    Unrelate(call, other);
    return json::object();
}

// --- Boards ------------------------------------------------------------------------------------------------------

std::int64_t Count(const json& body, const char* field, std::int64_t fallback, std::int64_t lowest,
                   std::int64_t highest)
{
    const auto found = body.find(field);
    // A missing field and an explicit null both mean the fallback, which is returned without a
    // check against the range.
    if (found == body.end() || found->is_null())
        return fallback;
    // The type is tested first, because reading a text as a number would throw the JSON library's
    // own error. A value out of range is refused, not clamped: a MaxResultsCount of 0 or 101
    // fails, and 1 and 100 pass.
    if (!found->is_number_integer() || found->get<std::int64_t>() < lowest || found->get<std::int64_t>() > highest)
        throw errors::InvalidParams(std::string(field) + " is a whole number from " + std::to_string(lowest) + " to " +
                                        std::to_string(highest) + ".",
                                    {{field, json::array({"out of range"})}});
    return found->get<std::int64_t>();
}

/// A board's rows as the protocol gives them; each row's position is the first's plus its place, unless the query
/// gives positions of its own in its fifth column.
json BoardRows(Statement& rows, std::int64_t first)
{
    // Expects a statement already bound, with its columns in the order player, value, display
    // name, avatar, position. Every query that feeds it must keep that order and supply the fifth
    // column, if only as NULL.
    json board = json::array();
    while (rows.Step()) {
        const std::string name = rows.IsNull(2) ? std::string() : rows.Text(2);
        const std::string avatar = rows.IsNull(3) ? std::string() : rows.Text(3);
        // The board's size is the number of rows added so far, so it has to be read before this
        // row is pushed. With a first position of 20, the rows get 20, 21, 22 and so on.
        const std::int64_t position = rows.IsNull(4) ? first + static_cast<std::int64_t>(board.size()) : rows.Int(4);
        board.push_back({{"PlayFabId", rows.Text(0)},
                         {"DisplayName", name},
                         {"StatValue", rows.Int(1)},
                         {"Position", position},
                         {"Profile", {{"PlayerId", rows.Text(0)}, {"DisplayName", name}, {"AvatarUrl", avatar}}}});
    }
    return {{"Leaderboard", board}, {"Version", 0}};
}

/// The board's rows from `start`, at most `count`, walked in the ranking's own index: best first, then the earlier
/// best, then the id.
json Board(Call& call, const std::string& statistic, std::int64_t start, std::int64_t count)
{
    // The numbered placeholders follow the order of Bind, so ?2 is the start and ?3 the count
    // although LIMIT comes first in the text. The player's id as last sort key leaves no ties, so
    // pages of an unchanged board neither repeat nor skip a row. The NULL makes BoardRows count
    // positions from the start.
    Statement& rows = call.database.Prepare(
        "SELECT s.player, s.value, p.display_name, p.avatar_url, NULL FROM statistics s JOIN players p ON p.id = "
        "s.player WHERE s.name = ?1 ORDER BY s.value DESC, s.updated, s.player LIMIT ?3 OFFSET ?2");
    rows.Bind(statistic, start, count);
    return BoardRows(rows, start);
}

json GetLeaderboard(Call& call)
{
    const std::string statistic = RequiredText(call.body, "StatisticName", nameLength);
    // Positions count from zero. A start beyond the last row is no error and gives an empty board.
    const std::int64_t start = Count(call.body, "StartPosition", 0, 0, std::numeric_limits<std::int32_t>::max());
    return Board(call, statistic, start, Count(call.body, "MaxResultsCount", 10, 1, 100));
}

/// Of this player and its friends alone, their positions among themselves.
json GetFriendLeaderboard(Call& call)
{
    const std::string statistic = RequiredText(call.body, "StatisticName", nameLength);
    const std::int64_t start = Count(call.body, "StartPosition", 0, 0, std::numeric_limits<std::int32_t>::max());
    // The window function numbers the rows from 1, hence the subtraction. Its result cannot be
    // tested in the WHERE of the same SELECT, so the outer query picks the page. The tag test
    // keeps players with a request still open off the board, and ?2 is bound once though used
    // twice.
    Statement& rows = call.database.Prepare(
        "SELECT player, value, display_name, avatar_url, position FROM (SELECT s.player, s.value, p.display_name, "
        "p.avatar_url, row_number() OVER (ORDER BY s.value DESC, s.updated, s.player) - 1 AS position FROM statistics "
        "s JOIN players p ON p.id = s.player WHERE s.name = ?1 AND (s.player = ?2 OR s.player IN (SELECT other FROM "
        "friends WHERE player = ?2 AND tag = 'Friend'))) WHERE position >= ?3 ORDER BY position LIMIT ?4");
    rows.Bind(statistic, call.player, start, Count(call.body, "MaxResultsCount", 10, 1, 100));
    return BoardRows(rows, start);
}

/// The rows around the session's player, the player near the middle; the top rows for a player with no score.
json GetLeaderboardAroundPlayer(Call& call)
{
    const std::string statistic = RequiredText(call.body, "StatisticName", nameLength);
    const std::int64_t count = Count(call.body, "MaxResultsCount", 10, 1, 100);
    // The player's position is the number of bests ranked before it, counted in the ranking's index.
    Statement& own = call.database.Prepare("SELECT value, updated FROM statistics WHERE name = ? AND player = ?");
    own.Bind(statistic, call.player);
    // Stays zero for a player without a score, which gives the top of the board.
    std::int64_t start = 0;
    if (own.Step()) {
        // Both values are copied before the reset, after which the row can no longer be read.
        const std::int64_t value = own.Int(0);
        const std::int64_t updated = own.Int(1);
        own.Reset();
        // Gives the number of rows ranked before the player, which is its zero-based position, and
        // the board's size. The comparison must follow the same order as Board's ORDER BY, or the
        // window would miss the player.
        Statement& place = call.database.Prepare(
            "SELECT (SELECT count(*) FROM statistics WHERE name = ?1 AND (value > ?2 OR (value = ?2 AND (updated < ?3 "
            "OR (updated = ?3 AND player < ?4))))), (SELECT count(*) FROM statistics WHERE name = ?1)");
        place.Bind(statistic, value, updated, call.player);
        place.Step();
        // On a board of 50 with a count of 10, position 20 starts at 16, which puts the player
        // fifth. Position 48 would start at 44 but is held at 40, so the page stays full; position
        // 2 gives -2, raised to 0. A board shorter than the count also starts at 0.
        start = std::max<std::int64_t>(0, std::min(place.Int(0) - (count - 1) / 2, place.Int(1) - count));
        place.Reset();
    }
    own.Reset();
    return Board(call, statistic, start, count);
}

} // namespace

void AddSocialOperations(Registry& registry)
{
    registry.functions["GetFriendListData"] = {.run = GetFriendListData};
    // The four functions that change the friends table are marked as writing; the friend list and
    // the boards only read. A handler that comes to call Relate or Unrelate needs the mark too.
    registry.functions["SendFriendRequest"] = {.run = SendFriendRequest, .writes = true};
    registry.functions["AcceptFriendRequest"] = {.run = AcceptFriendRequest, .writes = true};
    registry.functions["RejectFriendRequest"] = {.run = RejectFriendRequest, .writes = true};
    registry.functions["DeleteFriendList"] = {.run = DeleteFriendList, .writes = true};
    registry.operations["GetLeaderboard"] = {.run = GetLeaderboard};
    registry.operations["GetLeaderboardAroundPlayer"] = {.run = GetLeaderboardAroundPlayer};
    registry.operations["GetFriendLeaderboard"] = {.run = GetFriendLeaderboard};
}

} // namespace backend
