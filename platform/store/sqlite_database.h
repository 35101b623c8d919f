#pragma once

#include <stdexcept>
#include <string>

struct sqlite3;

// A failed SQLite call; the text is SQLite's own explanation ("file is not a database", ...) and the
// code its primary result code (SQLITE_NOTADB, SQLITE_BUSY, ...).
class SqliteError : public std::runtime_error {
public:
    SqliteError(const std::string& message, int code) : std::runtime_error(message), code_(code) {}

    int code() const { return code_; }
    // True when SQLite found the file itself damaged or foreign, not merely out of reach for now.
    bool IsCorruption() const;

private:
    int code_;
};

// One open connection to an SQLite database file (or ":memory:"), closed on destruction.
class SqliteDatabase {
public:
    enum class Mode { ReadOnly, ReadWrite, Create };

    // How long a statement waits for another connection's lock before it fails with SQLITE_BUSY.
    static constexpr int BUSY_TIMEOUT_MS = 2000;

    // Throws SqliteError when the file cannot be opened in `mode`. A ReadOnly connection to a file
    // with no write-ahead log or journal beside it opens it as immutable, so it makes no file beside it.
    SqliteDatabase(const std::string& path, Mode mode);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs statements that return no rows; throws SqliteError.
    void Exec(const char* sql);
    // Undoes the open transaction, if any; used on paths that are already failing, so it never throws.
    void RollbackIfOpen();

    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};
