// Writes small WAV and Ogg files for the audio tests and benchmarks (header only, so both can use it).
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace engine::test {

struct WavLayout {
    uint32_t rate = 44100;
    uint16_t channels = 1;
    uint16_t bitsPerSample = 16;
    uint16_t format = 1;  ///< 1 PCM, 3 float, 0xFFFE extensible
    uint32_t frames = 4410;
    bool listChunkFirst = false;  ///< an odd-sized chunk before "fmt "
    uint32_t claimedExtraBytes =
        0;  ///< data size says more than the file holds, as an unfinished writer leaves it
};

/// A fresh folder of the test's own, removed with the object.
using TempFolder = testsupport::TempDir;

namespace detail {

inline void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
inline void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, uint16_t(v));
    Put16(b, uint16_t(v >> 16));
}
inline void Put64(std::vector<uint8_t>& b, uint64_t v) {
    Put32(b, uint32_t(v));
    Put32(b, uint32_t(v >> 32));
}
inline void PutText(std::vector<uint8_t>& b, const char* s) {
    while (*s) b.push_back(uint8_t(*s++));
}

/// One Ogg page holding one packet (the checksum is left at zero: lengths are read without it).
inline void PutOggPage(std::vector<uint8_t>& b, uint64_t granule, uint32_t sequence,
                       const std::vector<uint8_t>& packet) {
    PutText(b, "OggS");
    b.push_back(0);                      // version
    b.push_back(sequence == 0 ? 2 : 4);  // first page / last page
    Put64(b, granule);
    Put32(b, 1);  // stream serial
    Put32(b, sequence);
    Put32(b, 0);  // checksum
    b.push_back(1);
    b.push_back(uint8_t(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
}

inline std::vector<uint8_t> MakeOgg(const std::vector<uint8_t>& idPacket, uint64_t granule) {
    std::vector<uint8_t> b;
    PutOggPage(b, 0, 0, idPacket);
    PutOggPage(b, granule, 1, std::vector<uint8_t>(40, 0x55));
    return b;
}

}  // namespace detail

/// A WAV file of `s.frames` frames of low noise, laid out as `s` says.
inline std::vector<uint8_t> MakeWav(const WavLayout& s) {
    const uint32_t blockAlign = s.channels * (s.bitsPerSample / 8);
    const uint32_t dataBytes = s.frames * blockAlign;
    std::vector<uint8_t> b;
    detail::PutText(b, "RIFF");
    detail::Put32(b, 0);  // patched below
    detail::PutText(b, "WAVE");
    if (s.listChunkFirst) {
        detail::PutText(b, "LIST");
        detail::Put32(b, 3);
        detail::PutText(b, "abc");
        b.push_back(0);  // pad byte
    }
    detail::PutText(b, "fmt ");
    detail::Put32(b, 16);
    detail::Put16(b, s.format);
    detail::Put16(b, s.channels);
    detail::Put32(b, s.rate);
    detail::Put32(b, s.rate * blockAlign);
    detail::Put16(b, uint16_t(blockAlign));
    detail::Put16(b, s.bitsPerSample);
    detail::PutText(b, "data");
    detail::Put32(b, dataBytes + s.claimedExtraBytes);
    std::mt19937 noise(7);
    for (uint32_t i = 0; i < dataBytes; ++i) b.push_back(uint8_t(noise() & 0x0F));
    const uint32_t riff = uint32_t(b.size() - 8);
    for (int i = 0; i < 4; ++i) b[4 + i] = uint8_t(riff >> (8 * i));
    return b;
}

/// An Ogg stream of a header page and one audio page ending at sample `granule`: Vorbis at `rate`, or
/// Opus (always 48 kHz) with `preSkip` samples.
inline std::vector<uint8_t> MakeOggVorbis(uint32_t rate, uint64_t granule) {
    std::vector<uint8_t> id;
    id.push_back(1);
    detail::PutText(id, "vorbis");
    detail::Put32(id, 0);  // version
    id.push_back(2);
    detail::Put32(id, rate);
    for (int i = 0; i < 13; ++i) id.push_back(0);  // bitrates, block sizes, framing
    return detail::MakeOgg(id, granule);
}

inline std::vector<uint8_t> MakeOggOpus(uint16_t preSkip, uint64_t granule) {
    std::vector<uint8_t> id;
    detail::PutText(id, "OpusHead");
    id.push_back(1);
    id.push_back(2);
    detail::Put16(id, preSkip);
    detail::Put32(id, 44100);  // the input's rate: informational only
    detail::Put16(id, 0);
    id.push_back(0);
    return detail::MakeOgg(id, granule);
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace engine::test
