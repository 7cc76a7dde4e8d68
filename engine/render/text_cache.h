// Text textures kept by content, so a label whose text, font, size and colours are unchanged reuses
// its texture instead of rasterising again. The least recently used entry goes when it is full.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/font.h"

namespace engine {

class TextCache {
public:
    /// Holds at most `capacity` textures (at least 1).
    explicit TextCache(size_t capacity = 256);

    /// The texture RenderTextToTexture would make for these arguments; made only when not cached.
    /// A hit allocates nothing. Null for empty text or a null font.
    std::shared_ptr<Texture> Get(const std::shared_ptr<Font>& font, std::string_view text, int size, Color color,
                                 int wrapWidth = 0, TextOutline outline = {}, TextAlign align = TextAlign::Left);

    size_t size() const { return entries_.size(); }
    /// How many Get calls had to render.
    uint64_t misses() const { return misses_; }
    void Clear() { entries_.clear(); }

    /// One cache for the whole app (the UI's labels share it).
    static TextCache& Shared();

private:
    struct KeyView {
        const Font* font;
        std::string_view text;
        int size, wrap, outlineWidth, align;
        uint32_t color, outlineColor;
        bool operator==(const KeyView&) const = default;
    };
    struct Key {
        const Font* font;
        std::string text;
        int size, wrap, outlineWidth, align;
        uint32_t color, outlineColor;
        KeyView view() const { return {font, text, size, wrap, outlineWidth, align, color, outlineColor}; }
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(const KeyView& k) const;
        size_t operator()(const Key& k) const { return (*this)(k.view()); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const { return a == b; }
        bool operator()(const Key& a, const KeyView& b) const { return a.view() == b; }
        bool operator()(const KeyView& a, const Key& b) const { return a == b.view(); }
        bool operator()(const Key& a, const Key& b) const { return a.view() == b.view(); }
    };
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::shared_ptr<Font> font;  ///< keeps the key's font address from being reused
        uint64_t lastUse = 0;
    };
    void EvictOldest();

    size_t capacity_;
    uint64_t clock_ = 0;
    uint64_t misses_ = 0;
    std::unordered_map<Key, Entry, Hash, Equal> entries_;
};

}  // namespace engine
