/*
 * Runs Store against real SQLite files in a temporary folder, together with the errors and the
 * folder lock around it. Store tests mostly write through one Store and then open the file again
 * with another Store or with plain SQL, so that what is compared is what reached the disk, not
 * what the writing object still holds. The failures are real ones: a killed child process, a limit
 * on the file size, and tables or bytes that Store did not write.
 */
#include "platform/Store.h"
#include "client/TempFolder.h"
#include "platform/DataFolder.h"

#include <csignal>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

namespace torvask {
namespace {

struct StoreTest : testing::Test {
    TempFolder folder;
    std::string file = folder.File("save.sqlite");
};

// Neighbouring numbers get different letters (0 is all 'a', 25 all 'z', 26 'a' again), so a record
// stored beside the wrong number shows. The number must not be negative, or the remainder is too.
std::string RecordNumber(int number)
{
    return std::string(50'000, static_cast<char>('a' + number % 26));
}

/// Saves ever higher numbers, each with its record, and reports each to `report` once it is saved.
[[noreturn]] void SaveForEver(const std::string& file, int report)
{
    // Opened after the fork, as an SQLite connection must not be carried into a child process.
    Store store(file);
    for (int number = store.GetInt("number") + 1;; ++number) {
        store.SetInt("number", number);
        store.SetString("record", RecordNumber(number));
        // Reported only once Save has returned, so the pipe never runs ahead of the file. _exit
        // skips the exit handlers inherited from the test process.
        if (!store.Save() || write(report, &number, sizeof number) < 0)
            _exit(1);
    }
}

TEST_F(StoreTest, KeepsBothKindsOfValueAndDeletions)
{
    // The length is given because a plain C string would end at the null byte. The last byte is
    // not valid UTF-8.
    const std::string awkward("'); DROP TABLE store; \0 \xff", 25);
    {
        Store store(file);
        store.SetString(awkward, awkward);
        store.SetString("digits", "12");
        // Above 2^53, so a detour through a double would lose the final 1.
        store.SetInt("ticks", 639'028'656'000'000'001);
        store.SetInt("gone", 1);
        store.Save();
        store.Delete("gone");
        store.Save();
    }
    const Store store(file);
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_EQ(store.Get("digits"), Store::Value("12"));
    EXPECT_EQ(store.Get("ticks"), Store::Value(639'028'656'000'000'001));
    EXPECT_FALSE(store.Has("gone"));
}

TEST_F(StoreTest, KilledInTheMiddleOfASaveItHoldsTheOldStateOrTheNew)
{
    for (int round = 0; round < 40; ++round) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        if (child == 0)
            SaveForEver(file, report[1]);
        // While the parent held this end open, the draining loop below would never meet the end of
        // the pipe.
        close(report[1]);
        int saved = 0;
        ASSERT_GT(read(report[0], &saved, sizeof saved), 0);
        // From 0 to 39 * 97 = 3783 microseconds after the first report, so the kills fall at
        // different moments of a save.
        usleep(round * 97);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // The child is dead, so this ends at its last report; the final read returns 0 and leaves
        // `saved` alone.
        while (read(report[0], &saved, sizeof saved) > 0) {
        }
        close(report[0]);

        const Store store(file);
        const int found = store.GetInt("number");
        // If 12 was the last report, the kill may have come before 13 was committed, or after that
        // but before it was reported.
        ASSERT_TRUE(found == saved || found == saved + 1) << found << " after " << saved;
        ASSERT_TRUE(store.GetString("record") == RecordNumber(found));
    }
}

TEST_F(StoreTest, AFullDiskIsReportedAndTheSaveSucceedsLater)
{
    Store store(file);
    int failures = 0;
    store.onSaveFailed = [&](const std::string&) { ++failures; };
    store.SetString("record", "old");
    store.Save();

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Smaller than the 50,000 bytes of the new record, so its save cannot finish. The hard limit
    // stays as it was, or the soft one could not be raised again.
    const rlimit full{32'768, roomy.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.SetString("record", RecordNumber(0));
    const bool saved = store.Save();
    // Tries again while the disk is still full; the count of 1 below shows that the player is not
    // told twice.
    store.SaveNewChanges();
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_FALSE(saved);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Store(file).GetString("record"), "old");
    // Nothing was set again: the failed save must have kept the change pending.
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(Store(file).GetString("record") == RecordNumber(0));
}

// Returns void because ASSERT_EQ leaves by a plain return.
void Execute(const std::string& file, const char* sql)
{
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

// Puts ";" after each value and runs the rows together, with "null" for a null. An SQL error
// yields what was gathered so far, so it shows as a mismatch in the caller.
std::string Query(const std::string& file, const char* sql)
{
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    std::string found;
    sqlite3_exec(
        database, sql,
        [](void* into, int columns, char** values, char**) {
            for (int column = 0; column < columns; ++column)
                *static_cast<std::string*>(into) += std::string(values[column] ? values[column] : "null") + ";";
            return 0;
        },
        &found, nullptr);
    sqlite3_close(database);
    return found;
}

// A later version may add a column: this one reads and writes only the two it knows, and leaves the rest alone.
TEST_F(StoreTest, ATableWithAColumnMoreIsReadAndWrittenAndKeepsIt)
{
    Execute(file, "CREATE TABLE store (origin TEXT DEFAULT 'later', key TEXT PRIMARY KEY, value);"
                  "INSERT INTO store VALUES ('cloud', 'kept', 'old'), ('cloud', 'changed', 'old');"
                  "PRAGMA user_version = 2");
    {
        Store store(file);
        EXPECT_EQ(store.GetString("kept"), "old");
        int failures = 0;
        store.onSaveFailed = [&](const std::string&) { ++failures; };
        store.SetString("changed", "new");
        store.SetInt("added", 3);
        EXPECT_TRUE(store.Save());
        store.Delete("kept");
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(failures, 0);
    }
    // The changed row still says 'cloud', so it was updated and not replaced; the added one got
    // the column's default.
    EXPECT_EQ(Query(file, "SELECT origin, key, value FROM store ORDER BY key"), "later;added;3;cloud;changed;new;");
    EXPECT_EQ(Query(file, "PRAGMA user_version"), "2;");
}

// Found out when the game starts, not at each save.
TEST_F(StoreTest, ATableThatCannotBeWrittenIsRefusedAtOnceAndKept)
{
    // A row of key and value alone breaks the NOT NULL of `origin`, which has no default.
    Execute(file, "CREATE TABLE store (key TEXT PRIMARY KEY, value, origin TEXT NOT NULL);"
                  "INSERT INTO store VALUES ('kept', 'old', 'cloud')");
    try {
        const Store store(file);
        ADD_FAILURE() << "it opened";
    } catch (const StoreError& refused) {
        EXPECT_EQ(refused.cause, StoreError::Cause::Unusable);
        EXPECT_EQ(refused.place, file);
    }
    EXPECT_EQ(Query(file, "SELECT * FROM store"), "kept;old;cloud;");
}

// What the player is told when the game cannot start, by what stopped it.
TEST(StoreError, TellsThePlayerWhatToDoInTheirOwnWords)
{
    using Cause = StoreError::Cause;
    // CauseOf takes an errno alone, or an SQLite code with the errno behind it: a failed write
    // with ENOSPC counts as a full disk.
    const struct {
        Cause cause;
        const char* words;
    } cases[] = {
        {StoreError::CauseOf(ENOSPC), "There is no room left on the disk for your progress. Free some space"},
        {StoreError::CauseOf(SQLITE_FULL, 0), "There is no room left on the disk"},
        {StoreError::CauseOf(SQLITE_IOERR_WRITE, ENOSPC), "There is no room left on the disk"},
        {StoreError::CauseOf(EROFS), "Your progress cannot be written to /data: it is read-only. Make it writable"},
        {StoreError::CauseOf(EACCES), "it is read-only"},
        {StoreError::CauseOf(SQLITE_READONLY, 0), "it is read-only"},
        {StoreError::CauseOf(SQLITE_CONSTRAINT_NOTNULL, 0), "in a form that this version of the game cannot write"},
        {StoreError::CauseOf(SQLITE_ERROR, 0), "It has been left as it is"},
        {Cause::InUse, "Harlune Torvask is already running"},
        {StoreError::CauseOf(ENOENT), "cannot be written: gone"},
    };
    for (const auto& [cause, words] : cases)
        EXPECT_THAT(StoreError(cause, "/data", "/data cannot be written: gone").ForPlayer(), testing::HasSubstr(words))
            << words;
}

TEST_F(StoreTest, ADamagedFileIsMovedAsideNotOverwritten)
{
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // Store opens it.
    std::ofstream(file) << RecordNumber(3);
    const Store store(file);
    EXPECT_EQ(std::filesystem::file_size(store.DamagedCopy()), RecordNumber(3).size());
}

TEST_F(StoreTest, AFolderThatIsInUseOrCannotBeMadeIsRefused)
{
    // Holds the folder until the end of the test; the second claim comes from the same process and
    // must be refused all the same.
    const DataFolder first(folder.Path());
    EXPECT_THROW(DataFolder{folder.Path()}, StoreError);
    EXPECT_THROW(DataFolder{first.File("lock/below-a-file")}, StoreError);
}

} // namespace
} // namespace torvask
