#include "engine/prefs/prefs_database.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine::prefs_detail {
namespace {

namespace fs = std::filesystem;

// Long enough to outlast another process's short write, short enough not to stall start-up.
constexpr int kBusyTimeoutMs = 1000;

// No declared type on `value`: SQLite keeps each value's own kind (integer, real or text).
std::string CreateSchemaSql() {
    return "BEGIN;"
           "PRAGMA application_id=" + std::to_string(kApplicationId) + ";"
           "PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";"
           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
           "COMMIT;";
}

OpenAttempt Failure(OpenStatus status, std::string reason) {
    OpenAttempt a;
    a.status = status;
    a.reason = std::move(reason);
    return a;
}

// Another process holding the file, or the machine out of memory, says nothing about the file itself.
OpenStatus StatusFor(int rc, bool fileExisted) {
    if (!fileExisted) return OpenStatus::Unavailable;
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
            return OpenStatus::Unavailable;
        default:
            return OpenStatus::Invalid;
    }
}

std::string ErrorText(sqlite3* db, int rc) {
    return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// Runs a one-row query at open time and hands its first column to `use`; returns the SQLite result.
template <typename Use>
int QueryRow(sqlite3* db, const char* sql, Use use) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    StmtHandle stmt(raw);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW) {
        use(raw);
        return SQLITE_OK;
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int QueryInt(sqlite3* db, const char* sql, int& out) {
    out = 0;
    return QueryRow(db, sql, [&](sqlite3_stmt* s) { out = sqlite3_column_int(s, 0); });
}

int QueryText(sqlite3* db, const char* sql, std::string& out) {
    out.clear();
    return QueryRow(db, sql, [&](sqlite3_stmt* s) {
        if (const unsigned char* t = sqlite3_column_text(s, 0)) out = reinterpret_cast<const char*>(t);
    });
}

// True when `prefs` has exactly the columns (key primary key, value).
bool HasPrefsTable(sqlite3* db) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &raw, nullptr) != SQLITE_OK) return false;
    StmtHandle stmt(raw);
    int columns = 0;
    bool keyOk = false;
    bool valueOk = false;
    while (sqlite3_step(raw) == SQLITE_ROW) {
        ++columns;
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
        const std::string_view n = name != nullptr ? name : "";
        const bool primaryKey = sqlite3_column_int(raw, 5) == 1;
        if (n == "key") keyOk = primaryKey;
        if (n == "value") valueOk = !primaryKey;
    }
    return columns == 2 && keyOk && valueOk;
}

// Lays out an empty database, or checks that a used one is a store of this layout.
OpenAttempt CheckLayout(DbHandle db, bool fileExisted) {
    sqlite3* d = db.get();
    int appId = 0;
    int version = 0;
    int objects = 0;
    int rc = QueryInt(d, "PRAGMA application_id", appId);
    if (rc == SQLITE_OK) rc = QueryInt(d, "PRAGMA user_version", version);
    if (rc == SQLITE_OK) rc = QueryInt(d, "SELECT count(*) FROM sqlite_schema", objects);
    if (rc != SQLITE_OK) return Failure(StatusFor(rc, fileExisted), ErrorText(d, rc));

    if (objects == 0 && appId == 0) {
        char* message = nullptr;
        rc = sqlite3_exec(d, CreateSchemaSql().c_str(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            std::string reason = message != nullptr ? message : sqlite3_errstr(rc);
            sqlite3_free(message);
            sqlite3_exec(d, "ROLLBACK", nullptr, nullptr, nullptr);
            return Failure(StatusFor(rc, fileExisted), "cannot create the table: " + reason);
        }
    } else if (appId != kApplicationId) {
        return Failure(OpenStatus::Invalid, "a database of another program");
    } else if (version != kSchemaVersion) {
        return Failure(OpenStatus::Invalid, "unknown layout version " + std::to_string(version));
    } else if (!HasPrefsTable(d)) {
        return Failure(OpenStatus::Invalid, "the prefs table is missing or has the wrong columns");
    }
    OpenAttempt ok;
    ok.db = std::move(db);
    return ok;
}

}  // namespace

OpenAttempt OpenPrefsDatabase(const std::string& path) {
    const bool inMemory = path == kMemoryPath;
    std::error_code ec;
    const bool fileExisted = !inMemory && fs::exists(path, ec);

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK) return Failure(StatusFor(rc, fileExisted), ErrorText(raw, rc));
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    if (sqlite3_db_readonly(raw, "main") == 1) {
        return Failure(StatusFor(SQLITE_READONLY, fileExisted), "the file is read-only");
    }

    // Reading every page now finds a damaged file at start-up instead of at some later read; the store
    // is small, so this costs little.
    std::string check;
    rc = QueryText(raw, "PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return Failure(StatusFor(rc, fileExisted), ErrorText(raw, rc));
    if (check != "ok") {
        std::replace(check.begin(), check.end(), '\n', ' ');  // one log line
        return Failure(OpenStatus::Invalid, "damaged: " + check);
    }

    OpenAttempt attempt = CheckLayout(std::move(db), fileExisted);
    if (attempt.status != OpenStatus::Ok || inMemory) return attempt;

    // WAL appends each commit to the log before the call returns, so a killed process loses nothing;
    // NORMAL skips the fsync per commit (a power cut may drop the last writes but never corrupts).
    std::string mode;
    rc = QueryText(attempt.db.get(), "PRAGMA journal_mode=WAL", mode);
    if (rc == SQLITE_OK) rc = sqlite3_exec(attempt.db.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failure(StatusFor(rc, fileExisted), ErrorText(attempt.db.get(), rc));
    return attempt;
}

std::string MoveAside(const std::string& path, std::string& error) {
    std::error_code ec;
    const std::string stem = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string aside = stem;
    // Two bad files in the same second must not overwrite each other.
    for (int n = 2; fs::exists(aside, ec) || fs::exists(aside + "-wal", ec); ++n) {
        aside = stem + "-" + std::to_string(n);
    }
    fs::rename(path, aside, ec);
    if (ec) {
        error = "cannot rename " + path + " to " + aside + ": " + ec.message();
        return {};
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string from = path + suffix;
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, aside + suffix, ec);
        if (ec) fs::remove(from, ec);
        if (ec) {
            error = "cannot remove " + from + ": " + ec.message();
            return {};
        }
    }
    return aside;
}

}  // namespace engine::prefs_detail
