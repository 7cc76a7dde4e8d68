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
    Damaged,      ///< SQLite finds the file damaged or no database at all: move it aside and start again
    Newer,        ///< a store of a later layout version: keep it, read it without writing
    ReadOnly,     ///< a sound store that cannot be written: read it, keep changes in memory
    Unavailable,  ///< no usable store here right now (unreadable, locked, foreign): leave the file be
};

struct OpenAttempt {
    DbHandle db;  ///< set when status is Ok
    OpenStatus status = OpenStatus::Ok;
    std::string reason;  ///< why it failed, for the log
    bool empty = false;  ///< read-only opens: an empty database, with no store laid out in it yet
};

/// Opens `path` (or kMemoryPath), creating it when absent, checks every page and the layout, creates the
/// table in an empty database and switches a file to WAL with synchronous=NORMAL.
OpenAttempt OpenPrefsDatabase(const std::string& path);

/// Starts the log of the WAL store at `path` through a connection of its own: a first commit, which
/// writes the log's header and syncs it and the folder to disk (tens of milliseconds on a busy disk).
/// Changes no value. For a thread other than the store's; nothing happens when it cannot.
void StartLog(const std::string& path);

/// Opens the existing store at `path` without creating, changing or writing anything, and checks every
/// page and the layout; a later layout version is accepted. For a look at the store.
OpenAttempt OpenPrefsReadOnly(const std::string& path);

/// As OpenPrefsReadOnly, then copies the store into a private in-memory database, which is returned:
/// the store's values, free to change for the run, with the file left as it is.
OpenAttempt CopyPrefsToMemory(const std::string& path);

/// Why the file at `path` cannot be read, in the system's words ("Permission denied", "Is a
/// directory"); empty when it can.
std::string ReadBlocker(const std::string& path);
/// Why the store at `path` (which exists) or its folder `dir` cannot be written, in the system's
/// words; empty when both can.
std::string WriteBlocker(const std::string& dir, const std::string& path);

/// Moves `path` and its -wal, -shm and -journal companions to `<path>.corrupt-<unix time>[-<n>]`.
/// Returns the new name of the main file, or an empty string with `error` set. A companion that cannot
/// be moved is deleted, because a stale WAL would be replayed into the fresh store.
std::string MoveAside(const std::string& path, std::string& error);

}  // namespace engine::prefs_detail
