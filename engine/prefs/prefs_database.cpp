#include "engine/prefs/prefs_database.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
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

// Only what SQLite itself calls damaged or not a database is the file's fault; a lock, a permission
// or a full disk says nothing about the file, which must then be left as it is.
OpenStatus StatusFor(int rc, bool fileExisted) {
    if (!fileExisted) return OpenStatus::Unavailable;
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return OpenStatus::Damaged;
        case SQLITE_READONLY:
            return OpenStatus::ReadOnly;
        default:
            return OpenStatus::Unavailable;
    }
}

// SQLite's own words, and the system's where a system call failed ("Permission denied").
std::string ErrorText(sqlite3* db, int rc) {
    std::string text = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (db != nullptr) {
        if (const int err = sqlite3_system_errno(db); err != 0) text += std::string(": ") + std::strerror(err);
    }
    return text;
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

// A later layout may add columns; reading needs only these two.
bool HasKeyValueColumns(sqlite3* db) {
    int found = 0;
    return QueryInt(db, "SELECT count(*) FROM pragma_table_info('prefs') WHERE name IN ('key', 'value')", found) ==
               SQLITE_OK &&
           found == 2;
}

// Every page, so a damaged file is found now rather than at some later read; the store is small.
OpenAttempt QuickCheck(DbHandle db, bool fileExisted) {
    std::string check;
    const int rc = QueryText(db.get(), "PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return Failure(StatusFor(rc, fileExisted), ErrorText(db.get(), rc));
    if (check != "ok") {
        std::replace(check.begin(), check.end(), '\n', ' ');  // one log line
        return Failure(OpenStatus::Damaged, "damaged: " + check);
    }
    OpenAttempt ok;
    ok.db = std::move(db);
    return ok;
}

// Lays out an empty database (unless `readOnly`), or checks that a used one is a store of this layout
// (or, when `readOnly`, of a later one whose prefs table still has its two columns).
OpenAttempt CheckLayout(DbHandle db, bool fileExisted, bool readOnly = false) {
    sqlite3* d = db.get();
    int appId = 0;
    int version = 0;
    int objects = 0;
    int rc = QueryInt(d, "PRAGMA application_id", appId);
    if (rc == SQLITE_OK) rc = QueryInt(d, "PRAGMA user_version", version);
    if (rc == SQLITE_OK) rc = QueryInt(d, "SELECT count(*) FROM sqlite_schema", objects);
    if (rc != SQLITE_OK) return Failure(StatusFor(rc, fileExisted), ErrorText(d, rc));

    if (objects == 0 && appId == 0 && readOnly) {
        OpenAttempt empty;
        empty.db = std::move(db);
        empty.empty = true;
        return empty;
    } else if (objects == 0 && appId == 0) {
        char* message = nullptr;
        rc = sqlite3_exec(d, CreateSchemaSql().c_str(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            std::string reason = message != nullptr ? message : sqlite3_errstr(rc);
            sqlite3_free(message);
            sqlite3_exec(d, "ROLLBACK", nullptr, nullptr, nullptr);
            return Failure(StatusFor(rc, fileExisted), "cannot create the table: " + reason);
        }
    } else if (appId != kApplicationId) {
        return Failure(OpenStatus::Unavailable, "a database of another program");
    } else if (version > kSchemaVersion && !readOnly) {
        return Failure(OpenStatus::Newer, "written by a newer version of the game (layout version " +
                                              std::to_string(version) + ", this one reads " +
                                              std::to_string(kSchemaVersion) + ")");
    } else if (version < kSchemaVersion) {
        return Failure(OpenStatus::Unavailable, "unknown layout version " + std::to_string(version));
    } else if (version == kSchemaVersion ? !HasPrefsTable(d) : !HasKeyValueColumns(d)) {
        return Failure(OpenStatus::Unavailable, "the prefs table is missing or has the wrong columns");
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
    OpenAttempt checked = QuickCheck(std::move(db), fileExisted);
    if (checked.status != OpenStatus::Ok) return checked;

    OpenAttempt attempt = CheckLayout(std::move(checked.db), fileExisted);
    if (attempt.status != OpenStatus::Ok || inMemory) return attempt;

    // WAL appends each commit to the log before the call returns, so a killed process loses nothing;
    // NORMAL skips the fsync per commit (a power cut may drop the last writes but never corrupts).
    std::string mode;
    rc = QueryText(attempt.db.get(), "PRAGMA journal_mode=WAL", mode);
    if (rc == SQLITE_OK) rc = sqlite3_exec(attempt.db.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failure(StatusFor(rc, fileExisted), ErrorText(attempt.db.get(), rc));
    return attempt;
}

void StartLog(const std::string& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK) return;
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // Rewriting the layout version changes nothing else; should it fail, the first setting pays instead.
    sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(raw, ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str(), nullptr, nullptr, nullptr);
}

OpenAttempt OpenPrefsReadOnly(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return Failure(OpenStatus::Unavailable, "no such file");
    // Without a log beside it the file holds every commit, and `immutable` then reads it without the
    // shared-memory file a WAL store would otherwise create next to it.
    const bool hasLog = fs::exists(path + "-wal", ec);
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '?' || c == '#' || c == '%') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
            uri += buf;
        } else {
            uri += c;
        }
    }
    uri += hasLog ? "?mode=ro" : "?mode=ro&immutable=1";
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    DbHandle db(raw);
    if (rc != SQLITE_OK) return Failure(StatusFor(rc, true), ErrorText(raw, rc));
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    OpenAttempt checked = QuickCheck(std::move(db), true);
    if (checked.status != OpenStatus::Ok) return checked;
    return CheckLayout(std::move(checked.db), true, true);
}

OpenAttempt CopyPrefsToMemory(const std::string& path) {
    OpenAttempt source = OpenPrefsReadOnly(path);
    if (source.status != OpenStatus::Ok) return source;
    if (source.empty) return OpenPrefsDatabase(kMemoryPath);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(kMemoryPath, &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbHandle copy(raw);
    if (rc != SQLITE_OK) return Failure(OpenStatus::Unavailable, ErrorText(raw, rc));
    sqlite3_backup* backup = sqlite3_backup_init(raw, "main", source.db.get(), "main");
    if (backup == nullptr) return Failure(OpenStatus::Unavailable, ErrorText(raw, SQLITE_ERROR));
    rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) return Failure(StatusFor(rc, true), ErrorText(source.db.get(), rc));
    OpenAttempt ok;
    ok.db = std::move(copy);
    return ok;
}

std::string ReadBlocker(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    char byte;
    const bool readable = ::read(fd, &byte, 1) >= 0;  // a folder opens, then fails here
    const int err = errno;
    ::close(fd);
    return readable ? std::string() : std::strerror(err);
}

std::string WriteBlocker(const std::string& dir, const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    // The store's log and lock files go beside it.
    if (::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return std::string(std::strerror(errno)) + " (the folder " + dir + ")";
    }
    return {};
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
