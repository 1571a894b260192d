/*
 * Keeps the whole table in memory and writes back only the changed keys. Opening creates the table
 * if needed, reads it into `values` and tries out writing, so the getters never touch the
 * database. Set and Delete change `values` and note the key in `pending`; Save writes those keys
 * in one transaction and forgets them only after the commit. The database helpers return SQLite
 * result codes, which the constructor turns into a StoreError and Save into `lastError`.
 */
#include "platform/Store.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fmt/core.h>
#include <limits>
#include <sqlite3.h>

namespace torvask {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Gives an empty pointer when the SQL cannot be compiled, so callers test it before binding or
// stepping.
Statement Prepare(sqlite3* database, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

int Execute(sqlite3* database, const char* sql)
{
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

void Bind(const Statement& statement, int index, const std::string& text)
{
    // SQLITE_STATIC means that SQLite does not copy the text: the string must stay alive and
    // unchanged until the statement has been stepped. Parameter indexes start at 1.
    sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void Bind(const Statement& statement, int index, std::int64_t number)
{
    sqlite3_bind_int64(statement.get(), index, number);
}

std::string ColumnText(const Statement& statement, int column)
{
    // Fetch the bytes before their count, since the first call may convert the value. Using the
    // count keeps zero bytes inside the text.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

std::string MoveAside(const std::string& file)
{
    std::string aside;
    // Takes the first free number, so earlier damaged copies are not overwritten: with
    // "x.damaged-1" present, the file becomes "x.damaged-2".
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file, number);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error)
        throw StoreError(StoreError::CauseOf(error.value()), file,
                         fmt::format("{} is damaged and cannot be moved aside: {}", file, error.message()));
    return aside;
}

} // namespace

StoreError::Cause StoreError::CauseOf(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT: return Cause::Full;
    case EROFS:
    case EACCES:
    case EPERM: return Cause::ReadOnly;
    default: return Cause::Other;
    }
}

StoreError::Cause StoreError::CauseOf(int sqliteResult, int errorNumber)
{
    // The low byte is the primary code; extended codes add detail above it. For example 266, a
    // read error, becomes 10, SQLITE_IOERR.
    switch (sqliteResult & 0xff) {
    case SQLITE_FULL: return Cause::Full;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return Cause::ReadOnly;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: return CauseOf(errorNumber);
    default: return Cause::Unusable;
    }
}

std::string StoreError::ForPlayer() const
{
    switch (cause) {
    case Cause::Full:
        return fmt::format("There is no room left on the disk for your progress. Free some space, and start the game "
                           "again.\n\nYour progress is kept in {}.",
                           place);
    case Cause::ReadOnly:
        return fmt::format("Your progress cannot be written to {}: it is read-only. Make it writable, and start the "
                           "game again.",
                           place);
    case Cause::Unusable:
        return fmt::format("Your progress, in {}, was saved in a form that this version of the game cannot write. It "
                           "has been left as it is: start the version that saved it, or a later one.",
                           place);
    case Cause::InUse: return "Harlune Torvask is already running. Switch to it, or close it and start the game again.";
    case Cause::Other: break;
    }
    return what();
}

void Store::Close::operator()(sqlite3* database) const
{
    // SQLite refuses to close while statements are unfinished. Here each Statement is a local that
    // is gone by then.
    sqlite3_close(database);
}

// Takes the same path as a file, so Save works here too, but the contents go when the store is
// closed.
Store::Store() : Store(":memory:") {}

Store::Store(const std::string& file)
{
    int result = Open(file);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        // The damaged file must be closed before it is renamed, and rows read before the damage
        // was met must not mix with the new, empty table. The second Open creates a fresh file
        // under the old name.
        database.reset();
        values.clear();
        damagedCopy = MoveAside(file);
        result = Open(file);
    }
    if (result != SQLITE_OK) {
        // Read while the handle is still open. There is no handle at all when SQLite could not
        // allocate one.
        const int errorNumber = database ? sqlite3_system_errno(database.get()) : 0;
        throw StoreError(StoreError::CauseOf(result, errorNumber), file,
                         fmt::format("{} cannot be written: {}", file, sqlite3_errstr(result)));
    }
}

int Store::Open(const std::string& file)
{
    sqlite3* opened = nullptr;
    int result = sqlite3_open(file.c_str(), &opened);
    // Taken over before the result is checked: SQLite usually hands out a handle even when opening
    // fails, and it must still be closed.
    database.reset(opened);
    if (result == SQLITE_OK)
        result = Execute(opened, "PRAGMA synchronous = EXTRA;"
                                 "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value)");
    if (result == SQLITE_OK)
        result = ReadAll();
    if (result == SQLITE_OK)
        result = ProbeWriting();
    // Setting the version is a write, so a disk that cannot be written is found out now and not at the first save.
    // A later version's number stays.
    return result == SQLITE_OK ? KeepVersion() : result;
}

int Store::KeepVersion()
{
    std::int64_t stored = 0;
    if (const Statement version = Prepare(database.get(), "PRAGMA user_version");
        version && sqlite3_step(version.get()) == SQLITE_ROW)
        stored = sqlite3_column_int64(version.get(), 0);
    return Execute(database.get(), fmt::format("PRAGMA user_version = {}", std::max<std::int64_t>(stored, 1)).c_str());
}

// A table that a later version has changed may refuse our rows: that, too, is found out now, and nothing is changed.
int Store::ProbeWriting()
{
    // IMMEDIATE takes the write lock now instead of at the first write.
    if (const int result = Execute(database.get(), "BEGIN IMMEDIATE"); result != SQLITE_OK)
        return result;
    const std::string probe = "\x01probe";
    // The key is not in the table yet, so this write goes through the INSERT; the one after it
    // finds the row and goes through the UPDATE. Together they try both statements and both kinds
    // of value.
    int result = WriteValue(probe, Value(std::string()));
    if (result == SQLITE_OK)
        result = WriteValue(probe, Value(std::int64_t{0}));
    Execute(database.get(), "ROLLBACK");
    return result;
}

// By column name, so that a column we do not know keeps its value in the rows we change.
int Store::WriteValue(const std::string& key, const Value& value)
{
    const Statement update = Prepare(database.get(), "UPDATE store SET value = ? WHERE key = ?");
    if (!update)
        return sqlite3_errcode(database.get());
    std::visit([&](const auto& given) { Bind(update, 1, given); }, value);
    Bind(update, 2, key);
    if (const int result = sqlite3_step(update.get()); result != SQLITE_DONE)
        return result;
    // Counts the rows that matched, even if their value was already the same. Zero means that the
    // key is new and needs an INSERT.
    if (sqlite3_changes(database.get()) > 0)
        return SQLITE_OK;
    const Statement insert = Prepare(database.get(), "INSERT INTO store (key, value) VALUES (?, ?)");
    if (!insert)
        return sqlite3_errcode(database.get());
    // The parameters are in the opposite order to the UPDATE's.
    Bind(insert, 1, key);
    std::visit([&](const auto& given) { Bind(insert, 2, given); }, value);
    const int result = sqlite3_step(insert.get());
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

int Store::ReadAll()
{
    const Statement rows = Prepare(database.get(), "SELECT key, value FROM store");
    if (!rows)
        return sqlite3_errcode(database.get());
    int result;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        // Only integers stay numbers. Other column types are read as text, and NULL becomes an
        // empty string.
        const bool isNumber = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
        values[ColumnText(rows, 0)] =
            isNumber ? Value(sqlite3_column_int64(rows.get(), 1)) : Value(ColumnText(rows, 1));
    }
    // The loop ends on an error as well as on the last row; only SQLITE_DONE means that the whole
    // table was read.
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

std::optional<Store::Value> Store::Get(std::string_view key) const
{
    const auto entry = values.find(key);
    return entry == values.end() ? std::nullopt : std::optional(entry->second);
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const
{
    const auto entry = values.find(key);
    const auto* text = entry == values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? *text : std::string(fallback);
}

int Store::GetInt(std::string_view key, int fallback) const
{
    using Limits = std::numeric_limits<int>;
    const auto entry = values.find(key);
    const auto* number = entry == values.end() ? nullptr : std::get_if<std::int64_t>(&entry->second);
    // Numbers outside int's range are clamped, not wrapped: with a 32-bit int, 3,000,000,000 reads
    // as 2,147,483,647. The stored value is untouched.
    return number ? static_cast<int>(std::clamp<std::int64_t>(*number, Limits::min(), Limits::max())) : fallback;
}

std::vector<std::pair<std::string, Store::Value>> Store::Entries(std::string_view prefix) const
{
    std::vector<std::pair<std::string, Value>> found;
    // Sorted keys put those sharing a prefix side by side, so the walk starts at the first and
    // stops at the first that differs.
    for (auto entry = values.lower_bound(prefix); entry != values.end() && entry->first.starts_with(prefix); ++entry)
        found.emplace_back(entry->first, entry->second);
    return found;
}

void Store::Set(std::string_view key, Value value)
{
    // Writing the same value again causes no disk work. The kind counts too: the number 5 and the
    // text "5" differ.
    if (const auto entry = values.find(key); entry != values.end() && entry->second == value)
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    MarkChanged(key);
}

void Store::Delete(std::string_view key)
{
    if (values.erase(std::string(key)) > 0)
        MarkChanged(key);
}

void Store::DeleteAll()
{
    // The keys must be noted before the clear, as Save needs them to delete the rows.
    for (const auto& [key, value] : values)
        MarkChanged(key);
    values.clear();
}

void Store::MarkChanged(std::string_view key)
{
    // Only the key is noted; Save looks up its value then. Ten changes to one key cost one write.
    pending.emplace(key);
    changedSinceAttempt = true;
}

bool Store::Save()
{
    // Cleared before the attempt, so that after a failure SaveNewChanges does not try again on
    // each frame but waits for another change. The failed keys stay in `pending` and go along with
    // that attempt.
    changedSinceAttempt = false;
    if (pending.empty())
        return true;
    const int result = WritePending();
    if (result == SQLITE_OK) {
        pending.clear();
        return true;
    }
    // Ends the transaction that WritePending left open. If BEGIN itself failed there is none, and
    // the error from this call is ignored.
    Execute(database.get(), "ROLLBACK");
    lastError = sqlite3_errstr(result);
    if (onSaveFailed)
        onSaveFailed(lastError);
    return false;
}

void Store::SaveNewChanges()
{
    if (changedSinceAttempt)
        Save();
}

int Store::WritePending()
{
    if (const int result = Execute(database.get(), "BEGIN IMMEDIATE"); result != SQLITE_OK)
        return result;
    for (const std::string& key : pending) {
        // A noted key that is no longer in `values` was deleted, so its row is removed. Returning
        // early leaves the transaction open for Save to roll back.
        const auto entry = values.find(key);
        if (entry != values.end()) {
            if (const int result = WriteValue(key, entry->second); result != SQLITE_OK)
                return result;
            continue;
        }
        const Statement remove = Prepare(database.get(), "DELETE FROM store WHERE key = ?");
        if (!remove)
            return sqlite3_errcode(database.get());
        Bind(remove, 1, key);
        if (const int result = sqlite3_step(remove.get()); result != SQLITE_DONE)
            return result;
    }
    return Execute(database.get(), "COMMIT");
}

} // namespace torvask
