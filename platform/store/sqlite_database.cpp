#include "platform/store/sqlite_database.h"

#include <sqlite3.h>

#include <array>
#include <filesystem>

namespace {

// The path as an SQLite URI: every byte but the unreserved ones and '/' percent-encoded, so that a '?',
// '#' or '%' in a file name stays part of the name instead of starting parameters.
std::string ImmutableUri(const std::string& path) {
    constexpr std::array<char, 16> HEX = {'0', '1', '2', '3', '4', '5', '6', '7',
                                          '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    std::string uri = "file:";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                           c == '/';
        if (plain) {
            uri += c;
        } else {
            uri += '%';
            uri += HEX[byte >> 4];
            uri += HEX[byte & 0x0f];
        }
    }
    return uri + "?immutable=1";
}

// Nothing but the file itself holds its content: no log of changes waits beside it.
bool StandsAlone(const std::string& path) {
    std::error_code ignored;
    return !std::filesystem::exists(path + "-wal", ignored) &&
           !std::filesystem::exists(path + "-journal", ignored);
}

}  // namespace

bool SqliteError::IsCorruption() const {
    return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT;
}

SqliteDatabase::SqliteDatabase(const std::string& path, Mode mode) {
    int flags = SQLITE_OPEN_READONLY;
    std::string name = path;
    if (mode == Mode::ReadWrite) {
        flags = SQLITE_OPEN_READWRITE;
    } else if (mode == Mode::Create) {
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    } else if (StandsAlone(path)) {
        flags |= SQLITE_OPEN_URI;
        name = ImmutableUri(path);
    }
    const int result = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (result != SQLITE_OK) {
        // SQLite hands back a connection even when opening fails; its message says why.
        std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(result);
        sqlite3_close(db_);
        throw SqliteError(message, result & 0xff);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close_v2(db_);
}

void SqliteDatabase::Exec(const char* sql) {
    char* error = nullptr;
    const int result = sqlite3_exec(db_, sql, nullptr, nullptr, &error);
    if (result != SQLITE_OK) {
        std::string message = error != nullptr ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw SqliteError(message, result & 0xff);
    }
}

void SqliteDatabase::RollbackIfOpen() {
    if (sqlite3_get_autocommit(db_) == 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}
