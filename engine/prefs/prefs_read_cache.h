// The preference store's memory of what it has read: each key's stored value as SQLite gave it, so a
// setting read every frame costs a hash lookup instead of a query. Private to the preference store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::prefs_detail {

/// A key's value as stored, before any conversion to the kind a caller asks for.
struct StoredValue {
    enum class Kind { Absent, Int, Float, Text, Other };
    Kind kind = Kind::Absent;
    int64_t integer = 0;
    double real = 0;  ///< a stored NULL reads as NaN
    std::string text;
};

/// Holds only values read from the database. The store forgets a key whenever it writes it (whether
/// or not the write succeeded), so the next read asks the database again and nothing cached can
/// differ from what is stored.
class PrefsReadCache {
public:
    /// The cached value of `key`, or null. Allocates nothing.
    const StoredValue* Find(std::string_view key) const;
    const StoredValue& Put(std::string_view key, StoredValue value);
    void Forget(std::string_view key);
    void Clear() { values_.clear(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, StoredValue, Hash, std::equal_to<>> values_;
};

}  // namespace engine::prefs_detail
