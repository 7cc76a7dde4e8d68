// Stored progress and settings: one accessor per key of the preference store, with its default.
#pragma once

#include <cstdint>

/// Stateless; each call reads or writes one key of `engine::Prefs::Get()` at once, and every write is
/// committed before it returns. Booleans are stored as 1 / 0 and read as "the stored integer is 1", so
/// any other stored integer reads as false. Main thread only.
class DataManager {
public:
    /// Highest unlocked level, 1 when absent.
    static int32_t GetHighestLevel();
    static void SetHighestLevel(int32_t level);
    /// Highest level ever passed, 0 (none) when absent.
    static int32_t GetMaxLevelPass();
    /// Also sends the completed-level attribution event for `level`.
    static void SetMaxLevelPass(int32_t level);
    /// Sound effects and ambience on; true when absent.
    static bool GetSoundStatus();
    static void SetSoundStatus(bool status);
    /// Music on; true when absent.
    static bool GetMusicStatus();
    static void SetMusicStatus(bool status);
    /// Five stars given once; false when absent.
    static bool GetRateViewStatus();
    static void SetRateViewStatus(bool status);
    /// Seconds since 1970 when the rating prompt last opened; 0 when absent.
    static int32_t GetLastTimeShowRate();
    static void SetLastTimeShowRate(int32_t value);
};
