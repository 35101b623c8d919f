#pragma once

#include <stdexcept>
#include <string>

struct sqlite3;

// A failed SQLite call; the text is SQLite's own explanation ("file is not a database", ...).
class SqliteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One open connection to an SQLite database file (or ":memory:"), closed on destruction.
class SqliteDatabase {
public:
    enum class Mode { ReadOnly, ReadWrite, Create };

    // Throws SqliteError when the file cannot be opened in `mode`.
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
