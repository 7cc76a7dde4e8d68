// Reads one section of the service settings: typed keys with their defaults kept, unknown keys and
// wrong types reported with the field's dotted path.
#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace services {

/// Each accessor reads `key` of the section into `out` when present and leaves `out` alone when
/// absent. The first error wins; later reads then do nothing.
class SettingsReader {
public:
    /// `value` must outlive the reader; `path` is the section's dotted path ("" for the file's root).
    SettingsReader(const nlohmann::json& value, std::string path, std::string& error);

    void Bool(std::string_view key, bool& out);
    /// An identifier (an app key, an ad unit): 1 to 128 letters, digits, '-', '_' or '.'.
    void Id(std::string_view key, std::string& out);
    /// A number >= 0.
    void Seconds(std::string_view key, double& out);
    /// A whole number >= 0.
    void Count(std::string_view key, int& out);
    /// One of `names`, each with the value it stands for.
    template <class E>
    void Choice(std::string_view key, E& out, std::initializer_list<std::pair<const char*, E>> names) {
        const nlohmann::json* v = Find(key);
        if (!v) return;
        if (v->is_string()) {
            for (const auto& [name, value] : names) {
                if (*v == name) {
                    out = value;
                    return;
                }
            }
        }
        std::string expected;
        for (const auto& [name, value] : names) expected += (expected.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        Fail(key, "expected one of " + expected + ", got " + Describe(*v));
    }
    /// A JSON object, handed to `read` as a reader of its own.
    void Section(std::string_view key, const std::function<void(SettingsReader&)>& read);
    /// A JSON object of any keys, handed to `read` one entry at a time; `read` returns an error text
    /// or empty.
    void Map(std::string_view key,
             const std::function<std::string(const std::string& name, const nlohmann::json& value)>& read);

    /// Reports the first key of the section that no accessor asked for. Call after the last accessor.
    void RejectUnknownKeys();

    bool failed() const { return !error_.empty(); }

private:
    /// The present value of `key` of a healthy section, else null; marks the key as known.
    const nlohmann::json* Find(std::string_view key);
    void Fail(std::string_view key, const std::string& what);
    std::string FieldPath(std::string_view key) const;
    static std::string Describe(const nlohmann::json& v);

    const nlohmann::json& value_;
    std::string path_;
    std::string& error_;
    std::set<std::string, std::less<>> known_;
};

}  // namespace services
