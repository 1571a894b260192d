#include "platform/Store.h"

#include <algorithm>
#include <filesystem>
#include <fmt/core.h>
#include <limits>
#include <sqlite3.h>

namespace torvask {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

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
    sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void Bind(const Statement& statement, int index, std::int64_t number)
{
    sqlite3_bind_int64(statement.get(), index, number);
}

std::string ColumnText(const Statement& statement, int column)
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

std::string MoveAside(const std::string& file)
{
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file, number);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error)
        throw StoreError(fmt::format("{} is damaged and cannot be moved aside: {}", file, error.message()));
    return aside;
}

} // namespace

void Store::Close::operator()(sqlite3* database) const
{
    sqlite3_close(database);
}

Store::Store() : Store(":memory:") {}

Store::Store(const std::string& file)
{
    int result = Open(file);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        database.reset();
        values.clear();
        damagedCopy = MoveAside(file);
        result = Open(file);
    }
    if (result != SQLITE_OK)
        throw StoreError(fmt::format("{} cannot be written: {}", file, sqlite3_errstr(result)));
}

int Store::Open(const std::string& file)
{
    sqlite3* opened = nullptr;
    int result = sqlite3_open(file.c_str(), &opened);
    database.reset(opened);
    // Setting the version is a write, so a store that cannot be written is found out now and not at the first save.
    if (result == SQLITE_OK)
        result = Execute(opened, "PRAGMA synchronous = EXTRA;"
                                 "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value);"
                                 "PRAGMA user_version = 1");
    return result == SQLITE_OK ? ReadAll() : result;
}

int Store::ReadAll()
{
    const Statement rows = Prepare(database.get(), "SELECT key, value FROM store");
    if (!rows)
        return sqlite3_errcode(database.get());
    int result;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const bool isNumber = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
        values[ColumnText(rows, 0)] =
            isNumber ? Value(sqlite3_column_int64(rows.get(), 1)) : Value(ColumnText(rows, 1));
    }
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
    return number ? static_cast<int>(std::clamp<std::int64_t>(*number, Limits::min(), Limits::max())) : fallback;
}

std::vector<std::pair<std::string, Store::Value>> Store::Entries(std::string_view prefix) const
{
    std::vector<std::pair<std::string, Value>> found;
    for (auto entry = values.lower_bound(prefix); entry != values.end() && entry->first.starts_with(prefix); ++entry)
        found.emplace_back(entry->first, entry->second);
    return found;
}

void Store::Set(std::string_view key, Value value)
{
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
    for (const auto& [key, value] : values)
        MarkChanged(key);
    values.clear();
}

void Store::MarkChanged(std::string_view key)
{
    pending.emplace(key);
    changedSinceAttempt = true;
}

bool Store::Save()
{
    changedSinceAttempt = false;
    if (pending.empty())
        return true;
    const int result = WritePending();
    if (result == SQLITE_OK) {
        pending.clear();
        return true;
    }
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
        const auto entry = values.find(key);
        const bool deleted = entry == values.end();
        const Statement change =
            Prepare(database.get(), deleted ? "DELETE FROM store WHERE key = ?" : "REPLACE INTO store VALUES (?, ?)");
        if (!change)
            return sqlite3_errcode(database.get());
        Bind(change, 1, key);
        if (!deleted)
            std::visit([&](const auto& value) { Bind(change, 2, value); }, entry->second);
        if (const int result = sqlite3_step(change.get()); result != SQLITE_DONE)
            return result;
    }
    return Execute(database.get(), "COMMIT");
}

} // namespace torvask
