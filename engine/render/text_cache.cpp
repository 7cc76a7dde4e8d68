/*
 * Finds rendered text by the inputs that shape its picture, rendering only on a miss. Get looks up
 * with a key that views the caller's text; after a miss it stores an owning one. A counter stamps
 * each use, and EvictOldest scans for the lowest stamp.
 */
#include "engine/render/text_cache.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {

uint32_t Pack(Color c) {
    const Rgba8 v = ToRgba8(c);
    // Channels are 8 bits here, so colours that round to the same bytes share an entry.
    return uint32_t(v.r) << 24 | uint32_t(v.g) << 16 | uint32_t(v.b) << 8 | v.a;
}

}  // namespace

TextCache::TextCache(size_t capacity) : capacity_(std::max<size_t>(capacity, 1)) {}

size_t TextCache::Hash::operator()(const KeyView& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    mix(std::hash<const void*>{}(k.font));
    // The uint32_t cast stops a negative wrap from sign-extending over size's bits.
    mix(size_t(k.size) << 32 | uint32_t(k.wrap));
    mix(size_t(k.outlineWidth) << 32 | uint32_t(k.align));
    mix(size_t(k.color) << 32 | k.outlineColor);
    return h;
}

std::shared_ptr<Texture> TextCache::Get(const std::shared_ptr<Font>& font, std::string_view text, int size, Color color,
                                        int wrapWidth, TextOutline outline, TextAlign align) {
    if (!font || text.empty()) return nullptr;
    const KeyView key{font.get(), text,           size, wrapWidth, outline.width, static_cast<int>(align),
                      Pack(color), Pack(outline.color)};
    ++clock_;
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUse = clock_;
        return it->second.texture;
    }
    ++misses_;
    auto texture = RenderTextToTexture(*font, text, size, color, wrapWidth, outline, align);
    // Evicting before the insert keeps the count within capacity_ and spares the new entry.
    if (entries_.size() >= capacity_) EvictOldest();
    // Copies the text, since key.text only views the caller's characters.
    Key stored{key.font, std::string(text), key.size, key.wrap, key.outlineWidth, key.align, key.color, key.outlineColor};
    entries_.emplace(std::move(stored), Entry{texture, font, clock_});
    return texture;
}

void TextCache::EvictOldest() {
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    // Drops only the cache's reference; a caller holding the texture keeps it alive.
    if (oldest != entries_.end()) entries_.erase(oldest);
}

TextCache& TextCache::Shared() {
    static TextCache cache;
    return cache;
}

}  // namespace engine
