// One SQLite connection of the server, with its prepared statements kept for reuse. Values are always bound.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

class DatabaseError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class Statement {
public:
    Statement(sqlite3* database, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;

    /// Binds the values in order, from the first placeholder, after clearing what the last use left.
    template <class... Values>
    Statement& Bind(const Values&... values)
    {
        Reset();
        int index = 0;
        (BindOne(++index, values), ...);
        return *this;
    }
    /// Moves to the next row; false once there are none.
    bool Step();
    /// Runs a statement that returns no rows.
    void Run();

    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

    void Reset();

private:
    void BindOne(int index, std::int64_t value);
    void BindOne(int index, int value) { BindOne(index, std::int64_t{value}); }
    void BindOne(int index, std::string_view value);
    void BindOne(int index, const std::string& value) { BindOne(index, std::string_view(value)); }
    void BindOne(int index, const char* value) { BindOne(index, std::string_view(value)); }
    void BindOne(int index, const std::optional<std::string>& value);

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

class Database {
public:
    /// WAL with a synced commit, a busy wait, and foreign keys on.
    explicit Database(const std::string& file);
    ~Database();
    Database(const Database&) = delete;

    /// The statement for this text, prepared once per connection.
    Statement& Prepare(std::string_view sql);
    /// For fixed text with no values only: pragmas, schema, transaction control.
    void Execute(const char* sql);
    /// Lets go of every statement's rows, so that no read outlives its transaction and holds back the checkpoints.
    void ResetStatements();

private:
    sqlite3* database = nullptr;
    std::unordered_map<std::string, std::unique_ptr<Statement>> statements;
};

/// A transaction that rolls back unless committed. Writers start it IMMEDIATE, so they never fail half-way on a lock.
class Transaction {
public:
    Transaction(Database& database, bool writes);
    ~Transaction();
    void Commit();

private:
    Database& database;
    bool open = true;
};

/// Brings the schema up to the newest version; run once at start, before any request.
void Migrate(Database& database);

} // namespace backend
