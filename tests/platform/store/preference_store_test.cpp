/*
 * Runs PreferenceStore against real files in a temporary folder and checks what reaches the disk,
 * what stays in memory and what is logged. The fixture shares one path and one captured log; Open
 * gives the writing store, while OnDisk looks at the file through a second, read-only store.
 * Changes gather in memory until Flush, a due Tick or the store's destruction writes them, so
 * several tests close a store in an inner block before reopening it. The failure tests cover
 * unreadable, locked, blocked and half-written files and a full disk, where what was on disk must
 * be kept.
 */
#include "platform/store/preference_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <regex>
#include <tuple>

#include "platform/log/log.h"
#include "platform/store/sqlite_database.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_dir.h"

namespace {

using Entries = std::vector<std::pair<std::string, PreferenceStore::Value>>;

class PreferenceStoreTest : public ::testing::Test {
protected:
    PreferenceStoreTest() { log.Capture(); }

    std::unique_ptr<PreferenceStore> Open() { return PreferenceStore::OpenProfile(path, log); }

    // What a second reader finds in the file, without disturbing the store under test.
    std::optional<PreferenceStore::Value> OnDisk(std::string_view key) {
        // The reader is a temporary that closes at the end of the statement, and the value is
        // returned, empty when the key is not in the file.
        return PreferenceStore::OpenExisting(path, false, log)->Find(key);
    }

    size_t ErrorCount() const {
        return static_cast<size_t>(
            std::count_if(log.Lines().begin(), log.Lines().end(),
                          [](const Log::Line& line) { return line.level == Log::Level::Error; }));
    }

    TempDir dir;
    Log log;
    std::string path = dir.File("profile.db");
};

TEST_F(PreferenceStoreTest, ValuesOfEveryTypeSurviveReopening) {
    {
        auto store = Open();
        store->SetInt("Coin", 5);
        store->SetInt("Language_Key", std::numeric_limits<int32_t>::min());
        store->SetFloat("Total_Time", 0.1f);
        store->SetFloat("Tiny", std::numeric_limits<float>::denorm_min());
        store->SetFloat("NotANumber", std::numeric_limits<float>::quiet_NaN());
        store->SetString("Name", "caf\xc3\xa9 \"quoted\"\n");
        store->SetString("Facebook_Gift", "");
        // No Flush here: closing the store must write these, the empty key included.
        store->SetString("", "empty key");
    }
    auto reopened = Open();
    EXPECT_TRUE(std::isnan(reopened->GetFloat("NotANumber")));
    Entries read = reopened->Entries();
    // NaN is unequal to itself and would fail the comparison below, so it is checked alone and
    // taken out.
    read.erase(std::find_if(read.begin(), read.end(),
                            [](const auto& entry) { return entry.first == "NotANumber"; }));
    const Entries expected = {
        {"", std::string("empty key")},
        {"Coin", 5},
        {"Facebook_Gift", std::string("")},
        {"Language_Key", std::numeric_limits<int32_t>::min()},
        {"Name", std::string("caf\xc3\xa9 \"quoted\"\n")},
        {"Tiny", std::numeric_limits<float>::denorm_min()},
        {"Total_Time", 0.1f},
    };
    EXPECT_EQ(read, expected);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(PreferenceStoreTest, KeyHoldingAnotherTypeReadsAsDefault) {
    auto store = Open();
    store->SetInt("Value", 7);
    // A key holds one value, so the string replaces the number and with it the type; number
    // getters then return the default they were given.
    store->SetString("Value", "text now");
    EXPECT_EQ(store->GetInt("Value", -1), -1);
    EXPECT_EQ(store->GetFloat("Value", 2.5f), 2.5f);
    EXPECT_EQ(store->GetString("Value"), "text now");
    EXPECT_EQ(store->GetString("Missing", "fallback"), "fallback");
    EXPECT_FALSE(store->HasKey("Missing"));
}

TEST_F(PreferenceStoreTest, DeleteAllSurvivesReopening) {
    {
        auto store = Open();
        store->SetInt("Coin", 5);
        store->SetString("LEVEL_1_MoveTheBox_STATS", "1000");
        // Puts the entries into the file first, so that DeleteAll has to remove them there and not
        // just in memory.
        ASSERT_TRUE(store->Flush());
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("Coin"));
        // Set after the deletion and so must outlive it: the final write has to apply the two in
        // this order.
        store->SetInt("TotalHint", 3);
    }
    EXPECT_EQ(Open()->Entries(), (Entries{{"TotalHint", 3}}));
}

TEST_F(PreferenceStoreTest, TickFlushesOnceTheDelayHasPassed) {
    auto store = Open();
    store->SetInt("Coin", 5);
    // The first Tick that sees a change starts the delay at 100, and the second change does not
    // restart it, so both are due at 100 + FLUSH_DELAY.
    store->Tick(100.0);
    store->SetInt("TotalHint", 2);
    store->Tick(100.0 + PreferenceStore::FLUSH_DELAY * 0.9);
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_FALSE(OnDisk("Coin"));

    store->Tick(100.0 + PreferenceStore::FLUSH_DELAY);
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(OnDisk("Coin"), PreferenceStore::Value(5));
    EXPECT_EQ(OnDisk("TotalHint"), PreferenceStore::Value(2));

    // The delay counts from the first change after a flush, not from the last flush.
    store->SetInt("Coin", 6);
    // Long after the last flush, yet nothing is written, because this Tick only starts the count
    // for the new change.
    store->Tick(500.0);
    store->Tick(500.0 + PreferenceStore::FLUSH_DELAY * 0.9);
    EXPECT_EQ(OnDisk("Coin"), PreferenceStore::Value(5));
    store->Tick(500.0 + PreferenceStore::FLUSH_DELAY);
    EXPECT_EQ(OnDisk("Coin"), PreferenceStore::Value(6));
}

TEST_F(PreferenceStoreTest, UnreadableFileIsMovedAsideAndAFreshProfileStarts) {
    // A real profile with its second page overwritten: the header is fine, the content is not.
    const auto damagedProfile = [this] {
        {
            auto store = Open();
            for (int i = 0; i < 400; ++i) {
                store->SetString("Key_" + std::to_string(i), std::string(40, 'x'));
            }
        }
        std::string bytes = TempDir::Read(path);
        // A leftover log could replace the damaged page with a good copy. Removing a file that is
        // not there is no error.
        std::filesystem::remove(path + "-wal");
        std::filesystem::remove(path + "-shm");
        bytes.replace(4096, 512, std::string(512, '\x5a'));
        TempDir::Write(path, bytes);
    };
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"garbage bytes", [this] { TempDir::Write(path, "this is not a database, just some text\n"); }},
        {"damaged pages", damagedProfile},
    };
    // Eight digits, six digits and an optional counter. The whole name must match, so a moved -wal
    // file is not counted as a second copy.
    const std::regex asideName(R"(profile\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
    for (const auto& [name, makeFile] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        log.ClearLines();
        makeFile();
        const std::string original = TempDir::Read(path);
        // The journal has to move aside with its file; left in place, its name would make it the
        // log of the fresh profile.
        TempDir::Write(path + "-wal", "old journal");

        auto store = Open();

        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            if (std::regex_match(entry.path().filename().string(), asideName)) {
                aside.push_back(entry.path());
            }
        }
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(TempDir::Read(aside[0].string()), original);
        EXPECT_EQ(TempDir::Read(aside[0].string() + "-wal"), "old journal");
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Log::Level::Error);
        EXPECT_TRUE(log.Contains(path + " is unreadable")) << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains(aside[0].string())) << log.Lines()[0].text;

        EXPECT_EQ(store->path(), path);
        EXPECT_TRUE(store->Entries().empty());
        store->SetInt("Coin", 9);
        // Closes the store so that the next Open reads the file, which must now be a good profile
        // and add no log line.
        store.reset();
        EXPECT_EQ(Open()->GetInt("Coin"), 9);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
}

// The files in the test's folder, by name; with `companions` false, without SQLite's own log and
// shared-memory files.
std::vector<std::string> FilesIn(const std::filesystem::path& folder, bool companions = true) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (companions || !(name.ends_with("-wal") || name.ends_with("-shm"))) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(PreferenceStoreTest, ValidProfileOutOfReachStaysInPlaceAndThePlayerIsTold) {
    using Problem = PreferenceStore::SaveProblem;
    const auto writeProfile = [this] {
        auto store = Open();
        store->SetInt("Coin", 250);
    };
    const auto fullDisk = [this] {
        // The disk is full only while the store opens. It must stay detached from the file
        // afterwards, even though writing would work again.
        FullDisk full;
        return Open();
    };
    // Another program in the middle of a long write holds the file's lock past the busy timeout.
    const auto locked = [this] {
        SqliteDatabase other(path, SqliteDatabase::Mode::ReadWrite);
        // In WAL mode BEGIN EXCLUSIVE alone still admits readers; the exclusive locking mode shuts
        // them out too. The lock ends when other is destroyed on return, after Open has given up.
        other.Exec("PRAGMA locking_mode=EXCLUSIVE");
        other.Exec("BEGIN EXCLUSIVE");
        return Open();
    };
    const auto folder = [this] {
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
        TempDir::Write(path + "/photo.png", "the user's own file");
        return Open();
    };
    const std::vector<std::tuple<std::string, std::function<std::unique_ptr<PreferenceStore>()>, Problem>>
        cases = {
            {"a full disk", fullDisk, Problem::DiskFull},
            {"a lock held by another program", locked, Problem::InUse},
            {"a folder", folder, Problem::NotAFile},
        };
    for (const auto& [name, open, expected] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directory(dir.path());
        log.ClearLines();
        writeProfile();
        // SQLite's companions may come and go during opening and are left out. The folder case
        // compares equal too, because its directory has the profile's name.
        const std::vector<std::string> before = FilesIn(dir.path(), false);

        auto store = open();

        EXPECT_EQ(FilesIn(dir.path(), false), before);
        EXPECT_TRUE(store->path().empty());
        ASSERT_EQ(ErrorCount(), 1u);
        EXPECT_TRUE(log.Contains(path)) << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains("left as it is")) << log.Lines()[0].text;
        std::vector<Problem> told;
        // The listener comes after the failed opening, so the store must remember the problem, and
        // must report it once despite both a change and a flush.
        store->OnSaveProblem([&told](Problem problem) { told.push_back(problem); });
        store->SetInt("Coin", 1);
        store->Flush();
        EXPECT_EQ(told, std::vector<Problem>{expected});
        store.reset();
        // Not so in the folder case, where there is no profile to read. In the others 250 shows
        // that the value 1, set while detached, never reached the file, not even on closing.
        if (std::filesystem::is_regular_file(path)) {
            EXPECT_EQ(Open()->GetInt("Coin"), 250);
        }
    }
}

TEST_F(PreferenceStoreTest, JournalLeftByAKilledWriterIsRolledBack) {
    {
        auto store = Open();
        store->SetInt("Coin", 250);
        for (int i = 0; i < 300; ++i) {
            store->SetString("Key_" + std::to_string(i), std::string(100, 'a'));
        }
    }
    // A copy taken in the middle of a transaction that spilled into the file is what a writer killed
    // there leaves behind: changed pages in the file and their old content in the journal beside it.
    TempDir killed;
    const std::string copy = killed.File("profile.db");
    {
        SqliteDatabase writer(path, SqliteDatabase::Mode::ReadWrite);
        // A rollback journal puts the old pages in a -journal file before they are overwritten.
        // The two-page cache is far too small for 300 rows of 100 characters, so changed pages
        // spill into the file before any commit.
        writer.Exec("PRAGMA journal_mode=DELETE");
        writer.Exec("PRAGMA cache_size=2");
        writer.Exec("BEGIN");
        writer.Exec("UPDATE preferences SET type = 1, value = 0");
        std::filesystem::copy_file(path, copy);
        std::filesystem::copy_file(path + "-journal", copy + "-journal");
        writer.Exec("ROLLBACK");
    }
    const std::string leftFile = TempDir::Read(copy);
    const std::string leftJournal = TempDir::Read(copy + "-journal");
    {
        auto reader = PreferenceStore::OpenExisting(copy, false, log);
        // The old values must come from the journal, without writing them back: both files are
        // compared byte for byte below.
        EXPECT_EQ(reader->GetInt("Coin"), 250);
        EXPECT_EQ(reader->GetString("Key_299"), std::string(100, 'a'));
    }
    EXPECT_EQ(FilesIn(killed.path()), (std::vector<std::string>{"profile.db", "profile.db-journal"}));
    EXPECT_EQ(TempDir::Read(copy), leftFile) << "a reader leaves the journal for the game to roll back";
    EXPECT_EQ(TempDir::Read(copy + "-journal"), leftJournal);

    // Opening for writing rolls the copy back in place, and an interrupted write must not be taken
    // for damage and moved aside.
    auto store = PreferenceStore::OpenProfile(copy, log);

    EXPECT_EQ(store->path(), copy);
    EXPECT_EQ(store->GetInt("Coin"), 250);
    EXPECT_EQ(store->GetString("Key_299"), std::string(100, 'a'));
    EXPECT_EQ(ErrorCount(), 0u) << log.Lines()[0].text;
    for (const std::string& name : FilesIn(killed.path())) {
        EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
    }
}

TEST_F(PreferenceStoreTest, EachUnreadableFileKeepsItsOwnAsideCopy) {
    TempDir::Write(path, "first broken profile");
    Open().reset();
    TempDir::Write(path, "second broken profile");
    // Both openings can fall within one second, when a name made of date and time alone would be
    // the same twice.
    Open().reset();

    std::vector<std::string> asideContents;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        if (entry.path().filename().string().starts_with("profile.db.corrupt-")) {
            asideContents.push_back(TempDir::Read(entry.path().string()));
        }
    }
    std::sort(asideContents.begin(), asideContents.end());
    EXPECT_EQ(asideContents, (std::vector<std::string>{"first broken profile", "second broken profile"}));
}

TEST_F(PreferenceStoreTest, ProfileThatCannotBeCreatedRunsInMemory) {
    TempDir::Write(dir.File("blocker"), "a file where the folder should be");
    const std::string blocked = dir.File("blocker") + "/Kerfel/profile.db";

    auto store = PreferenceStore::OpenProfile(blocked, log);

    EXPECT_TRUE(store->path().empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Log::Level::Error);
    EXPECT_TRUE(log.Contains(blocked)) << log.Lines()[0].text;
    store->SetInt("Coin", 4);
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(store->GetInt("Coin"), 4);
}

TEST_F(PreferenceStoreTest, FailedFlushKeepsEveryChangeForTheNextFlush) {
    auto store = Open();
    store->SetInt("Coin", 5);
    store->SetInt("TotalHint", 2);
    ASSERT_TRUE(store->Flush());
    // Pending now are a deletion of both entries and one new value; the failed flush has to keep
    // the two together.
    store->DeleteAll();
    store->SetInt("Coin", 6);
    {
        FullDisk full;
        EXPECT_FALSE(store->Flush());
    }
    ASSERT_EQ(ErrorCount(), 1u);
    EXPECT_TRUE(log.Contains("Cannot save profile " + path + ": ")) << log.Lines()[0].text;
    EXPECT_TRUE(store->HasUnsavedChanges());
    EXPECT_EQ(store->Entries(), (Entries{{"Coin", 6}}));
    // Nothing of the failed flush reached the file: the delete was rolled back with the rest.
    EXPECT_EQ(OnDisk("Coin"), PreferenceStore::Value(5));
    EXPECT_EQ(OnDisk("TotalHint"), PreferenceStore::Value(2));

    EXPECT_TRUE(store->Flush());
    store.reset();
    // TotalHint is gone, so the retry repeated the deletion as well as the new value.
    EXPECT_EQ(Open()->Entries(), (Entries{{"Coin", 6}}));
}

TEST_F(PreferenceStoreTest, TickWaitsAFullDelayBeforeRetryingAFailedFlush) {
    auto store = Open();
    store->SetInt("Coin", 5);
    store->Tick(10.0);
    {
        FullDisk full;
        // Fails at 10 + FLUSH_DELAY and starts a new delay there. The Tick at 1.5 delays must not
        // try again, which the single error proves, and the retry is due at 2 delays although the
        // disk has room by 1.9.
        store->Tick(10.0 + PreferenceStore::FLUSH_DELAY);
        store->Tick(10.0 + PreferenceStore::FLUSH_DELAY * 1.5);
    }
    EXPECT_EQ(ErrorCount(), 1u);
    store->Tick(10.0 + PreferenceStore::FLUSH_DELAY * 1.9);
    EXPECT_TRUE(store->HasUnsavedChanges());
    store->Tick(10.0 + PreferenceStore::FLUSH_DELAY * 2);
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(OnDisk("Coin"), PreferenceStore::Value(5));
}

TEST_F(PreferenceStoreTest, OpenExistingRefusesMissingAndForeignFiles) {
    EXPECT_THROW(
        {
            try {
                PreferenceStore::OpenExisting(path, false, log);
            } catch (const StoreError& error) {
                EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
                throw;
            }
        },
        StoreError);
    EXPECT_FALSE(std::filesystem::exists(path));

    // Begins like a real SQLite header but has a space where the format has a zero byte.
    const std::string garbage = "SQLite format 3 but not really";
    TempDir::Write(path, garbage);
    for (bool writable : {false, true}) {
        try {
            PreferenceStore::OpenExisting(path, writable, log);
            ADD_FAILURE() << "a foreign file was opened";
        } catch (const StoreError& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(TempDir::Read(path), garbage);
    // No copy was moved aside and no companion file was left; that treatment belongs to
    // OpenProfile.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(PreferenceStoreTest, ReadOnlyStoreNeverChangesTheFile) {
    {
        auto store = Open();
        store->SetInt("Coin", 5);
    }
    const std::string before = TempDir::Read(path);
    {
        auto reader = PreferenceStore::OpenExisting(path, false, log);
        EXPECT_EQ(reader->GetInt("Coin"), 5);
        reader->SetInt("Coin", 8);
        // The change holds in memory only, and neither Flush nor closing may write it.
        EXPECT_FALSE(reader->Flush());
        EXPECT_EQ(reader->GetInt("Coin"), 8);
    }
    EXPECT_EQ(TempDir::Read(path), before);
    EXPECT_EQ(FilesIn(dir.path()), std::vector<std::string>{"profile.db"});
    EXPECT_TRUE(log.Contains("Cannot save profile " + path));
}

TEST_F(PreferenceStoreTest, CurrentIsTheNewestLiveStoreOfTheThread) {
    // Another store may already be live on this thread, so the earlier value is saved and not
    // assumed null.
    PreferenceStore* const before = PreferenceStore::Current();
    auto outer = PreferenceStore::InMemory(log);
    EXPECT_EQ(PreferenceStore::Current(), outer.get());
    {
        auto inner = Open();
        EXPECT_EQ(PreferenceStore::Current(), inner.get());
    }
    EXPECT_EQ(PreferenceStore::Current(), outer.get());
    outer.reset();
    EXPECT_EQ(PreferenceStore::Current(), before);
}

}  // namespace
