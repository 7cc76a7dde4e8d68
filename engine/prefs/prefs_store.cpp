/*
 * Serves typed settings from an SQLite table through five statements that are prepared once and
 * reused. Reads by key go through Stored, which answers from the cache or queries the row and
 * keeps the result; the getters then convert it or fall back to the caller's default. Writes first
 * drop what is cached, then step their statement through Commit, which waits for the background
 * thread that starts the log. A Batch puts several writes into one transaction, and clears the
 * cache if that transaction cannot be committed.
 */
#include "engine/prefs/prefs_store.h"

#include <sqlite3.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/frame_phases.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs_database.h"

namespace engine {
namespace {

using prefs_detail::StmtUse;
using prefs_detail::StoredValue;

constexpr const char* kGetSql = "SELECT value FROM prefs WHERE key=?1";
constexpr const char* kSetSql =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=excluded.value";
constexpr const char* kDeleteSql = "DELETE FROM prefs WHERE key=?1";
constexpr const char* kDeleteAllSql = "DELETE FROM prefs";
constexpr const char* kAllSql = "SELECT key, value FROM prefs ORDER BY key";

// An empty view may have no data pointer, and SQLite binds a null pointer as NULL rather than "".
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // SQLITE_STATIC means SQLite keeps the pointer and copies nothing, so the text must live until
    // the statement has been stepped. Each caller here binds and steps within one call.
    sqlite3_bind_text64(stmt, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // The length is asked for after the text, so it counts the UTF-8 bytes just fetched. Using it
    // keeps text with a zero byte inside whole.
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : "";
}

std::string FormatFloat(double value) {
    char buf[32];
    // Gives the shortest digits that read back as the same double: 0.1 becomes "0.1" and 2.0
    // becomes "2". The longest results take 24 characters, so the buffer suffices and the error
    // code is not looked at.
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    return std::string(buf, end);
}

// SQLite stores a NaN as NULL, and nothing else writes NULL, so NULL reads back as NaN.
double ColumnFloat(sqlite3_stmt* stmt, int column) {
    return sqlite3_column_type(stmt, column) == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                            : sqlite3_column_double(stmt, column);
}

std::string ValueText(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(stmt, column));
        case SQLITE_FLOAT:
        case SQLITE_NULL: return FormatFloat(ColumnFloat(stmt, column));
        default: return ColumnText(stmt, column);
    }
}

// Truncates toward zero; NaN and values past the int64 range have no sensible integer.
int64_t FloatToInt(double value, int64_t def) {
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    // Comparisons with NaN are false, so the negated test sends NaN to `def`. The lower bound is
    // included because -2^63 fits an int64_t, the upper is not because 2^63 does not: -2.9 gives
    // -2, while 1e19 gives `def`. Casting an out-of-range value would be undefined behaviour.
    if (!(value >= -kLimit && value < kLimit)) return def;
    return static_cast<int64_t>(value);
}

void TraceSet(std::string_view key, const std::string& value) {
    std::string line = "prefs set ";
    line.append(key).append("=").append(value);
    Log::Trace(TraceChannel::Prefs, line);
}

}  // namespace

PrefsStore::PrefsStore(prefs_detail::DbHandle db, std::string path) : db_(std::move(db)), path_(std::move(path)) {}

// Destroying a std::thread that is still joinable ends the program, so the join has to come before
// the members go.
PrefsStore::~PrefsStore() { WaitForLogStart(); }

void PrefsStore::WaitForLogStart() {
    // After the first join the thread is no longer joinable, so later calls return at once and
    // each write can afford to ask.
    if (logStart_.joinable()) logStart_.join();
}

std::unique_ptr<PrefsStore> PrefsStore::Started(std::unique_ptr<PrefsStore> store) {
    if (!store) return store;
    // A read opens the log on this connection and holds it, so the other one's closing, which would
    // otherwise be the last, does not fold the log back into the file.
    sqlite3_exec(store->db_.get(), "SELECT 1 FROM prefs LIMIT 1", nullptr, nullptr, nullptr);
    // The thread gets its own copy of the path and opens its own connection. It never touches the
    // store object, which may therefore be handed on while it runs.
    store->logStart_ = std::thread(prefs_detail::StartLog, store->path_);
    return store;
}

// Takes over the connection and prepares every statement up front, which needs the prefs table to
// exist. On failure it returns null with `reason` set and the half-built store is destroyed; on
// success `reason` is left unchanged.
std::unique_ptr<PrefsStore> PrefsStore::Wrap(prefs_detail::DbHandle db, std::string path, std::string& reason) {
    std::unique_ptr<PrefsStore> store(new PrefsStore(std::move(db), std::move(path)));
    const std::pair<prefs_detail::StmtHandle*, const char*> statements[] = {
        {&store->get_, kGetSql},
        {&store->set_, kSetSql},
        {&store->delete_, kDeleteSql},
        {&store->deleteAll_, kDeleteAllSql},
        {&store->all_, kAllSql},
    };
    for (const auto& [handle, sql] : statements) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(store->db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
            reason = sqlite3_errmsg(store->db_.get());
            return nullptr;
        }
        handle->reset(raw);
    }
    return store;
}

// Also true for the copy of a file that cannot be written, since OpenCopy passes this same path.
bool PrefsStore::IsInMemory() const { return path_ == prefs_detail::kMemoryPath; }

// The result refers to a cache entry or to a shared static value, so use it before anything writes
// the key or clears the cache.
const StoredValue& PrefsStore::Stored(std::string_view key) const {
    if (const StoredValue* kept = cache_.Find(key)) return *kept;
    sqlite3_stmt* get = get_.get();
    StmtUse use(get);
    BindText(get, 1, key);
    const int rc = sqlite3_step(get);
    StoredValue value;
    if (rc == SQLITE_ROW) {
        switch (sqlite3_column_type(get, 0)) {
            case SQLITE_INTEGER:
                value.kind = StoredValue::Kind::Int;
                value.integer = sqlite3_column_int64(get, 0);
                break;
            case SQLITE_FLOAT:
            // A stored NULL counts as a float, so GetFloat returns NaN for it and GetInt its
            // default.
            case SQLITE_NULL:
                value.kind = StoredValue::Kind::Float;
                value.real = ColumnFloat(get, 0);
                break;
            case SQLITE_TEXT:
                value.kind = StoredValue::Kind::Text;
                value.text = ColumnText(get, 0);
                break;
            // Blobs end up here: HasKey says the key exists, but each typed getter returns its
            // default.
            default: value.kind = StoredValue::Kind::Other;
        }
    } else if (rc != SQLITE_DONE) {
        Log::Error("prefs: cannot read " + std::string(key) + ": " + sqlite3_errmsg(db_.get()));
        static const StoredValue kUnread;  // not kept, so the next read asks again
        return kUnread;
    }
    // A key without a row arrives here as Absent and is cached too, so asking repeatedly for an
    // unset key costs one query.
    return cache_.Put(key, std::move(value));
}

// A read that failed also looks absent, so false does not prove that the key has no row.
bool PrefsStore::HasKey(std::string_view key) const { return Stored(key).kind != StoredValue::Kind::Absent; }

int64_t PrefsStore::GetInt(std::string_view key, int64_t def) const {
    const StoredValue& v = Stored(key);
    switch (v.kind) {
        case StoredValue::Kind::Int: return v.integer;
        case StoredValue::Kind::Float: return FloatToInt(v.real, def);
        // Text is not parsed: a stored "12" gives `def`.
        default: return def;
    }
}

double PrefsStore::GetFloat(std::string_view key, double def) const {
    const StoredValue& v = Stored(key);
    switch (v.kind) {
        // Integers beyond 2^53 in size may be rounded, as a double cannot hold each of them.
        case StoredValue::Kind::Int: return static_cast<double>(v.integer);
        case StoredValue::Kind::Float: return v.real;
        default: return def;
    }
}

std::string PrefsStore::GetString(std::string_view key, std::string_view def) const {
    const StoredValue& v = Stored(key);
    // Numbers are not turned into text: after SetInt(key, 5), GetString(key, "x") returns "x". The
    // result is a copy, so later writes do not affect it.
    return v.kind == StoredValue::Kind::Text ? v.text : std::string(def);
}

// Expects `stmt` with its values already bound. Outside a transaction the step commits by itself;
// inside a Batch it only adds to the open one. `what` and `key` serve the error line alone, which
// is why DeleteAll can pass "every key".
bool PrefsStore::Commit(sqlite3_stmt* stmt, std::string_view what, std::string_view key) {
    ENGINE_PHASE("prefs");
    // A write would otherwise contend with the log's start for the file's lock and could time out.
    WaitForLogStart();
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) return true;
    Log::Error("prefs: cannot " + std::string(what) + " " + std::string(key) + " in " + path_ + ": " +
               sqlite3_errmsg(db_.get()));
    return false;
}

PrefsStore::Batch::Batch(PrefsStore& store) : store_(store) {
    sqlite3* db = store_.db_.get();
    if (!db || !sqlite3_get_autocommit(db)) return;  // inside another batch: that one commits
    store_.WaitForLogStart();
    // IMMEDIATE takes the write lock now, so another writer is met here, before the first write,
    // rather than halfway through the batch.
    began_ = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Without the transaction each write still commits by itself.
    if (!began_) Log::Warning("prefs: cannot begin a batch of writes in " + store_.path_ + ": " + sqlite3_errmsg(db));
}

PrefsStore::Batch::~Batch() {
    if (!began_) return;
    ENGINE_PHASE("prefs");
    sqlite3* db = store_.db_.get();
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return;
    Log::Error("prefs: cannot commit a batch of writes in " + store_.path_ + ": " + sqlite3_errmsg(db));
    // A failed COMMIT can leave the transaction open. Without the rollback, later batches would
    // take themselves for nested ones and never commit, and single writes would pile up in the
    // same transaction.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    store_.cache_.Clear();  // what the batch set is gone; reads go back to the file
}

// Inside a Batch, true means only that the statement ran; the value is still lost if the batch
// cannot commit.
bool PrefsStore::SetInt(std::string_view key, int64_t value) {
    cache_.Forget(key);
    StmtUse use(set_.get());
    BindText(use.get(), 1, key);
    sqlite3_bind_int64(use.get(), 2, value);
    if (!Commit(use.get(), "set", key)) return false;
    // Checked first so that the text is built only when the channel is traced.
    if (Log::IsTracing(TraceChannel::Prefs)) TraceSet(key, std::to_string(value));
    return true;
}

bool PrefsStore::SetFloat(std::string_view key, double value) {
    cache_.Forget(key);
    StmtUse use(set_.get());
    BindText(use.get(), 1, key);
    sqlite3_bind_double(use.get(), 2, value);
    if (!Commit(use.get(), "set", key)) return false;
    if (Log::IsTracing(TraceChannel::Prefs)) TraceSet(key, FormatFloat(value));
    return true;
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    cache_.Forget(key);
    StmtUse use(set_.get());
    BindText(use.get(), 1, key);
    BindText(use.get(), 2, value);
    if (!Commit(use.get(), "set", key)) return false;
    if (Log::IsTracing(TraceChannel::Prefs)) TraceSet(key, std::string(value));
    return true;
}

bool PrefsStore::DeleteKey(std::string_view key) {
    cache_.Forget(key);
    StmtUse use(delete_.get());
    BindText(use.get(), 1, key);
    // Deleting a key that has no row also succeeds and is traced.
    if (!Commit(use.get(), "delete", key)) return false;
    if (Log::IsTracing(TraceChannel::Prefs)) Log::Trace(TraceChannel::Prefs, "prefs delete " + std::string(key));
    return true;
}

bool PrefsStore::DeleteAll() {
    cache_.Clear();
    StmtUse use(deleteAll_.get());
    if (!Commit(use.get(), "delete", "every key")) return false;
    Log::Trace(TraceChannel::Prefs, "prefs delete all");
    return true;
}

// Reads the table directly, without using or filling the cache. Keys compare byte by byte, so
// "Zoo" comes before "apple". Values lose their kind: the integer 5 and the text "5" look the same
// here.
std::vector<std::pair<std::string, std::string>> PrefsStore::AllSorted() const {
    std::vector<std::pair<std::string, std::string>> out;
    StmtUse use(all_.get());
    int rc;
    while ((rc = sqlite3_step(use.get())) == SQLITE_ROW) {
        out.emplace_back(ColumnText(use.get(), 0), ValueText(use.get(), 1));
    }
    // After an error the rows read so far are still returned, so the list may be incomplete and
    // only the log tells.
    if (rc != SQLITE_DONE) Log::Error("prefs: cannot list " + path_ + ": " + sqlite3_errmsg(db_.get()));
    return out;
}

}  // namespace engine
