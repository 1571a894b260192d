/*
 * Wraps one SQLite connection: result codes become DatabaseError, statements are prepared once and
 * found again by their text, and a Transaction rolls back in its destructor unless Commit
 * succeeded. Two calls of Prepare with the same text give the same Statement, so binding it again
 * ends the earlier use's rows. Migrate builds on these to bring the schema forward in one
 * transaction.
 */
#include "Database.h"

#include <array>
#include <sqlite3.h>
#include <string>

namespace backend {

namespace {

void Check(sqlite3* database, int result, std::string_view what)
{
    // ROW and DONE are the normal results of a step, not errors. The message is the connection's
    // latest, so it has to be read before another call on it.
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW)
        throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(database));
}

// Each entry takes the schema from the version before it to its own. Never edit one that has shipped: append.
constexpr std::array migrations{
    R"(
    CREATE TABLE players(
        id TEXT PRIMARY KEY,
        created INTEGER NOT NULL,
        username TEXT UNIQUE COLLATE NOCASE,
        email TEXT UNIQUE COLLATE NOCASE,
        password TEXT,
        display_name TEXT,
        avatar_url TEXT);
    CREATE TABLE identities(
        kind TEXT NOT NULL,
        key TEXT NOT NULL,
        player TEXT NOT NULL REFERENCES players(id),
        PRIMARY KEY(kind, key)) WITHOUT ROWID;
    CREATE INDEX identities_of_player ON identities(player);
    CREATE TABLE sessions(
        ticket TEXT PRIMARY KEY,
        player TEXT NOT NULL REFERENCES players(id),
        expires INTEGER NOT NULL) WITHOUT ROWID;
    CREATE INDEX sessions_by_expiry ON sessions(expires);
    CREATE TABLE user_data(
        player TEXT NOT NULL REFERENCES players(id),
        key TEXT NOT NULL,
        value TEXT NOT NULL,
        permission TEXT NOT NULL,
        updated INTEGER NOT NULL,
        PRIMARY KEY(player, key)) WITHOUT ROWID;
    CREATE TABLE recovery_requests(
        id INTEGER PRIMARY KEY,
        player TEXT NOT NULL REFERENCES players(id),
        requested INTEGER NOT NULL);
    )",
    R"(
    CREATE TABLE statistics(
        player TEXT NOT NULL REFERENCES players(id),
        name TEXT NOT NULL,
        value INTEGER NOT NULL,
        updated INTEGER NOT NULL,
        PRIMARY KEY(player, name)) WITHOUT ROWID;
    CREATE INDEX statistics_by_value ON statistics(name, value DESC);
    CREATE TABLE shared_groups(
        id TEXT PRIMARY KEY,
        data TEXT NOT NULL,
        updated INTEGER NOT NULL) WITHOUT ROWID;
    CREATE TABLE shared_group_members(
        group_id TEXT NOT NULL REFERENCES shared_groups(id),
        player TEXT NOT NULL REFERENCES players(id),
        PRIMARY KEY(group_id, player)) WITHOUT ROWID;
    )",
    R"(
    CREATE TABLE friends(
        player TEXT NOT NULL REFERENCES players(id),
        other TEXT NOT NULL REFERENCES players(id),
        tag TEXT NOT NULL,
        since INTEGER NOT NULL,
        PRIMARY KEY(player, other)) WITHOUT ROWID;
    )",
    R"(
    CREATE INDEX statistics_ranked ON statistics(name, value DESC, updated, player);
    DROP INDEX statistics_by_value;
    )",
};

} // namespace

Statement::Statement(sqlite3* database, std::string_view sql) : database(database)
{
    // The length is passed because a string_view need not end in a null. The persistent flag tells
    // SQLite that the statement will be kept for long. On failure SQLite leaves the handle null,
    // so the throwing constructor leaves nothing to finalize.
    Check(database,
          sqlite3_prepare_v3(database, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                             nullptr),
          "prepare");
}

Statement::~Statement()
{
    sqlite3_finalize(statement);
}

void Statement::Reset()
{
    sqlite3_reset(statement);
}

void Statement::BindOne(int index, std::int64_t value)
{
    Check(database, sqlite3_bind_int64(statement, index, value), "bind");
}

void Statement::BindOne(int index, std::string_view value)
{
    // SQLITE_TRANSIENT makes SQLite copy the text at once. Callers bind temporaries, such as the
    // ticket's hash, that are gone before the statement is stepped.
    Check(database, sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          "bind");
}

void Statement::BindOne(int index, const std::optional<std::string>& value)
{
    // No value becomes SQL NULL, not an empty text: a UNIQUE column such as players.email takes
    // many NULLs but only one empty text.
    if (value)
        BindOne(index, *value);
    else
        Check(database, sqlite3_bind_null(statement, index), "bind");
}

bool Statement::Step()
{
    const int result = sqlite3_step(statement);
    Check(database, result, "step");
    return result == SQLITE_ROW;
}

void Statement::Run()
{
    // Rows that do come are stepped over, so this also finishes a query of which only the first
    // row was wanted, as Migrate does with the version.
    while (Step()) {
    }
    sqlite3_reset(statement);
}

std::int64_t Statement::Int(int column) const
{
    return sqlite3_column_int64(statement, column);
}

std::string Statement::Text(int column) const
{
    // The text is fetched before its length, since fetching may convert the value and change its
    // size. SQLite owns the buffer until the next step or reset, hence the copy. NULL reads as an
    // empty string; IsNull tells the two apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

bool Statement::IsNull(int column) const
{
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

Database::Database(const std::string& file)
{
    // NOMUTEX leaves out SQLite's own lock on the connection, so two threads must not use one
    // Database at the same time.
    const int result = sqlite3_open_v2(file.c_str(), &database,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        // A failed open usually still gives a handle, which holds the message and must be closed;
        // the text is copied before that.
        const std::string reason = database ? sqlite3_errmsg(database) : "out of memory";
        sqlite3_close(database);
        throw DatabaseError("cannot open " + file + ": " + reason);
    }
    // In milliseconds: a statement that meets another connection's lock can wait up to ten seconds
    // before it fails.
    sqlite3_busy_timeout(database, 10000);
    Execute("PRAGMA journal_mode=WAL");
    // The journal mode is kept in the file, but this setting and foreign_keys belong to the
    // connection and have to be set at every open.
    Execute("PRAGMA synchronous=FULL");
    Execute("PRAGMA foreign_keys=ON");
}

Database::~Database()
{
    // sqlite3_close refuses while statements are unfinalized, and the map itself would be
    // destroyed only after this body.
    statements.clear();
    sqlite3_close(database);
}

Statement& Database::Prepare(std::string_view sql)
{
    // The key is a copy, so the caller's text may go. The map holds pointers, so a Statement stays
    // in place as others are added. A text that fails to prepare throws before anything is stored.
    auto found = statements.find(std::string(sql));
    if (found == statements.end())
        found = statements.emplace(std::string(sql), std::make_unique<Statement>(database, sql)).first;
    return *found->second;
}

void Database::Execute(const char* sql)
{
    char* error = nullptr;
    // Runs every statement in the text in order and stops at the first error, which is how one
    // migration can hold several.
    if (sqlite3_exec(database, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string reason = error ? error : "unknown";
        sqlite3_free(error);
        throw DatabaseError(reason);
    }
}

Transaction::Transaction(Database& database, bool writes) : database(database)
{
    database.Execute(writes ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction()
{
    if (open)
        try {
            database.ResetStatements();
            database.Execute("ROLLBACK");
        } catch (const DatabaseError&) {
            // Already rolled back by SQLite itself after the error that brought us here.
        }
}

void Database::ResetStatements()
{
    for (auto& [sql, statement] : statements)
        statement->Reset();
}

void Transaction::Commit()
{
    database.ResetStatements();
    database.Execute("COMMIT");
    // Reached only when COMMIT succeeded; if it throws, the flag stays set and the destructor
    // rolls back.
    open = false;
}

void Migrate(Database& database)
{
    // The write lock is taken before the version is read, so two servers starting on one file
    // cannot both apply the same step.
    Transaction transaction(database, true);
    Statement& version = database.Prepare("PRAGMA user_version");
    version.Bind();
    const std::int64_t current = version.Step() ? version.Int(0) : 0;
    version.Run();
    if (current > static_cast<std::int64_t>(migrations.size()))
        throw DatabaseError("the database was written by a newer server (schema " + std::to_string(current) + ")");
    // The version is the number of entries applied, so it is also the index of the next one. A
    // file at version 2 runs entries 2 and 3 and is marked 4; a new file reads 0 and runs all
    // four.
    for (std::size_t step = current; step < migrations.size(); ++step)
        database.Execute(migrations[step]);
    // PRAGMA takes no bound values; the number is ours.
    database.Execute(("PRAGMA user_version=" + std::to_string(migrations.size())).c_str());
    transaction.Commit();
}

} // namespace backend
