#pragma once

#include <cstdint>
#include <string_view>

#include "platform/store/sqlite_database.h"

struct sqlite3_stmt;

// A prepared statement of one connection, kept for reuse and finalized on destruction.
// Every failing call throws SqliteError and leaves the statement reset, ready for the next use.
class SqliteStatement {
public:
    SqliteStatement(const SqliteDatabase& db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters are numbered from 1.
    void BindInt(int index, int64_t value);
    void BindDouble(int index, double value);
    void BindText(int index, std::string_view text);

    // True while a result row is ready.
    bool Step();
    // Steps to the end and resets, for statements without result rows.
    void Run();
    void Reset();

    // Columns are numbered from 0; the type is SQLite's storage class (SQLITE_INTEGER, ...).
    int ColumnType(int column) const;
    int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string_view ColumnText(int column) const;

private:
    void Check(int result);

    sqlite3_stmt* statement_ = nullptr;
};
