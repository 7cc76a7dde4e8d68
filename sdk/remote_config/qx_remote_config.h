// The remote-config defaults asset: each remote value's name, type and default text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuillorySDK {

/// One entry of the defaults asset.
struct RemoteConfigData {
    enum class DATA_TYPE { NUMBER = 0, BOOLEAN = 1, STRING = 2 };

    /// The remote key, and the preference key its fetched value is stored under.
    std::string VariableName;
    DATA_TYPE Type = DATA_TYPE::NUMBER;
    /// A decimal integer for NUMBER, "true" (any case) or anything else for BOOLEAN, any text for STRING.
    std::string DefaultValue;
};

/// The loaded asset, entries in authoring order.
class QX_RemoteConfig {
public:
    /// The shipped asset's resource path.
    static constexpr const char* kResourcePath = "RemoteConfig/RemoteConfigData";

    /// Loads `{"_data": [{"VariableName", "Type", "DefaultValue"}, ...]}` from a resource path. None
    /// when the file is missing or is not such an asset (logged); an entry with a bad field is left
    /// out with an error naming the file and the field.
    static std::optional<QX_RemoteConfig> Load(std::string_view resourcePath);

    explicit QX_RemoteConfig(std::vector<RemoteConfigData> data) : _data(std::move(data)) {}
    const std::vector<RemoteConfigData>& Data() const { return _data; }
    /// The first entry named exactly `key`, or null.
    const RemoteConfigData* Find(std::string_view key) const;

private:
    std::vector<RemoteConfigData> _data;
};

}  // namespace QuillorySDK
