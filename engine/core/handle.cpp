/*
 * Hands out and takes back slots of the handle table, reusing freed ones last in, first out, and
 * raises a slot's generation on release so that old ids stop matching.
 */
#include "engine/core/handle.h"

#include <cstddef>

namespace engine {
namespace {
std::vector<uint32_t>& FreeList() {
    static std::vector<uint32_t> free;
    return free;
}
size_t& Live() {
    static size_t live = 0;
    return live;
}
}  // namespace

HandleRegistry::Id HandleRegistry::Register(void* target) {
    auto& slots = slots_;
    auto& free = FreeList();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].target = target;
    ++Live();
    return {index, slots[index].generation};
}

void HandleRegistry::Release(Id id) {
    auto& slots = slots_;
    if (id.generation == 0 || id.index >= slots.size()) return;
    Slot& slot = slots[id.index];
    // A stale or repeated release stops here, so the slot is not freed twice.
    if (slot.generation != id.generation) return;
    slot.target = nullptr;
    // Generation 0 means none, so the counter wraps to 1.
    if (++slot.generation == 0) slot.generation = 1;
    FreeList().push_back(id.index);
    --Live();
}

size_t HandleRegistry::LiveCount() { return Live(); }

}  // namespace engine
