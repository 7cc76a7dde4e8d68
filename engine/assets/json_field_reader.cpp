/*
 * Converts JSON values into typed fields, sending whatever does not fit to the sink. Each Visit
 * asks Find for the value and its label, converts it, and assigns the field only on success. Lists
 * and records recurse through nested readers that share the sink and prefix, so "clips" becomes
 * "clips[0]" and then "clips[0].name". Find also notes each requested name in known_, which is why
 * ReportUnknownFields has to run after the visits.
 */
#include "engine/assets/json_field_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/assets/json_values.h"

namespace engine {
namespace {

using nlohmann::json;

bool ToFloat(const json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    // Checked before the cast because a double such as 1e39 has no finite float value.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool ToInt(const json& j, int& out) {
    if (j.is_number_integer()) {
        // Unsigned numbers also count as integers in this library, so they are split off here: a
        // value above the int64_t range would turn negative if read as signed. 3000000000 is
        // refused by the comparison below instead of wrapping.
        if (j.is_number_unsigned()) {
            const auto u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
            out = static_cast<int>(u);
            return true;
        }
        const auto i = j.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(i);
        return true;
    }
    if (j.is_number_float()) {  // 3.0 from a tool that writes every number as a float
        const double d = j.get<double>();
        // Accepts 3.0 and refuses 3.5. The range test comes before the cast, which is undefined
        // for a double that int cannot hold.
        if (d != std::trunc(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
            return false;
        }
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

/// The elements of a numeric array of `minSize` to `maxSize` (at most 4) elements; 0 when it is not one.
size_t ToFloats(const json& j, size_t minSize, size_t maxSize, std::array<float, 4>& out) {
    if (!j.is_array() || j.size() < minSize || j.size() > maxSize) return 0;
    for (size_t i = 0; i < j.size(); ++i) {
        // A failure here can leave earlier elements already written to `out`, so callers use the
        // array only when the result is not 0. On success, slots past the JSON array's length keep
        // the caller's preset values.
        if (!ToFloat(j[i], out[i])) return 0;
    }
    return j.size();
}

std::string MemberList(const EnumRef& ref) {
    std::string list;
    for (const auto& [value, name] : ref.names) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

}  // namespace

JsonFieldReader::JsonFieldReader(const json& object, std::string prefix, FieldReadSink& sink)
    : object_(&object), prefix_(std::move(prefix)), sink_(sink) {}

JsonFieldReader::JsonFieldReader(const json* value, std::string key, const std::string& prefix, FieldReadSink& sink)
    : element_(value), elementKey_(std::move(key)), prefix_(prefix), sink_(sink) {}

JsonFieldReader::JsonFieldReader(const json& object, const std::string& prefix, std::string keyPrefix,
                                 FieldReadSink& sink)
    : object_(&object), keyPrefix_(std::move(keyPrefix)), prefix_(prefix), sink_(sink) {}

const json* JsonFieldReader::Find(std::string_view name, std::string& key) {
    if (element_) {
        key = elementKey_;
        return element_;
    }
    // Marked even if the key is absent or its value turns out bad, so a field with a wrong type is
    // not reported a second time as unknown.
    MarkKnown(name);
    key = keyPrefix_;
    key += name;
    // When the JSON is not an object, every field counts as absent and keeps its value.
    if (!object_->is_object()) return nullptr;
    auto it = object_->find(name);
    return it == object_->end() ? nullptr : &*it;
}

template <class T, class Convert>
void JsonFieldReader::Read(std::string_view name, T& value, const char* expected, Convert convert) {
    std::string key;
    const json* j = Find(name, key);
    if (!j) return;
    // Conversion works on a copy that starts from the current value. A converter can keep parts of
    // it, as Vec3 does with z, and a failed one leaves the field untouched.
    T parsed = value;
    if (convert(*j, parsed)) {
        value = parsed;
    } else {
        sink_.Error(prefix_ + key, std::string("expected ") + expected + ", got " + DescribeJson(*j));
    }
}

void JsonFieldReader::Visit(std::string_view name, bool& value) {
    Read(name, value, "true or false", [](const json& j, bool& out) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    });
}

void JsonFieldReader::Visit(std::string_view name, int& value) {
    Read(name, value, "an integer", ToInt);
}

void JsonFieldReader::Visit(std::string_view name, float& value) {
    Read(name, value, "a number", ToFloat);
}

void JsonFieldReader::Visit(std::string_view name, std::string& value) {
    Read(name, value, "a string", [](const json& j, std::string& out) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    });
}

void JsonFieldReader::Visit(std::string_view name, Vec2& value) {
    Read(name, value, "[x, y]", [](const json& j, Vec2& out) {
        std::array<float, 4> f{};
        if (!ToFloats(j, 2, 2, f)) return false;
        out = {f[0], f[1]};
        return true;
    });
}

void JsonFieldReader::Visit(std::string_view name, Vec3& value) {
    Read(name, value, "[x, y] or [x, y, z]", [](const json& j, Vec3& out) {
        // Slot 2 starts as the current z, so [5, 6] read over (1, 2, 3) gives (5, 6, 3).
        std::array<float, 4> f{0, 0, out.z, 0};
        if (!ToFloats(j, 2, 3, f)) return false;
        out = {f[0], f[1], f[2]};
        return true;
    });
}

void JsonFieldReader::Visit(std::string_view name, Color& value) {
    Read(name, value, "[r, g, b], [r, g, b, a], \"#RRGGBB\" or \"#RRGGBBAA\"", [](const json& j, Color& out) {
        if (j.is_string()) return ParseHexColor(j.get_ref<const std::string&>(), out);
        // Alpha starts at 1, which is what a three-element array ends up with.
        std::array<float, 4> f{0, 0, 0, 1};
        if (!ToFloats(j, 3, 4, f)) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    });
}

void JsonFieldReader::Visit(std::string_view name, EnumRef& ref) {
    std::string key;
    const json* j = Find(name, key);
    if (!j) return;
    if (j->is_string()) {
        const std::string text = j->get<std::string>();
        for (const auto& [value, member] : ref.names) {
            if (text == member) {
                ref.value = value;
                return;
            }
        }
        sink_.Error(prefix_ + key, "unknown member \"" + text + "\" (expected one of " + MemberList(ref) + ")");
        return;
    }
    int value = 0;
    if (!ToInt(*j, value)) {
        sink_.Error(prefix_ + key, "expected a member name or its integer value, got " + DescribeJson(*j));
        return;
    }
    // An enum without listed names takes any integer. Otherwise the number must belong to a
    // member: with values 0 and 2, a 1 is refused.
    const bool declared = ref.names.empty() || std::any_of(ref.names.begin(), ref.names.end(),
                                                           [value](const auto& m) { return m.first == value; });
    if (!declared) {
        sink_.Error(prefix_ + key, "no member has the value " + std::to_string(value) + " (expected one of " +
                                       MemberList(ref) + ")");
        return;
    }
    ref.value = value;
}

void JsonFieldReader::Visit(std::string_view name, HandleRef ref) {
    std::string key;
    const json* j = Find(name, key);
    if (!j) return;
    if (j->is_null()) {
        // The handle is not written here. Null and "" both reach the sink as an empty path, and
        // the sink gets the key with and without the prefix.
        sink_.Reference(ref, key, prefix_ + key, "");
    } else if (j->is_string()) {
        sink_.Reference(ref, key, prefix_ + key, j->get_ref<const std::string&>());
    } else {
        sink_.Error(prefix_ + key, "expected an object path or null, got " + DescribeJson(*j));
    }
}

void JsonFieldReader::Visit(std::string_view name, ListRef ref) {
    std::string key;
    const json* j = Find(name, key);
    if (!j) return;
    if (!j->is_array()) {
        sink_.Error(prefix_ + key, "expected an array, got " + DescribeJson(*j));
        return;
    }
    // The list takes the array's length before any element is read, so an empty array empties it.
    // An element that fails to convert keeps its position and whatever value it has after the
    // resize.
    ref.resize(ref.list, j->size());
    for (size_t i = 0; i < j->size(); ++i) {
        // An element reader returns this value for any name, so passing the list's own name to
        // visitElement below is harmless.
        JsonFieldReader element(&(*j)[i], key + "[" + std::to_string(i) + "]", prefix_, sink_);
        ref.visitElement(ref.list, i, element, name);
    }
}

void JsonFieldReader::Visit(std::string_view name, RecordRef ref) {
    std::string key;
    const json* j = Find(name, key);
    if (!j) return;
    if (!j->is_object()) {
        sink_.Error(prefix_ + key, "expected an object, got " + DescribeJson(*j));
        return;
    }
    // A record has its own known_ list, so its unknown keys must be reported here; the caller's
    // ReportUnknownFields sees only the outer object's keys.
    JsonFieldReader record(*j, prefix_, key + ".", sink_);
    ref.visitFields(ref.record, record);
    record.ReportUnknownFields();
}

void JsonFieldReader::Problem(std::string_view name, std::string_view what) {
    // Builds the label without Find, so reporting a problem does not mark the name as known.
    std::string key = element_ ? elementKey_ : keyPrefix_ + std::string(name);
    sink_.Error(prefix_ + key, what);
}

void JsonFieldReader::MarkKnown(std::string_view key) {
    if (std::find(known_.begin(), known_.end(), key) == known_.end()) known_.emplace_back(key);
}

void JsonFieldReader::ReportUnknownFields() {
    // Element readers have no object_ and so have no keys to check.
    if (!object_ || !object_->is_object()) return;
    for (const auto& [key, value] : object_->items()) {
        if (std::find(known_.begin(), known_.end(), key) == known_.end()) {
            sink_.Error(prefix_ + keyPrefix_ + key, "unknown field");
        }
    }
}

}  // namespace engine
