// The key-value store in which everything the player owns is kept: one SQLite table.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;

namespace torvask {

/// Why the store or its folder cannot be used. `what()` says it for a developer, `ForPlayer()` for the player.
class StoreError : public std::runtime_error {
public:
    enum class Cause { Full, ReadOnly, Unusable, InUse, Other };

    explicit StoreError(const std::string& message) : runtime_error(message) {}
    StoreError(Cause why, std::string where, const std::string& message)
        : runtime_error(message), cause(why), place(std::move(where))
    {
    }

    /// From an operating system error number.
    static Cause CauseOf(int errorNumber);
    /// From a SQLite result code, and the error number behind it when the code is an input or output error.
    static Cause CauseOf(int sqliteResult, int errorNumber);

    std::string ForPlayer() const;

    Cause cause = Cause::Other;
    std::string place; ///< the folder or the file
};

/// Changes can be read back at once, and reach the disk together at the next Save.
class Store {
public:
    using Value = std::variant<std::int64_t, std::string>;

    /// A store that lives in memory only.
    Store();
    /// Throws StoreError when the file cannot be opened or written, or its table does not take our rows; the file is
    /// then left as it is. A damaged file is moved aside.
    explicit Store(const std::string& file);

    bool Has(std::string_view key) const { return values.contains(key); }
    std::optional<Value> Get(std::string_view key) const;
    /// A value of the other kind reads as the fallback.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    /// Those whose key begins so, in the keys' order.
    std::vector<std::pair<std::string, Value>> Entries(std::string_view prefix) const;

    void Set(std::string_view key, Value value);
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void SetInt(std::string_view key, std::int64_t value) { Set(key, value); }
    void Delete(std::string_view key);
    void DeleteAll();

    /// One synced transaction: the file then holds all of the changes or none. After a failure they stay pending.
    bool Save();
    /// As Save, unless nothing has changed since the last attempt. The game calls it after every frame.
    void SaveNewChanges();

    /// Told the reason of every failed Save.
    std::function<void(const std::string&)> onSaveFailed;
    const std::string& LastError() const { return lastError; }
    /// Where a damaged file was moved when the store was opened; empty when there was none.
    const std::string& DamagedCopy() const { return damagedCopy; }

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    /// These return SQLite's result code.
    int Open(const std::string& file);
    int ReadAll();
    int WritePending();
    int WriteValue(const std::string& key, const Value& value);
    int ProbeWriting();
    int KeepVersion();
    void MarkChanged(std::string_view key);

    std::unique_ptr<sqlite3, Close> database;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> pending;
    bool changedSinceAttempt = false;
    std::string lastError;
    std::string damagedCopy;
};

} // namespace torvask
