#include "engine/audio/sound_file_length.h"

#include <cstring>

namespace engine::audio_detail {
namespace {

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint64_t U64(const uint8_t* p) { return uint64_t(U32(p)) | uint64_t(U32(p + 4)) << 32; }
bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

constexpr size_t kOggHeaderSize = 27;  // fixed part of a page header, before the segment table
constexpr uint64_t kNoGranule = ~uint64_t{0};

}  // namespace

bool LooksLikeWav(std::span<const uint8_t> f) {
    return f.size() >= 12 && Tag(f.data(), "RIFF") && Tag(f.data() + 8, "WAVE");
}

bool LooksLikeOgg(std::span<const uint8_t> f) { return f.size() >= kOggHeaderSize && Tag(f.data(), "OggS"); }

std::optional<double> WavLength(std::span<const uint8_t> f) {
    if (!LooksLikeWav(f)) return std::nullopt;
    uint32_t rate = 0, blockAlign = 0;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= f.size()) {
        const uint8_t* chunk = f.data() + at;
        const uint32_t size = U32(chunk + 4);
        if (Tag(chunk, "fmt ") && size >= 16 && at + 8 + 16 <= f.size()) {
            const uint16_t format = U16(chunk + 8);
            if (format != kFormatPcm && format != kFormatFloat && format != kFormatExtensible)
                return std::nullopt;
            rate = U32(chunk + 12);
            blockAlign = U16(chunk + 20);
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            if (!haveFormat || rate == 0 || blockAlign == 0) return std::nullopt;
            // A writer that never came back to patch the size leaves it too large: trust the file's end.
            const size_t available = f.size() - (at + 8);
            const size_t bytes = size < available ? size : available;
            return static_cast<double>(bytes / blockAlign) / rate;
        }
        at += 8 + size + (size & 1);  // chunks are padded to an even size
    }
    return std::nullopt;
}

std::optional<double> OggLength(std::span<const uint8_t> f) {
    if (!LooksLikeOgg(f)) return std::nullopt;
    const size_t segments = f[26];
    const size_t packet = kOggHeaderSize + segments;
    double rate = 0;
    uint64_t preSkip = 0;
    if (packet + 16 <= f.size() && f[packet] == 1 && std::memcmp(f.data() + packet + 1, "vorbis", 6) == 0) {
        rate = U32(f.data() + packet + 12);
    } else if (packet + 19 <= f.size() && std::memcmp(f.data() + packet, "OpusHead", 8) == 0) {
        rate = 48000;  // Opus positions always count at 48 kHz, whatever the input rate was
        preSkip = U16(f.data() + packet + 10);
    }
    if (rate <= 0) return std::nullopt;

    // The last page that ends a packet carries the stream's final sample position.
    for (size_t at = f.size() - kOggHeaderSize + 1; at-- > 0;) {
        if (!Tag(f.data() + at, "OggS")) continue;
        const uint64_t granule = U64(f.data() + at + 6);
        if (granule == kNoGranule) continue;
        return granule > preSkip ? static_cast<double>(granule - preSkip) / rate : 0.0;
    }
    return std::nullopt;
}

}  // namespace engine::audio_detail
