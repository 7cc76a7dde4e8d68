// Names of the stored progress and settings keys in the preference store.
#pragma once

/// String constants only; DataManager reads and writes them.
class KeyConfig {
public:
    /// Highest unlocked level (integer, default 1).
    static constexpr const char* KEY_HIGHEST_LEVEL = "KRV_HIGHEST_LEVEL";
    /// Highest level ever passed (integer, default 0 = none yet).
    static constexpr const char* KEY_MAX_LEVEL_PASS = "KRV_MAX_LEVEL_PASS";
    /// Sound effects and ambience on (boolean as 1/0, default true).
    static constexpr const char* KEY_SOUND = "KRV_SOUND";
    /// Music on (boolean as 1/0, default true).
    static constexpr const char* KEY_MUSIC = "KRV_MUSIC";
    /// The player has given five stars (boolean as 1/0, default false).
    static constexpr const char* KEY_HAS_RATE_5 = "KRV_HAS_RATE_5";
    /// Seconds since 1970-01-01 when the rating prompt last opened (integer, default 0).
    static constexpr const char* KEY_LAST_TIME_SHOW_RATE = "KRV_LAST_TIME_SHOW_RATE";
};
