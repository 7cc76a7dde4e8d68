// Opening the preference database: checks that a file is a sound store and lays out an empty one.
#pragma once

#include <string>

#include <sqlite3.h>

#include "engine/prefs/sqlite_handles.h"

namespace engine::prefs_detail {

/// The name SQLite gives a private in-memory database.
inline constexpr const char* kMemoryPath = ":memory:";
/// Marks the file as ours, so another program's database in the same place is never taken for a store.
inline constexpr int kApplicationId = 0x48484C44;
/// The layout of the prefs table; a file of another version is not read.
inline constexpr int kSchemaVersion = 1;

enum class OpenStatus {
    Ok,
    Invalid,      ///< the file exists but is damaged, foreign or unreadable: move it aside and start again
    Unavailable,  ///< no store here right now (locked by another process, folder unwritable): leave the file be
};

struct OpenAttempt {
    DbHandle db;  ///< set when status is Ok
    OpenStatus status = OpenStatus::Ok;
    std::string reason;  ///< why it failed, for the log
};

/// Opens `path` (or kMemoryPath), creating it when absent, checks every page and the layout, creates the
/// table in an empty database and switches a file to WAL with synchronous=NORMAL.
OpenAttempt OpenPrefsDatabase(const std::string& path);

/// Moves `path` and its -wal, -shm and -journal companions to `<path>.corrupt-<unix time>[-<n>]`.
/// Returns the new name of the main file, or an empty string with `error` set. A companion that cannot
/// be moved is deleted, because a stale WAL would be replayed into the fresh store.
std::string MoveAside(const std::string& path, std::string& error);

}  // namespace engine::prefs_detail
