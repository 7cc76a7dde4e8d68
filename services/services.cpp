/*
 * Builds the service objects in member order and keeps one instance in a function-local slot,
 * which Get fills with defaults when empty, while IfInstalled may return null.
 */
#include "services/services.h"

namespace services {
namespace {
std::unique_ptr<Services>& Slot() {
    static std::unique_ptr<Services> slot;
    return slot;
}
}  // namespace

Services::Services(const ServicesDef& def)
    : settings_(def.settings),
      dispatcher_(def.waitForWork),
      store_(def.dataDir, dispatcher_),
      analytics_(settings_, dispatcher_, store_),
      attribution_(store_) {}

// Queued work finishes here, while all members still exist.
Services::~Services() { dispatcher_.Drain(); }

Services& Services::Get() {
    if (!Slot()) Slot() = std::make_unique<Services>(ServicesDef{});
    return *Slot();
}

Services* Services::IfInstalled() { return Slot().get(); }

void Services::Install(std::unique_ptr<Services> services) { Slot() = std::move(services); }

void Services::Reset() { Slot().reset(); }

}  // namespace services
