// Reading remote values: the stored copy of the last fetched value, else the shipped default.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QuillorySDK {

/// Static; main thread only. The caller picks the accessor; an entry's type is not looked at. A key
/// the defaults asset does not list logs the warning "Fetching Remote Config Data Key <key> not found!"
/// and reads as 0, false or none.
class QX_Data {
public:
    /// The stored integer, else the entry's default parsed as a decimal integer.
    static int32_t GetIntData(std::string_view key);
    /// The stored integer (else 1 when the default text is "true" in any case, else 0) equals 1.
    static bool GetBoolData(std::string_view key);
    /// The stored text, else the default text; none for a key not in the asset.
    static std::optional<std::string> GetStringData(std::string_view key);

    /// How many interstitials this install has opened ("af_inters_displayed_times", default 0).
    static int32_t GetAFInterDisplayedTime();
    static void SetAFInterDisplayedTime(int32_t count);
    /// Mediation ads are on: the stored "mediation_enable_ad" (default 1) equals 1.
    static bool GetMediationEnableAd();
    static void SetMediationEnableAd(bool enabled);
};

}  // namespace QuillorySDK
