/*
 * Keeps key-value pairs in an in-memory cache and mirrors them to a one-table SQLite file. Opening
 * a file reads it through a read-only connection first, then connects again and loads every row;
 * from then on reads are answered from the cache alone. Setters change the cache and note the key
 * as unsaved, and a flush writes the noted keys in one transaction, forgetting them only once the
 * commit has succeeded. Tick supplies the clock for both the delayed flush and the spacing of
 * failure log lines, and destruction flushes a last time.
 */
#include "platform/store/preference_store.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "platform/log/log.h"
#include "platform/store/sqlite_database.h"
#include "platform/store/sqlite_statement.h"
#include "platform/time/date_time.h"

namespace {

// The type column; the value column holds an INTEGER, a REAL or a TEXT to match.
enum class ValueType : int64_t { Int = 1, Float = 2, Text = 3 };

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with, which ReadValue compares with the type column. Names and order must match the shape
// HasPreferencesTable accepts.
constexpr const char* CREATE_TABLE =
    "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

// With std::equal_to<> this lets the cache and the key set be searched by string_view without
// building a std::string for each lookup.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using Cache = std::unordered_map<std::string, PreferenceStore::Value, KeyHash, std::equal_to<>>;
using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

// Thrown while reading a file that opens as SQLite but does not hold a profile.
class NotAProfile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void CheckIntegrity(SqliteDatabase& db) {
    SqliteStatement check(db, "PRAGMA quick_check(1)");
    if (check.Step() && check.ColumnText(0) != "ok") {
        std::string problem(check.ColumnText(0));
        std::replace(problem.begin(), problem.end(), '\n', ' ');
        throw NotAProfile("integrity check failed: " + problem);
    }
}

// False when the file holds no table at all (a brand-new file); throws when it holds anything else.
bool HasPreferencesTable(SqliteDatabase& db) {
    SqliteStatement columns(db, "PRAGMA table_info(preferences)");
    std::string shape;
    // Column 1 is the name and column 5 the position in the primary key, 0 for a column outside
    // it. The table made by CREATE_TABLE yields "key* type value "; a missing table yields no rows
    // and leaves the text empty.
    while (columns.Step()) {
        shape += std::string(columns.ColumnText(1)) + (columns.ColumnInt(5) == 1 ? "*" : "") + " ";
    }
    if (shape == "key* type value ") {
        return true;
    }
    if (!shape.empty()) {
        throw NotAProfile("the preferences table has the columns " + shape +
                          "instead of key (primary key), type, value");
    }
    // The schema table lists indexes, views and triggers too, so only a database without any
    // object passes as new; one that belongs to something else is refused instead of being given a
    // preferences table.
    SqliteStatement objects(db, "SELECT count(*) FROM sqlite_master");
    objects.Step();
    if (objects.ColumnInt(0) != 0) {
        throw NotAProfile("it has no preferences table");
    }
    return false;
}

// A value is accepted only when its type number and its storage class agree and it fits the C++
// type. Anything else falls through to the throw at the end, which refuses the whole profile
// rather than dropping one key.
PreferenceStore::Value ReadValue(const SqliteStatement& rows, std::string_view key) {
    const int64_t type = rows.ColumnInt(1);
    const int storage = rows.ColumnType(2);
    if (type == static_cast<int64_t>(ValueType::Int) && storage == SQLITE_INTEGER) {
        const int64_t value = rows.ColumnInt(2);
        // SQLite integers have 64 bits: 2147483648 is refused here instead of wrapping to a
        // negative number.
        if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
            return static_cast<int32_t>(value);
        }
    }
    if (type == static_cast<int64_t>(ValueType::Float) && storage == SQLITE_FLOAT) {
        const double value = rows.ColumnDouble(2);
        // Infinity passes because a float can hold it. A finite 1e39 is beyond the largest float,
        // about 3.4e38, and is refused, since casting it would be undefined.
        if (!std::isfinite(value) || std::fabs(value) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(value);
        }
    }
    // SQLite keeps a NaN as NULL.
    if (type == static_cast<int64_t>(ValueType::Float) && storage == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    if (type == static_cast<int64_t>(ValueType::Text) && storage == SQLITE_TEXT) {
        return std::string(rows.ColumnText(2));
    }
    throw NotAProfile("the value of key \"" + std::string(key) + "\" does not fit its type " +
                      std::to_string(type));
}

Cache LoadValues(SqliteDatabase& db) {
    Cache cache;
    SqliteStatement rows(db, "SELECT key, type, value FROM preferences");
    while (rows.Step()) {
        // The table check compares column names, not declared types, and even a TEXT column can
        // hold a blob, so the storage class is tested for each key.
        if (rows.ColumnType(0) != SQLITE_TEXT) {
            throw NotAProfile("it has a key that is not text");
        }
        std::string key(rows.ColumnText(0));
        PreferenceStore::Value value = ReadValue(rows, key);
        cache.emplace(std::move(key), std::move(value));
    }
    return cache;
}

// The numbers are the ?1, ?2 and ?3 of the upsert statement: key, type, value.
void BindValue(SqliteStatement& upsert, const std::string& key, const PreferenceStore::Value& value) {
    upsert.BindText(1, key);
    if (const auto* number = std::get_if<int32_t>(&value)) {
        upsert.BindInt(2, static_cast<int64_t>(ValueType::Int));
        upsert.BindInt(3, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        upsert.BindInt(2, static_cast<int64_t>(ValueType::Float));
        // Widening a float to double is exact, so the cast back in ReadValue returns the same
        // number.
        upsert.BindDouble(3, *real);
    } else {
        // Only text is left. A new alternative in Value needs its own branch above, or std::get
        // throws here.
        upsert.BindInt(2, static_cast<int64_t>(ValueType::Text));
        upsert.BindText(3, std::get<std::string>(value));
    }
}

// Renames the profile and the files SQLite keeps beside it to "<path>.corrupt-<timestamp>", never over
// an earlier copy; returns the new name of the profile. Throws std::filesystem::filesystem_error.
std::string MoveAside(const std::string& path) {
    std::string stamp = DateTime::Now().ToText();
    std::erase_if(stamp, [](char c) { return c == '-' || c == ':'; });
    std::replace(stamp.begin(), stamp.end(), ' ', '-');
    const std::string base = path + ".corrupt-" + stamp;
    std::string aside = base;
    // symlink_status also sees a link whose target is gone, so such a name counts as taken. The
    // first clash gets "-2", the next "-3".
    for (int copy = 2; std::filesystem::exists(std::filesystem::symlink_status(aside)); ++copy) {
        aside = base + "-" + std::to_string(copy);
    }
    std::filesystem::rename(path, aside);
    // SQLite finds these files by the database's name, so they follow it to the new one; left
    // behind, they would sit beside the fresh profile.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        if (std::filesystem::exists(path + companion)) {
            std::filesystem::rename(path + companion, aside + companion);
        }
    }
    return aside;
}

// Used for a failed connection as well as a failed flush. Codes not listed, corruption among them,
// become Unopenable.
PreferenceStore::SaveProblem ProblemOf(const SqliteError& error) {
    switch (error.code()) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
            return PreferenceStore::SaveProblem::DiskFull;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
            return PreferenceStore::SaveProblem::ReadOnly;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return PreferenceStore::SaveProblem::InUse;
        default:
            return PreferenceStore::SaveProblem::Unopenable;
    }
}

// A private folder under the system's temporary folder, removed with what it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kerfel-profile-XXXXXX").string();
        // mkdtemp replaces the six X's in place, hence the writable string. A throw here skips the
        // destructor, which has nothing to remove yet.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw StoreError("cannot create a temporary folder from " + pattern);
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const char* name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace

struct PreferenceStore::Impl {
    Impl(Log& log, std::string path, std::unique_ptr<SqliteDatabase> database, Cache values)
        : log(log), path(std::move(path)), db(std::move(database)), cache(std::move(values)) {}

    // Connects to a file that passed Validate (or a new one) and loads it into the cache.
    static std::unique_ptr<PreferenceStore> Connect(const std::string& path, SqliteDatabase::Mode mode,
                                                    Log& log) {
        auto db = std::make_unique<SqliteDatabase>(path, mode);
        // Switching to WAL and creating the table both write to the file, so a read-only
        // connection skips them and relies on Validate having found the table.
        if (mode != SqliteDatabase::Mode::ReadOnly) {
            // A crash in the middle of a flush then leaves the last complete flush on disk.
            db->Exec("PRAGMA journal_mode=WAL");
            // In WAL mode this level syncs at checkpoints rather than at each commit: a power cut
            // may lose the latest flushes but leaves the database consistent.
            db->Exec("PRAGMA synchronous=NORMAL");
            // Checked again because OpenProfile does not validate a file that is missing, and lets
            // one without tables pass; both get their table here.
            if (!HasPreferencesTable(*db)) {
                db->Exec(CREATE_TABLE);
            }
        }
        Cache cache = LoadValues(*db);
        return std::unique_ptr<PreferenceStore>(
            new PreferenceStore(std::make_unique<Impl>(log, path, std::move(db), std::move(cache))));
    }

    // A journal left by a writer killed in mid-transaction must be rolled back before the file can be read,
    // which a read-only connection may not do: a private copy of both is rolled back and read instead.
    static std::unique_ptr<PreferenceStore> ReadThroughCopy(const std::string& path, Log& log) {
        auto scratch = std::make_unique<ScratchFolder>();
        const std::string copy = scratch->File("profile.db");
        std::filesystem::copy_file(path, copy);
        // SQLite looks for the journal under the database's name plus "-journal", so the copies
        // keep that pairing.
        std::filesystem::copy_file(path + "-journal", copy + "-journal");
        // The first read through a writable connection triggers the rollback. The temporary
        // connection closes at the end of this statement; the check's answer is not looked at
        // here, as Validate runs it again.
        SqliteDatabase(copy, SqliteDatabase::Mode::ReadWrite).Exec("PRAGMA quick_check(1)");
        Validate(copy, false);
        auto store = Connect(copy, SqliteDatabase::Mode::ReadOnly, log);
        // Messages and path() then name the profile that was asked for, not the copy.
        store->impl_->path = path;
        // The store now owns the folder. Until this point a throw lets the local pointer remove
        // it.
        store->impl_->scratch = std::move(scratch);
        return store;
    }

    // An in-memory store standing in for a profile that could not be opened.
    static std::unique_ptr<PreferenceStore> Unsaved(SaveProblem problem, Log& log) {
        auto store = InMemory(log);
        // Set in advance, so OnSaveProblem can tell a handler as soon as one is given.
        store->impl_->problem = problem;
        return store;
    }

    // Logs the first failure, then rarely, so a disk that stays full does not flood the log.
    void ReportFlushFailure(const SqliteError& failure) {
        // Only the first problem is kept, and a later successful flush does not reset it, so the
        // handler is told once. Without a handler yet, onProblemTold stays false and OnSaveProblem
        // passes the problem on later.
        if (!problem) {
            problem = ProblemOf(failure);
            if (onProblem) {
                onProblem(*problem);
                onProblemTold = true;
            }
        }
        // Time is that of the latest Tick, also for a flush made outside it. With a failure logged
        // at 10 s, the next line can come at 310 s.
        if (lastFailureLogAt && lastTickAt - *lastFailureLogAt < FAILURE_LOG_INTERVAL) {
            return;
        }
        lastFailureLogAt = lastTickAt;
        log.Error("Cannot save profile " + path + ": " + failure.what() +
                  "; the changes are kept in memory and saving will be retried");
    }

    // Reads the whole file through a read-only connection first: unlike a writable one, it never
    // checkpoints into a damaged file or deletes the journal beside it, so a file that is refused keeps
    // every byte. With `allowEmpty`, a database without any table passes.
    static void Validate(const std::string& path, bool allowEmpty) {
        SqliteDatabase db(path, SqliteDatabase::Mode::ReadOnly);
        CheckIntegrity(db);
        if (HasPreferencesTable(db)) {
            // The loaded values are dropped; the call is made for its throws, so a row that does
            // not fit fails the file before a writable connection opens it.
            LoadValues(db);
        } else if (!allowEmpty) {
            throw NotAProfile("it has no preferences table");
        }
    }

    // Replaces the whole variant, so a key may change its type. The cache is updated before the
    // key is noted, which keeps every unsaved key present in the cache.
    void Put(std::string_view key, Value value) {
        const auto found = cache.find(key);
        if (found != cache.end()) {
            found->second = std::move(value);
        } else {
            cache.emplace(std::string(key), std::move(value));
        }
        MarkUnsaved(key);
    }

    // A key is held once however often it changes: ten writes between two flushes cost one row,
    // with the last value.
    void MarkUnsaved(std::string_view key) {
        if (!unsaved.contains(key)) {
            unsaved.emplace(key);
        }
    }

    Log& log;
    // Serves messages and path() only. The connection is opened from Connect's argument, so this
    // may be changed afterwards.
    std::string path;
    // The copy a read-only store reads when the profile needed rolling back; removed after the connection.
    std::unique_ptr<ScratchFolder> scratch;
    // Declared before the statements, which must be finalized first.
    std::unique_ptr<SqliteDatabase> db;
    // IMMEDIATE takes the write lock at once, so a lock held elsewhere shows up here, before any
    // row is written. The initializers of these four statements dereference db, which must
    // therefore be declared above them.
    SqliteStatement begin{*db, "BEGIN IMMEDIATE"};
    SqliteStatement commit{*db, "COMMIT"};
    SqliteStatement clear{*db, "DELETE FROM preferences"};
    // REPLACE relies on key being the primary key: the old row goes, and type and value change
    // together.
    SqliteStatement upsert{*db, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)"};
    Cache cache;
    // Keys whose cached value is not in the file yet. Each must also be in the cache, as Flush
    // looks it up there.
    KeySet unsaved;
    // Set by DeleteAll: the next flush must empty the table before it writes any key.
    bool clearPending = false;
    // Set by the first Tick that finds changes, not by the setters, and moved forward after a
    // failed flush.
    std::optional<double> firstUnsavedAt;
    double lastTickAt = 0.0;
    // Holds a time only while saving is failing; Flush also reads it to tell whether a success is
    // a recovery.
    std::optional<double> lastFailureLogAt;
    std::optional<SaveProblem> problem;
    SaveProblemHandler onProblem;
    bool onProblemTold = false;
};

std::unique_ptr<PreferenceStore> PreferenceStore::OpenProfile(const std::string& path, Log& log) {
    const std::string inMemory = "; playing on with an in-memory profile that will not be saved";
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent, for which there is no folder to create.
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
    }
    if (error) {
        log.Error("Cannot create the folder of profile " + path + ": " + error.message() + inMemory);
        return Impl::Unsaved(SaveProblem::Unopenable, log);
    }
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // Tested before SQLite sees the path, so that a folder is reported as NotAFile rather than as
    // a general failure to open.
    if (std::filesystem::is_directory(status)) {
        log.Error("Profile " + path + " is a folder, not a profile file; it is left as it is" + inMemory);
        return Impl::Unsaved(SaveProblem::NotAFile, log);
    }
    // What became of an unreadable file, told in the one line that reports the outcome.
    std::string history;
    if (std::filesystem::exists(std::filesystem::symlink_status(path))) {
        try {
            // A database without tables, such as a zero-byte file, is accepted here, and Connect
            // adds the table.
            Impl::Validate(path, true);
        } catch (const SqliteError& unreachable) {
            // Only SQLite's own verdict on the bytes makes a file corrupt. Anything else (a full disk, a
            // lock, a journal that only a writable connection may roll back) is for the writable
            // connection below to recover from or to report, with the file left in place.
            if (unreachable.IsCorruption()) {
                history = " is unreadable (" + std::string(unreachable.what()) + ")";
            }
        } catch (const NotAProfile& unreadable) {
            history = " is unreadable (" + std::string(unreadable.what()) + ")";
        }
        // A non-empty history means the content was judged unreadable. Moving it frees the path,
        // so that the connection below starts a new file there.
        if (!history.empty()) {
            try {
                history += " and was moved to " + MoveAside(path) + ";";
            } catch (const std::filesystem::filesystem_error& stuck) {
                log.Error("Profile " + path + history + " and cannot be moved aside (" +
                          stuck.code().message() + ")" + inMemory);
                return Impl::Unsaved(SaveProblem::Unopenable, log);
            }
        }
    }
    try {
        auto store = Impl::Connect(path, SqliteDatabase::Mode::Create, log);
        if (!history.empty()) {
            log.Error("Profile " + path + history + " a fresh profile was started in its place");
        }
        return store;
    } catch (const SqliteError& failed) {
        log.Error("Profile " + path + history +
                  (history.empty() ? " cannot be opened (" : " a fresh one cannot be created (") +
                  failed.what() + "); it is left as it is" + inMemory);
        return Impl::Unsaved(ProblemOf(failed), log);
    } catch (const NotAProfile& failed) {
        // Can be reached when validation stopped at an error other than corruption and the
        // writable connection then found content that is no profile. The file is not moved in this
        // case.
        log.Error("Profile " + path + history + " cannot be read (" + failed.what() +
                  "); it is left as it is" + inMemory);
        return Impl::Unsaved(SaveProblem::Unopenable, log);
    }
}

std::unique_ptr<PreferenceStore> PreferenceStore::OpenExisting(const std::string& path, bool writable,
                                                               Log& log) {
    if (!std::filesystem::exists(path)) {
        throw StoreError("Profile " + path + " does not exist");
    }
    if (std::filesystem::is_directory(path)) {
        throw StoreError("Profile " + path + " is a folder, not a profile file");
    }
    try {
        Impl::Validate(path, false);
    } catch (const SqliteError& unreachable) {
        // A read-only connection cannot roll a journal back and fails with this code. A writable
        // caller skips the copy and lets its own connection do the rollback.
        if (!writable && unreachable.code() == SQLITE_READONLY &&
            std::filesystem::exists(path + "-journal")) {
            try {
                return Impl::ReadThroughCopy(path, log);
            } catch (const std::exception& failed) {
                throw StoreError("Profile " + path + " cannot be read now: " + failed.what());
            }
        }
        // With `writable` set, an error other than corruption is not final: control goes on to the
        // writable connection below, which may recover the file or report its own failure.
        if (unreachable.IsCorruption() || !writable) {
            throw StoreError(
                "Profile " + path +
                (unreachable.IsCorruption() ? " is not a readable profile: " : " cannot be read now: ") +
                unreachable.what());
        }
    } catch (const NotAProfile& unreadable) {
        throw StoreError("Profile " + path + " is not a readable profile: " + unreadable.what());
    }
    try {
        return Impl::Connect(
            path, writable ? SqliteDatabase::Mode::ReadWrite : SqliteDatabase::Mode::ReadOnly, log);
    } catch (const std::runtime_error& failed) {
        throw StoreError("Profile " + path + " cannot be opened: " + failed.what());
    }
}

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory(Log& log) {
    // SQLite keeps an in-memory database in its own journal mode whatever is asked for, so Connect
    // needs no special case for it.
    auto store = Impl::Connect(":memory:", SqliteDatabase::Mode::Create, log);
    // ":memory:" is SQLite's special name, not a file, and callers expect an empty path.
    store->impl_->path.clear();
    return store;
}

PreferenceStore::PreferenceStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// The result is dropped, but a failure can still call the handler and write to the log, so
// whatever they use must outlive the store.
PreferenceStore::~PreferenceStore() {
    Flush();
}

int32_t PreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const auto found = impl_->cache.find(key);
    if (found == impl_->cache.end()) {
        return defaultValue;
    }
    // There is no conversion between types: a key holding the float 3.0 gives the default here.
    const auto* value = std::get_if<int32_t>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto found = impl_->cache.find(key);
    if (found == impl_->cache.end()) {
        return defaultValue;
    }
    const auto* value = std::get_if<float>(&found->second);
    return value != nullptr ? *value : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = impl_->cache.find(key);
    const std::string* value =
        found != impl_->cache.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return value != nullptr ? *value : std::string(defaultValue);
}

// True whatever the type, so a key can exist while a getter of another type still returns its
// default.
bool PreferenceStore::HasKey(std::string_view key) const {
    return impl_->cache.contains(key);
}

std::optional<PreferenceStore::Value> PreferenceStore::Find(std::string_view key) const {
    const auto found = impl_->cache.find(key);
    if (found == impl_->cache.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::vector<std::pair<std::string, PreferenceStore::Value>> PreferenceStore::Entries() const {
    std::vector<std::pair<std::string, Value>> entries(impl_->cache.begin(), impl_->cache.end());
    // The hash map has no useful order. Keys compare byte by byte, so "Z" comes before "a".
    std::sort(entries.begin(), entries.end(),
              [](const auto& left, const auto& right) { return left.first < right.first; });
    return entries;
}

// Writing the value a key already has still marks it unsaved and leads to a flush.
void PreferenceStore::SetInt(std::string_view key, int32_t value) {
    impl_->Put(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    impl_->Put(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    const auto found = impl_->cache.find(key);
    std::string* text = found != impl_->cache.end() ? std::get_if<std::string>(&found->second) : nullptr;
    // A key that already holds text keeps its string object, whose buffer can be reused; any other
    // case goes through Put.
    if (text != nullptr) {
        text->assign(value);
        impl_->MarkUnsaved(key);
    } else {
        impl_->Put(key, std::string(value));
    }
}

void PreferenceStore::DeleteAll() {
    impl_->cache.clear();
    // These keys have just left the cache, and looking them up in Flush would throw. Keys set from
    // now on are noted afresh.
    impl_->unsaved.clear();
    impl_->clearPending = true;
}

bool PreferenceStore::Flush() {
    Impl& store = *impl_;
    if (!HasUnsavedChanges()) {
        return true;
    }
    try {
        store.begin.Run();
        // Must come before the upserts: DeleteAll followed by SetInt("lives", 3) then leaves
        // exactly that one row, whereas the other order would delete it too.
        if (store.clearPending) {
            store.clear.Run();
        }
        for (const std::string& key : store.unsaved) {
            BindValue(store.upsert, key, store.cache.at(key));
            store.upsert.Run();
        }
        store.commit.Run();
    } catch (const SqliteError& failure) {
        // Undoes the rows already written and ends the transaction; otherwise the next BEGIN would
        // be refused as nested.
        store.db->RollbackIfOpen();
        store.ReportFlushFailure(failure);
        return false;
    }
    if (store.lastFailureLogAt) {
        store.log.Info("Profile " + store.path + " is saved again");
        store.lastFailureLogAt.reset();
    }
    // Reached only after the commit, so a failed flush keeps its keys and the pending clear for
    // the next attempt.
    store.unsaved.clear();
    store.clearPending = false;
    store.firstUnsavedAt.reset();
    return true;
}

void PreferenceStore::Tick(double realtimeSeconds) {
    Impl& store = *impl_;
    // Stored before anything else because a flush that fails below reads it to space out the log
    // lines.
    store.lastTickAt = realtimeSeconds;
    if (!HasUnsavedChanges()) {
        return;
    }
    if (!store.firstUnsavedAt) {
        store.firstUnsavedAt = realtimeSeconds;
    }
    // Changes first seen at 5.0 s are written by the first tick at 6.0 s or later, and further
    // changes do not push that back. If it fails at 6.0 s, the next attempt is due at 7.0 s.
    if (realtimeSeconds - *store.firstUnsavedAt >= FLUSH_DELAY && !Flush()) {
        // Wait a whole delay again rather than retrying (and logging) on every frame.
        store.firstUnsavedAt = realtimeSeconds;
    }
}

bool PreferenceStore::HasUnsavedChanges() const {
    // The pending clear counts by itself, since DeleteAll leaves no unsaved key behind.
    return impl_->clearPending || !impl_->unsaved.empty();
}

void PreferenceStore::OnSaveProblem(SaveProblemHandler handler) {
    Impl& store = *impl_;
    store.onProblem = std::move(handler);
    if (store.problem && store.onProblem && !store.onProblemTold) {
        // Marked before the call, so a handler that calls OnSaveProblem again is not told twice.
        // An empty handler leaves the problem waiting for a later one.
        store.onProblemTold = true;
        store.onProblem(*store.problem);
    }
}

const std::string& PreferenceStore::path() const {
    return impl_->path;
}

PreferenceStore* PreferenceStore::Current() {
    return Latest();
}
