/*
 * Compiles one SQL text, binds values to its parameters and steps through the results. Bind and
 * step failures go through one check that resets the statement and throws. SQLite refuses new
 * bindings on a statement that has been stepped but not reset, and a reset here also clears the
 * old values, so each reuse binds its parameters afresh.
 */
#include "platform/store/sqlite_statement.h"

#include <sqlite3.h>

SqliteStatement::SqliteStatement(const SqliteDatabase& db, std::string_view sql) {
    const int result =
        sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
    // A failed prepare leaves the statement pointer null, so nothing leaks although the destructor
    // does not run after a throw here.
    if (result != SQLITE_OK) {
        throw SqliteError(sqlite3_errmsg(db.handle()), result & 0xff);
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::BindInt(int index, int64_t value) {
    Check(sqlite3_bind_int64(statement_, index, value));
}

void SqliteStatement::BindDouble(int index, double value) {
    Check(sqlite3_bind_double(statement_, index, value));
}

void SqliteStatement::BindText(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer need not last until
    // Step.
    Check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

bool SqliteStatement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result != SQLITE_DONE) {
        Check(result);
    }
    return false;
}

void SqliteStatement::Run() {
    while (Step()) {
    }
    Reset();
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(statement_, column);
}

int64_t SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(statement_, column);
}

// The view points into SQLite's own memory and ends with the next Step, Reset or destruction; copy
// it to keep it. A NULL column gives an empty view.
std::string_view SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text != nullptr
               ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column)))
               : std::string_view();
}

void SqliteStatement::Check(int result) {
    if (result == SQLITE_OK) {
        return;
    }
    // The connection's message belongs to this failure only until the next call on it.
    SqliteError error(sqlite3_errmsg(sqlite3_db_handle(statement_)), result & 0xff);
    Reset();
    throw error;
}
