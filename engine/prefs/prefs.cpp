/*
 * Holds the one store in a function-local static. Installing or resetting destroys the previous
 * store, which ends references from earlier Get() calls.
 */
#include "engine/prefs/prefs.h"

namespace engine {
namespace {
std::unique_ptr<PrefsStore>& Slot() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}
}  // namespace

PrefsStore& Prefs::Get() {
    auto& s = Slot();
    if (!s) s = PrefsStore::OpenInMemory();
    return *s;
}

void Prefs::Install(std::unique_ptr<PrefsStore> store) { Slot() = std::move(store); }
void Prefs::Reset() { Slot().reset(); }

}  // namespace engine
