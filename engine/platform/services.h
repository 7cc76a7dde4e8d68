// Device services the game asks of the platform: the clock, random numbers, unique ids and opening a
// URL. Headless and windowed runs share this code; only the seeding and the URL opener differ.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {

struct PlatformDef {
    /// Headless runs must repeat: random numbers and ids come from a fixed seed unless `seed` is set.
    bool headless = true;
    /// `--seed N`; windowed runs without it seed from the device's entropy source.
    std::optional<unsigned> seed;
};

/// Main thread only, except NewGuid, which any thread may call.
class Platform {
public:
    /// The seed of headless runs without `--seed`.
    static constexpr unsigned kDefaultSeed = 20240601u;

    /// Applies the run's mode and seed; until called the platform behaves as headless with kDefaultSeed.
    static void Configure(const PlatformDef& def);
    static bool headless();

    /// Seconds since 1970-01-01 00:00:00 UTC from the device clock, with the fraction.
    static double UnixTime();
    /// The local wall-clock time counted as if it were UTC: UnixTime() plus the zone's offset. Only
    /// differences of two such values mean anything.
    static double LocalUnixTime();
    /// Replaces the device clock (seconds since 1970, UTC) for tests; an empty function restores it.
    static void SetClock(std::function<double()> clock);

    /// Restarts the random sequence and the id sequence from `seed`.
    static void Seed(unsigned seed);
    /// Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int RandomRange(int minInclusive, int maxExclusive);
    /// Uniform in [minInclusive, maxInclusive]; both ends can occur.
    static float RandomRange(float minInclusive, float maxInclusive);

    /// A random (version 4) UUID as 36 lower-case characters, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
    /// Headless: from its own seeded sequence, so runs repeat and drawing ids leaves RandomRange alone.
    static std::string NewGuid();

    /// Opens `url` in the device's browser or store. Logs "Open URL <url>" first. Headless: nothing
    /// more, returns true. Windowed: hands it to the opener set by the windowed platform; false when
    /// there is none or it fails. A URL that is empty or holds spaces or control characters is
    /// refused with an error line. Never runs a shell.
    static bool OpenURL(const std::string& url);
    /// The windowed platform's way to open a URL; an empty function removes it.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
};

}  // namespace engine
