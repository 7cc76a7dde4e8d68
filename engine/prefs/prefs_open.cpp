// Opening the preference store in its data folder, and what happens to a file that cannot be used as
// it is: a player's progress is never moved away unless SQLite finds the file itself broken.
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/prefs_database.h"
#include "engine/prefs/prefs_store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using prefs_detail::OpenStatus;

constexpr const char* kInMemoryOnly = "settings are kept in memory only for this run";

}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& dataDir) {
    std::error_code ec;
    // A folder that already exists is no error here, so only a real failure to create it ends in
    // memory.
    fs::create_directories(dataDir, ec);
    if (ec) {
        Log::Error("prefs: cannot create the data folder " + dataDir + " (" + ec.message() + "); " + kInMemoryOnly);
        return OpenInMemory();
    }
    const std::string path = (fs::path(dataDir) / kFileName).string();
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // existing. ReadBlocker then reports it and the link is left alone; otherwise SQLite would be
    // asked to create a file through it.
    const bool exists = fs::exists(fs::symlink_status(path, ec));
    if (exists) {
        if (const std::string why = prefs_detail::ReadBlocker(path); !why.empty()) {
            Log::Error("prefs: cannot read " + path + " (" + why + "); left it as it is, " + kInMemoryOnly);
            return OpenInMemory();
        }
        // The file can be read at this point, so the player's settings are still worth loading: a
        // copy in memory serves them where the plain in-memory fallback would start empty.
        if (const std::string why = prefs_detail::WriteBlocker(dataDir, path); !why.empty()) {
            return OpenCopy(path, "cannot be written (" + why + ")");
        }
    }

    prefs_detail::OpenAttempt attempt = prefs_detail::OpenPrefsDatabase(path);
    // Copied out because Wrap replaces it when a statement cannot be prepared. An attempt that is
    // Ok but fails in Wrap then reaches the last log line with Wrap's reason.
    std::string reason = attempt.reason;
    switch (attempt.status) {
        case OpenStatus::Ok:
            if (auto store = Wrap(std::move(attempt.db), path, reason)) return Started(std::move(store));
            break;
        case OpenStatus::Newer:
            return OpenCopy(path, "was " + attempt.reason + "; it is read, not changed");
        case OpenStatus::ReadOnly:
            return OpenCopy(path, "cannot be written (" + attempt.reason + ")");
        case OpenStatus::Damaged: {
            std::string error;
            // A failed attempt carries no database handle, so this code holds no connection to the
            // file while it is renamed. An empty result can also mean that the main file was moved
            // but a companion could not be removed; no fresh store is opened then, since SQLite
            // could replay the old log into it.
            const std::string aside = prefs_detail::MoveAside(path, error);
            if (aside.empty()) {
                Log::Error("prefs: " + path + " is damaged (" + reason + ") and " + error + "; " + kInMemoryOnly);
                return OpenInMemory();
            }
            Log::Error("prefs: " + path + " is damaged (" + reason + "); moved it to " + aside +
                       " and started a fresh one");
            // Tried once only. If the fresh file fails too, whatever its status, control leaves
            // the switch and the run continues in memory.
            prefs_detail::OpenAttempt fresh = prefs_detail::OpenPrefsDatabase(path);
            reason = fresh.reason;
            if (fresh.status == OpenStatus::Ok) {
                if (auto store = Wrap(std::move(fresh.db), path, reason)) return Started(std::move(store));
            }
            break;
        }
        case OpenStatus::Unavailable:
            // `exists` was taken before the open, so it tells a file that was already there from
            // one that could not be created. Only the first is reported as left as it is.
            if (exists) {
                Log::Error("prefs: cannot use " + path + " (" + reason + "); left it as it is, " + kInMemoryOnly);
                return OpenInMemory();
            }
            break;
    }
    Log::Error("prefs: cannot open " + path + " (" + reason + "); " + kInMemoryOnly);
    return OpenInMemory();
}

// `why` continues a sentence that starts with the path, as in "prefs: <path> cannot be written
// (Permission denied)". The copy is wrapped under kMemoryPath, so IsInMemory() is true for it, and
// it skips Started because it has no log to start.
std::unique_ptr<PrefsStore> PrefsStore::OpenCopy(const std::string& path, const std::string& why) {
    prefs_detail::OpenAttempt copy = prefs_detail::CopyPrefsToMemory(path);
    std::string reason = copy.reason;
    if (copy.status == OpenStatus::Ok) {
        if (auto store = Wrap(std::move(copy.db), prefs_detail::kMemoryPath, reason)) {
            Log::Warning("prefs: " + path + " " + why + "; its settings are used in memory for this run and "
                         "changes are not saved");
            return store;
        }
    }
    Log::Error("prefs: " + path + " " + why + " and cannot be read (" + reason + "); left it as it is, " +
               kInMemoryOnly);
    return OpenInMemory();
}

// Null is returned only with `error` set; a missing store is not an error and gives an empty one.
// Started is not used here, because its second connection commits to the file.
std::unique_ptr<PrefsStore> PrefsStore::OpenForReading(const std::string& dataDir, std::string& error) {
    const std::string path = (fs::path(dataDir) / kFileName).string();
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return OpenInMemory();  // nothing stored yet
    std::string reason = prefs_detail::ReadBlocker(path);
    if (reason.empty()) {
        prefs_detail::OpenAttempt attempt = prefs_detail::OpenPrefsReadOnly(path);
        reason = attempt.reason;
        // An empty database has no prefs table, so Wrap could not prepare its statements. It is
        // treated like a missing file.
        if (attempt.status == OpenStatus::Ok && attempt.empty) return OpenInMemory();
        if (attempt.status == OpenStatus::Ok) {
            if (auto store = Wrap(std::move(attempt.db), path, reason)) return store;
        }
    }
    error = "prefs: cannot read " + path + " (" + reason + ")";
    return nullptr;
}

// The last resort of the other ways to open a store. It never returns null, so callers need no
// check.
std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
    prefs_detail::OpenAttempt attempt = prefs_detail::OpenPrefsDatabase(prefs_detail::kMemoryPath);
    std::string reason = attempt.reason;
    if (attempt.status == OpenStatus::Ok) {
        if (auto store = Wrap(std::move(attempt.db), prefs_detail::kMemoryPath, reason)) return store;
    }
    // Only an out-of-memory machine gets here; nothing can run.
    Log::Error("prefs: cannot create an in-memory store (" + reason + ")");
    std::abort();
}

}  // namespace engine
