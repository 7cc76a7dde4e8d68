// RIFF/WAVE writer: one "fmt " chunk (PCM, mono, 16 bit) and one "data" chunk, little-endian.
#include "tools/sound_gen/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

namespace sound_gen {

namespace {

// Appends the lowest `bytes` bytes of the value, low byte first whatever the host's byte order.
// 44100 (0xAC44) in four bytes becomes 44 AC 00 00.
void Put(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const std::filesystem::path& path, const Signal& signal) {
    constexpr int kChannels = 1;
    constexpr int kBytesPerSample = 2;
    const uint32_t dataBytes = static_cast<uint32_t>(signal.samples.size() * kBytesPerSample);
    const uint32_t rate = static_cast<uint32_t>(signal.sampleRate);

    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte start: 44 header bytes minus 8 gives 36.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, kChannels, 2);
    Put(out, rate, 4);
    // Bytes per second: 44100 Hz mono at 2 bytes gives 88200.
    Put(out, rate * kChannels * kBytesPerSample, 4);
    Put(out, kChannels * kBytesPerSample, 2);
    Put(out, 8 * kBytesPerSample, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (float x : signal.samples) {
        // Clamping first keeps loud samples from wrapping round in 16 bits. Full scale is
        // symmetric, so -1 becomes -32767.
        const long v = std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f);
        Put(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xFFFF, 2);
    }

    std::error_code ec;
    // The error code is not examined here; if the folder could not be made, opening the file fails
    // and is reported below.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file || !file.write(out.data(), static_cast<std::streamsize>(out.size()))) {
        std::cerr << "cannot write " << path.string() << "\n";
        return false;
    }
    return true;
}

}  // namespace sound_gen
