/*
 * Turns the defaults JSON into a list of checked entries and looks them up by name. Load handles
 * the file's shape and walks the array, while ReadEntry validates one element and its result
 * decides whether that element is kept. A bad file yields no object, but a bad element costs only
 * itself, so a loaded list may be shorter than the array or even empty.
 */
#include "sdk/remote_config/qx_remote_config.h"

#include <charconv>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/assets/json_values.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace QuillorySDK {
namespace {

using Type = RemoteConfigData::DATA_TYPE;

bool IsDecimalInt(const std::string& text) {
    int32_t v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // The whole text must be consumed and fit int32: "12" passes, while "12a", "+5" and
    // "3000000000" fail.
    return !text.empty() && ec == std::errc() && ptr == end;
}

/// The entry's fields, or an error text naming the bad field.
std::string ReadEntry(const nlohmann::json& j, RemoteConfigData& out) {
    // Each error text starts with ":" or ".", ready to follow the "_data[2]" that Load writes, as
    // in "_data[2].Type: expected ...". An empty text means success.
    if (!j.is_object()) return ": expected an object, got " + engine::DescribeJson(j);
    for (const auto& [key, v] : j.items()) {
        if (key != "VariableName" && key != "Type" && key != "DefaultValue") return "." + key + ": unknown key";
    }
    auto text = [&](const char* key, std::string& dst) -> std::string {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) {
            return std::string(".") + key + ": expected a text, got " + (it == j.end() ? "nothing" : engine::DescribeJson(*it));
        }
        dst = it->get<std::string>();
        return {};
    };
    std::string type;
    if (std::string e = text("VariableName", out.VariableName); !e.empty()) return e;
    if (std::string e = text("Type", type); !e.empty()) return e;
    if (std::string e = text("DefaultValue", out.DefaultValue); !e.empty()) return e;
    if (type == "NUMBER") out.Type = Type::NUMBER;
    else if (type == "BOOLEAN") out.Type = Type::BOOLEAN;
    else if (type == "STRING") out.Type = Type::STRING;
    else return ".Type: expected NUMBER, BOOLEAN or STRING, got \"" + type + "\"";
    if (out.Type == Type::NUMBER && !IsDecimalInt(out.DefaultValue)) {
        return ".DefaultValue: a NUMBER default must be a decimal integer, got \"" + out.DefaultValue + "\"";
    }
    return {};
}

}  // namespace

std::optional<QX_RemoteConfig> QX_RemoteConfig::Load(std::string_view resourcePath) {
    const nlohmann::json* root = engine::Resources::GetJson(resourcePath);
    if (!root) return std::nullopt;  // logged by the resources
    const std::string file = engine::Resources::JsonFileLabel(resourcePath);
    auto data = root->is_object() ? root->find("_data") : root->end();
    // The end test comes before is_array, so data is dereferenced only when it points at a member.
    if (!root->is_object() || data == root->end() || !data->is_array()) {
        engine::Log::Error(file + ": _data: expected an array of remote-config entries");
        return std::nullopt;
    }
    std::vector<RemoteConfigData> entries;
    for (size_t i = 0; i < data->size(); ++i) {
        RemoteConfigData entry;
        const std::string error = ReadEntry((*data)[i], entry);
        if (error.empty()) {
            entries.push_back(std::move(entry));
        } else {
            // i is the position in the JSON array, so it still counts entries already left out.
            engine::Log::Error(file + ": _data[" + std::to_string(i) + "]" + error + "; entry left out");
        }
    }
    return QX_RemoteConfig(std::move(entries));
}

// Duplicate names are not rejected on loading, so the earlier one wins. The pointer refers into
// _data and must not outlive it.
const RemoteConfigData* QX_RemoteConfig::Find(std::string_view key) const {
    for (const RemoteConfigData& d : _data) {
        if (d.VariableName == key) return &d;
    }
    return nullptr;
}

}  // namespace QuillorySDK
