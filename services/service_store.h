// The stand-ins' own file in the data folder: what the analytics, attribution and revenue services
// received (the event store), and the remote values of the last successful fetch (the service's cache).
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "services/services_settings.h"

struct sqlite3;

namespace services {

class ServiceDispatcher;

/// One row of the event store.
struct StoredEvent {
    /// "analytics", "af" or "revenue".
    std::string kind;
    std::string name;
    /// JSON text of the parameters; "{}" for none.
    std::string params;
};

/// Opened on the main thread at start-up; from then on every write runs on the dispatcher's worker,
/// so no frame waits on the disk.
class ServiceStore {
public:
    static constexpr const char* kFileName = "services.sqlite";

    /// Opens `<dataDir>/services.sqlite` (created as needed) and counts this launch. A damaged file is
    /// moved to `services.sqlite.corrupt-<unix time>` and a fresh one made (logged); an empty `dataDir`,
    /// or a folder where no file can be made, keeps everything in memory.
    ServiceStore(const std::string& dataDir, ServiceDispatcher& dispatcher);
    ~ServiceStore();
    ServiceStore(const ServiceStore&) = delete;
    ServiceStore& operator=(const ServiceStore&) = delete;

    /// This launch's number, from 1 on the first launch with this data folder.
    int64_t launch() const { return launch_; }

    /// Appends the event with this launch and the services' clock; main thread, returns at once.
    void Append(StoredEvent event);
    /// The remote values cached by the last successful activation (read at start-up).
    const std::map<std::string, RemoteValue>& cachedRemoteValues() const { return cached_; }
    /// Replaces the cached remote values; main thread, written on the worker.
    void SaveRemoteValues(const std::map<std::string, RemoteValue>& values);

    /// Prints the event store of `dataDir` as "<launch> <seconds> <kind> <name> <params>" lines, oldest
    /// first. Returns false (with a line on stderr) when there is no readable store.
    static bool Print(const std::string& dataDir, std::FILE* out);

private:
    void Exec(const char* sql);

    ServiceDispatcher& dispatcher_;
    sqlite3* db_ = nullptr;
    int64_t launch_ = 1;
    std::map<std::string, RemoteValue> cached_;
};

}  // namespace services
