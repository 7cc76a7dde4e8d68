/*
 * Find and Forget look keys up by view without building a string. Entries keep their address when
 * the map grows, until they are forgotten or cleared.
 */
#include "engine/prefs/prefs_read_cache.h"

namespace engine::prefs_detail {

const StoredValue* PrefsReadCache::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

const StoredValue& PrefsReadCache::Put(std::string_view key, StoredValue value) {
    return values_.insert_or_assign(std::string(key), std::move(value)).first->second;
}

void PrefsReadCache::Forget(std::string_view key) {
    // Found first and erased by iterator, because erasing by view needs C++23.
    if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

}  // namespace engine::prefs_detail
