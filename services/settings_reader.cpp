/*
 * Checks and copies the values of one JSON object into typed settings. The accessors look a key up
 * through Find, which records it as known and yields null once an error is set, so a failure
 * leaves later outputs untouched. A nested section gets its own reader but shares the caller's
 * error string, so an error inside it stops the outer reader as well. RejectUnknownKeys must run
 * after the accessors, because it compares the object's keys with the recorded ones.
 */
#include "services/settings_reader.h"

#include <algorithm>
#include <cctype>

#include <cmath>

#include "engine/assets/json_values.h"

namespace services {

SettingsReader::SettingsReader(const nlohmann::json& value, std::string path, std::string& error)
    : value_(value), path_(std::move(path)), error_(error) {
    if (!value_.is_object() && error_.empty()) {
        error_ = (path_.empty() ? std::string("the file") : path_) + ": expected an object, got " + Describe(value_);
    }
}

const nlohmann::json* SettingsReader::Find(std::string_view key) {
    known_.insert(std::string(key));
    if (failed()) return nullptr;
    auto it = value_.find(key);
    return it == value_.end() ? nullptr : &*it;
}

void SettingsReader::Fail(std::string_view key, const std::string& what) {
    if (error_.empty()) error_ = FieldPath(key) + ": " + what;
}

// Inside section "a", key "b" gives "a.b"; at the root, where the path is empty, it gives just
// "b".
std::string SettingsReader::FieldPath(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

std::string SettingsReader::Describe(const nlohmann::json& v) { return engine::DescribeJson(v); }

void SettingsReader::Bool(std::string_view key, bool& out) {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    if (!v->is_boolean()) return Fail(key, "expected true or false, got " + Describe(*v));
    out = v->get<bool>();
}

void SettingsReader::Id(std::string_view key, std::string& out) {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    // The type is tested first because get_ref throws on a value that is not a string. The lambda
    // takes unsigned char because isalnum is undefined for negative values, which bytes beyond
    // ASCII can be.
    const bool ok = v->is_string() && !v->get_ref<const std::string&>().empty() &&
                    v->get_ref<const std::string&>().size() <= 128 &&
                    std::all_of(v->get_ref<const std::string&>().begin(), v->get_ref<const std::string&>().end(),
                                [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.'; });
    if (!ok) return Fail(key, "expected an id of 1 to 128 letters, digits, '-', '_' or '.', got " + Describe(*v));
    out = v->get<std::string>();
}

void SettingsReader::Seconds(std::string_view key, double& out) {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    if (!v->is_number() || !std::isfinite(v->get<double>()) || v->get<double>() < 0) {
        return Fail(key, "expected a number >= 0, got " + Describe(*v));
    }
    out = v->get<double>();
}

void SettingsReader::Count(std::string_view key, int& out) {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    // The parser stores only non-negative integers as unsigned, so 3 passes while -1 and 3.0 are
    // refused. The upper limit keeps the cast to int from overflowing.
    if (!v->is_number_unsigned() || v->get<uint64_t>() > 1000000) {
        return Fail(key, "expected a whole number from 0 to 1000000, got " + Describe(*v));
    }
    out = static_cast<int>(v->get<uint64_t>());
}

void SettingsReader::Section(std::string_view key, const std::function<void(SettingsReader&)>& read) {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    SettingsReader inner(*v, FieldPath(key), error_);
    // A value that is not an object has already set the shared error in the constructor, so `read`
    // is not called for it.
    if (inner.failed()) return;
    read(inner);
    inner.RejectUnknownKeys();
}

void SettingsReader::Map(std::string_view key,
                         const std::function<std::string(const std::string&, const nlohmann::json&)>& read) {
    const nlohmann::json* v = Find(key);
    if (!v) return;
    if (!v->is_object()) return Fail(key, "expected an object, got " + Describe(*v));
    for (const auto& [name, entry] : v->items()) {
        const std::string what = read(name, entry);
        // The first bad entry ends the loop; entries before it have already been handed to `read`.
        if (!what.empty()) return Fail(std::string(key) + "." + name, what);
    }
}

void SettingsReader::RejectUnknownKeys() {
    if (failed()) return;
    for (const auto& [key, v] : value_.items()) {
        if (!known_.count(key)) return Fail(key, "unknown key");
    }
}

}  // namespace services
