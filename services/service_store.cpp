/*
 * Keeps launches, service events and cached remote values behind one SQLite connection. The
 * constructor runs its SQL directly: it makes the tables, adds a launch row and loads the cached
 * values. After that, Append and SaveRemoteValues gather what they need on the calling thread and
 * queue a lambda on the dispatcher, which runs the SQL in submission order. Those lambdas hold the
 * raw connection, so the destructor drains the dispatcher before closing it. Print stands apart
 * and opens its own read-only connection.
 */
#include "services/service_store.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "services/service_dispatcher.h"

namespace services {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS launches (id INTEGER PRIMARY KEY AUTOINCREMENT, unix_time INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, launch INTEGER NOT NULL,"
    " seconds REAL NOT NULL, unix_time INTEGER NOT NULL, kind TEXT NOT NULL, name TEXT NOT NULL,"
    " params TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS remote_values (key TEXT PRIMARY KEY, value TEXT NOT NULL);";

// A prepared statement that finalizes itself. When the prepare fails, s stays null, the bool test
// is false and finalizing does nothing. It must go out of scope before its connection closes,
// because sqlite3_close refuses while statements are open.
struct Stmt {
    sqlite3_stmt* s = nullptr;
    Stmt(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Stmt() { sqlite3_finalize(s); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    explicit operator bool() const { return s != nullptr; }
};

// Parameters count from 1, while Column counts from 0. SQLITE_TRANSIENT makes SQLite copy the
// text, so the string may die before the step.
void BindText(sqlite3_stmt* s, int index, const std::string& text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string Column(sqlite3_stmt* s, int index) {
    const unsigned char* text = sqlite3_column_text(s, index);
    return text ? reinterpret_cast<const char*>(text) : "";
}

nlohmann::json ToJson(const RemoteValue& v) {
    return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}

// Every JSON number comes back as a double, so 3 loads as 3.0. Null, arrays, objects and a failed
// parse return false and leave out untouched.
bool FromJson(const nlohmann::json& j, RemoteValue& out) {
    if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number()) out = j.get<double>();
    else if (j.is_string()) out = j.get<std::string>();
    else return false;
    return true;
}

sqlite3* OpenFile(const std::string& path, int flags) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    return db;
}

}  // namespace

ServiceStore::ServiceStore(const std::string& dataDir, ServiceDispatcher& dispatcher) : dispatcher_(dispatcher) {
    std::string path = ":memory:";
    if (!dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
        path = (std::filesystem::path(dataDir) / kFileName).string();
    }
    db_ = OpenFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // SQLite opens lazily, so a file that is no database usually shows itself here, at the first
    // SQL, not at the open.
    if (db_ && sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        // A damaged file is moved aside, so this launch and the next ones keep their events again.
        const std::string reason = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        const std::string aside = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        // A leftover journal beside the fresh file could be taken for its own.
        for (const char* companion : {"-wal", "-shm", "-journal"}) std::filesystem::remove(path + companion, ec);
        engine::Log::Error(path + ": not a usable service store (" + reason + "); moved to " + aside);
        db_ = OpenFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (db_ && sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = OpenFile(":memory:", SQLITE_OPEN_READWRITE);
            if (db_) sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
        }
    }
    if (!db_) return;
    // Analytics rows may lose the last moments to a power cut, but no write waits for the disk to sync.
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=NORMAL");
    {
        Stmt add(db_, "INSERT INTO launches (unix_time) VALUES (?)");
        if (add) {
            sqlite3_bind_int64(add.s, 1, static_cast<int64_t>(std::time(nullptr)));
            sqlite3_step(add.s);
            // AUTOINCREMENT never reuses an id, so the row id serves as the launch number: after
            // launches 1 and 2 this one gets 3.
            launch_ = sqlite3_last_insert_rowid(db_);
        }
    }
    Stmt read(db_, "SELECT key, value FROM remote_values");
    while (read && sqlite3_step(read.s) == SQLITE_ROW) {
        RemoteValue v;
        // With exceptions off, bad text parses to a discarded value, which FromJson rejects, so
        // that row is skipped.
        const nlohmann::json j = nlohmann::json::parse(Column(read.s, 1), nullptr, false);
        if (FromJson(j, v)) cached_[Column(read.s, 0)] = std::move(v);
    }
}

ServiceStore::~ServiceStore() {
    dispatcher_.Drain();  // the last writes land before the file closes
    sqlite3_close(db_);
}

void ServiceStore::Exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

void ServiceStore::Append(StoredEvent event) {
    if (!db_) return;
    // Both times are taken here, not in the lambda, so a busy worker doesn't shift them.
    const double seconds = ServiceDispatcher::Now();
    const int64_t unixTime = static_cast<int64_t>(std::time(nullptr));
    dispatcher_.RunOnWorker([db = db_, launch = launch_, seconds, unixTime, e = std::move(event)] {
        Stmt add(db, "INSERT INTO events (launch, seconds, unix_time, kind, name, params) VALUES (?,?,?,?,?,?)");
        if (!add) return;
        sqlite3_bind_int64(add.s, 1, launch);
        sqlite3_bind_double(add.s, 2, seconds);
        sqlite3_bind_int64(add.s, 3, unixTime);
        BindText(add.s, 4, e.kind);
        BindText(add.s, 5, e.name);
        BindText(add.s, 6, e.params);
        sqlite3_step(add.s);
    });
}

void ServiceStore::SaveRemoteValues(const std::map<std::string, RemoteValue>& values) {
    cached_ = values;
    if (!db_) return;
    std::map<std::string, std::string> rows;
    // Stored as JSON text so the type survives a reload: the text 5 is saved with quotes, the
    // number as 5.0 without.
    for (const auto& [key, v] : values) rows[key] = ToJson(v).dump();
    dispatcher_.RunOnWorker([db = db_, rows = std::move(rows)] {
        // One transaction, so a stop before COMMIT leaves the old set in place rather than an
        // emptied table.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "DELETE FROM remote_values", nullptr, nullptr, nullptr);
        Stmt add(db, "INSERT INTO remote_values (key, value) VALUES (?, ?)");
        for (const auto& [key, value] : rows) {
            if (!add) break;
            BindText(add.s, 1, key);
            BindText(add.s, 2, value);
            sqlite3_step(add.s);
            // A stepped statement must be reset before it can be bound again.
            sqlite3_reset(add.s);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    });
}

bool ServiceStore::Print(const std::string& dataDir, std::FILE* out) {
    const std::string path = (std::filesystem::path(dataDir) / kFileName).string();
    sqlite3* db = std::filesystem::exists(path) ? OpenFile(path, SQLITE_OPEN_READONLY) : nullptr;
    if (!db) {
        std::fprintf(stderr, "%s: no event store\n", path.c_str());
        return false;
    }
    bool ok = true;
    {
        Stmt rows(db, "SELECT launch, seconds, kind, name, params FROM events ORDER BY id");
        if (!rows) {
            std::fprintf(stderr, "%s: not a readable event store: %s\n", path.c_str(), sqlite3_errmsg(db));
            ok = false;
        }
        while (rows && sqlite3_step(rows.s) == SQLITE_ROW) {
            // Launch 2 at 1.5 seconds prints as 2 1.500, then kind, name and params.
            std::fprintf(out, "%lld %.3f %s %s %s\n", static_cast<long long>(sqlite3_column_int64(rows.s, 0)),
                         sqlite3_column_double(rows.s, 1), Column(rows.s, 2).c_str(), Column(rows.s, 3).c_str(),
                         Column(rows.s, 4).c_str());
        }
    }
    sqlite3_close(db);
    return ok;
}

}  // namespace services
