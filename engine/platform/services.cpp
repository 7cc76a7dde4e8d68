#include "engine/platform/services.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <mutex>
#include <random>

#include "engine/core/log.h"

namespace engine {
namespace {

// Mixed into the id sequence's seed so ids and RandomRange draw from different streams.
constexpr unsigned kGuidStream = 0x9E3779B9u;

struct PlatformState {
    bool headless = true;
    std::mt19937 random{Platform::kDefaultSeed};
    std::mt19937 guids{Platform::kDefaultSeed ^ kGuidStream};
    std::mutex guidMutex;
    std::function<double()> clock;
    std::function<bool(const std::string&)> urlOpener;
};

PlatformState& State() {
    static PlatformState state;
    return state;
}

/// Uniform in [0, range) without modulo bias. mt19937's output is fixed by the standard, unlike the
/// standard distributions, so the same seed gives the same numbers with every library.
uint32_t Below(std::mt19937& g, uint32_t r) {
    const uint32_t limit = UINT32_MAX - (UINT32_MAX % r + 1) % r;  // largest multiple of r, minus 1
    uint32_t x;
    do {
        x = g();
    } while (x > limit);
    return x % r;
}

bool IsSpaceOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; }

bool UrlAcceptable(const std::string& url) {
    return !url.empty() && std::none_of(url.begin(), url.end(), IsSpaceOrControl);
}

/// The URL as it may go into a log line: no line breaks or other control characters.
std::string Printable(std::string url) {
    std::replace_if(url.begin(), url.end(), IsSpaceOrControl, '?');
    return url;
}

}  // namespace

void Platform::Configure(const PlatformDef& def) {
    PlatformState& s = State();
    s.headless = def.headless;
    if (def.seed) {
        Seed(*def.seed);
    } else if (def.headless) {
        Seed(kDefaultSeed);
    } else {
        std::random_device device;
        Seed(device());
    }
}

bool Platform::headless() { return State().headless; }

double Platform::UnixTime() {
    const PlatformState& s = State();
    if (s.clock) return s.clock();
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count();
}

double Platform::LocalUnixTime() {
    const double utc = UnixTime();
    const std::time_t whole = static_cast<std::time_t>(utc);
    std::tm local{};
    localtime_r(&whole, &local);
    return utc + static_cast<double>(local.tm_gmtoff);
}

void Platform::SetClock(std::function<double()> clock) { State().clock = std::move(clock); }

void Platform::Seed(unsigned seed) {
    PlatformState& s = State();
    s.random.seed(seed);
    std::lock_guard lock(s.guidMutex);
    s.guids.seed(seed ^ kGuidStream);
}

int Platform::RandomRange(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // At most 2^32 - 1 even for the full int range.
    const auto range = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Below(State().random, range)));
}

float Platform::RandomRange(float minInclusive, float maxInclusive) {
    // 24 random bits over 2^24 - 1 steps: every step is a float in [0, 1] and both ends occur.
    const float t = static_cast<float>(State().random() >> 8) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

std::string Platform::NewGuid() {
    PlatformState& s = State();
    uint32_t words[4];
    if (s.headless) {
        std::lock_guard lock(s.guidMutex);
        for (auto& w : words) w = s.guids();
    } else {
        thread_local std::random_device device;
        for (auto& w : words) w = device();
    }
    unsigned char bytes[16];
    for (int i = 0; i < 16; ++i) bytes[i] = static_cast<unsigned char>(words[i / 4] >> ((i % 4) * 8));
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

bool Platform::OpenURL(const std::string& url) {
    if (!UrlAcceptable(url)) {
        Log::Error("Open URL refused: \"" + Printable(url) + "\" is empty or holds spaces or control characters");
        return false;
    }
    Log::Info("Open URL " + url);
    PlatformState& s = State();
    if (s.headless) return true;
    if (!s.urlOpener) {
        Log::Warning("Open URL: no URL opener on this platform");
        return false;
    }
    return s.urlOpener(url);
}

void Platform::SetUrlOpener(std::function<bool(const std::string&)> opener) { State().urlOpener = std::move(opener); }

}  // namespace engine
