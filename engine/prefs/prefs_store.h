// The preference store: small integers, floats and texts kept by key in one SQLite file, so the game's
// progress and settings outlive the process.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/prefs/prefs_read_cache.h"
#include "engine/prefs/sqlite_handles.h"

namespace engine {

/// Main thread only. Reads are answered from memory after a key's first read; every setter writes
/// through to the file. Every setter commits before it returns, so a value that was set survives the process
/// being killed right afterwards. Keys are any byte strings, compared byte for byte.
class PrefsStore {
public:
    /// The database file's name inside the data folder.
    static constexpr const char* kFileName = "prefs.sqlite";

    /// Opens `<dataDir>/prefs.sqlite`, creating the folder and the file as needed. Never returns null.
    /// Only a file SQLite finds damaged or not a database is renamed to `prefs.sqlite.corrupt-<unix
    /// time>` and replaced by a fresh store (an error). A store that cannot be written, or one of a
    /// later layout version, is read into memory and used for the run without being changed (a
    /// warning). Any other store that cannot be used (unreadable, locked, another program's) is left as
    /// it is and the run keeps its settings in memory (an error). Reasons are the system's or SQLite's.
    static std::unique_ptr<PrefsStore> Open(const std::string& dataDir);
    /// The store in `dataDir` for a look: creates, renames and writes nothing. An empty store when there
    /// is none; null, with `error` set, when the file is there but cannot be read as a store.
    static std::unique_ptr<PrefsStore> OpenForReading(const std::string& dataDir, std::string& error);
    /// A store that keeps nothing after it is destroyed. Never returns null.
    static std::unique_ptr<PrefsStore> OpenInMemory();

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// True when `key` holds a value of any kind.
    bool HasKey(std::string_view key) const;
    /// The integer under `key`; a float is truncated toward zero (`def` when out of range); a text or an
    /// absent key gives `def`.
    int64_t GetInt(std::string_view key, int64_t def = 0) const;
    /// The float under `key`; an integer is converted; a text or an absent key gives `def`.
    double GetFloat(std::string_view key, double def = 0.0) const;
    /// The text under `key`; a number or an absent key gives `def`.
    std::string GetString(std::string_view key, std::string_view def = {}) const;

    /// Each setter replaces whatever `key` held, of any kind. False (with an error logged) when the
    /// write failed.
    bool SetInt(std::string_view key, int64_t value);
    bool SetFloat(std::string_view key, double value);
    bool SetString(std::string_view key, std::string_view value);

    /// While one lives, the store's writes go to the file as one transaction, committed when it ends:
    /// a run of settings costs one commit instead of one each. A batch inside a batch joins it.
    ///
    ///   { PrefsStore::Batch batch(store); store.SetInt("a", 1); store.SetInt("b", 2); }  // one commit
    class Batch {
    public:
        explicit Batch(PrefsStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        PrefsStore& store_;
        bool began_ = false;
    };

    /// Removes `key`; an absent key is no error. False (with an error logged) when the write failed.
    bool DeleteKey(std::string_view key);
    /// Removes every key. False (with an error logged) when the write failed.
    bool DeleteAll();

    /// Every key with its value as text (integers in decimal, floats in shortest round-trip form), sorted
    /// by key in byte order.
    std::vector<std::pair<std::string, std::string>> AllSorted() const;

    /// The database file in use, or ":memory:".
    const std::string& Path() const { return path_; }
    bool IsInMemory() const;

    /// Waits until the log that opening starts on a thread is started; the first write waits for it.
    void WaitForLogStart();

private:
    PrefsStore(prefs_detail::DbHandle db, std::string path);
    /// A store over an open database, its kept statements prepared; null with `reason` set when one
    /// does not prepare. `path` is what Path() gives.
    static std::unique_ptr<PrefsStore> Wrap(prefs_detail::DbHandle db, std::string path, std::string& reason);
    /// A copy of the store at `path` in memory, logged as a warning saying `why` it is not used in place;
    /// an empty one with an error when the copy cannot be read.
    static std::unique_ptr<PrefsStore> OpenCopy(const std::string& path, const std::string& why);
    /// The stored value of `key`, from memory after its first read.
    const prefs_detail::StoredValue& Stored(std::string_view key) const;
    /// Runs a kept write statement whose bindings are made; logs an error naming the file on failure.
    bool Commit(sqlite3_stmt* stmt, std::string_view what, std::string_view key);
    /// The store opened in place: starts its log on a thread of its own (prefs_detail::StartLog), so
    /// neither the start nor the frame of the first setting (the remote values copied as level 1
    /// opens) waits for the disk. The first write waits for it to end.
    static std::unique_ptr<PrefsStore> Started(std::unique_ptr<PrefsStore> store);

    prefs_detail::DbHandle db_;
    std::string path_;
    prefs_detail::StmtHandle get_;
    prefs_detail::StmtHandle set_;
    prefs_detail::StmtHandle delete_;
    prefs_detail::StmtHandle deleteAll_;
    prefs_detail::StmtHandle all_;
    mutable prefs_detail::PrefsReadCache cache_;
    std::thread logStart_;
};

}  // namespace engine
