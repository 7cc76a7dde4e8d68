// The one preference store of the running game, reachable from game code.
#pragma once

#include <memory>

#include "engine/prefs/prefs_store.h"

namespace engine {

/// A typed slot: the app installs the store it opened; tests reset it.
class Prefs {
public:
    /// The installed store; an in-memory one is made on first use when none was installed.
    static PrefsStore& Get();
    static void Install(std::unique_ptr<PrefsStore> store);
    static void Reset();
};

}  // namespace engine
