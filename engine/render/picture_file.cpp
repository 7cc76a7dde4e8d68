/*
 * Stores a painted picture as one file and hands it back only when its identity, size and pixels
 * all match what the caller asks for. Saving fills a header, writes header, name and raw pixels in
 * that order to a neighbouring file, then renames it. Loading reads the parts in the same order
 * and stops at the first mismatch. Both directions share the header layout, the magic bytes and
 * the checksum, so these have to change together.
 */
#include "engine/render/picture_file.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

// The closing CR LF changes under newline translation, so a file mangled that way fails the
// comparison in LoadPictureFile.
constexpr char kMagic[8] = {'H', 'H', 'P', 'I', 'C', '1', '\r', '\n'};
/// Names longer than this are no picture of ours; keeps a damaged header from asking for gigabytes.
constexpr uint32_t kMaxName = 4096;
// At this limit a load allocates at most 16384 × 16384 × 4 bytes, which is 1 GiB.
constexpr int kMaxSide = 16384;

// 64-bit FNV-1a. Passing `h` continues an earlier hash, as Checksum does for its tail; with size 0
// the result is `h` unchanged.
uint64_t Fnv1a(const void* data, size_t size, uint64_t h = 0xcbf29ce484222325ull) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

/// A checksum of the pixels, eight bytes at a time (the pixel count is a multiple of one pixel, and
/// the tail is mixed in bytewise).
uint64_t Checksum(const Raster& r) {
    // A 3 × 1 raster has 12 bytes: one 8-byte word goes through the loop, and the last 4 bytes go
    // to Fnv1a.
    const size_t size = static_cast<size_t>(r.width()) * static_cast<size_t>(r.height()) * 4;
    const uint8_t* p = r.data();
    uint64_t h = 0x9E3779B97F4A7C15ull;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 0xff51afd7ed558ccdull;
        // Multiplication carries differences only upward, so the high half is folded down to let
        // it reach the low bits in the next round.
        h ^= h >> 32;
    }
    return Fnv1a(p + i, size - i, h);
}

// Written and read as raw memory, so field order, padding and byte order are part of the file
// format.
struct Header {
    char magic[8];
    uint32_t width, height, nameSize;
    uint64_t checksum;
};

// `format` must consume exactly one unsigned long long. The longer of the two results, 16 digits
// plus ".pic", takes 21 bytes with its terminator, within the 32 here.
std::string HashName(std::string_view text, const char* format) {
    char name[32];
    std::snprintf(name, sizeof name, format, static_cast<unsigned long long>(Fnv1a(text.data(), text.size())));
    return name;
}

}  // namespace

std::filesystem::path PictureFilePath(const std::filesystem::path& folder, std::string_view name) {
    return folder / HashName(name, "%016llx.pic");
}

std::filesystem::path PictureVersionFolder(const std::filesystem::path& folder, std::string_view codeVersion) {
    return folder / HashName(codeVersion, "v%016llx");
}

bool SavePictureFile(const std::filesystem::path& file, std::string_view name, const Raster& pixels,
                     std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    Header header;
    std::memset(&header, 0, sizeof header);  // padding too: the file's bytes are all defined
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = static_cast<uint32_t>(pixels.width());
    header.height = static_cast<uint32_t>(pixels.height());
    header.nameSize = static_cast<uint32_t>(name.size());
    header.checksum = Checksum(pixels);
    std::filesystem::path temp = file;
    temp += ".part";
    {
        // This block's end closes the stream, so the rename acts on a closed file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(name.data(), static_cast<std::streamsize>(name.size()));
        out.write(reinterpret_cast<const char*>(pixels.data()),
                  static_cast<std::streamsize>(static_cast<size_t>(pixels.width()) * pixels.height() * 4));
        if (!out) {
            error = "cannot write " + temp.string();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        // The message is built before remove overwrites `ec`.
        error = "cannot rename " + temp.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

Raster LoadPictureFile(const std::filesystem::path& file, std::string_view name, int width, int height,
                       std::string& error) {
    // A missing file leaves `error` empty, which lets the caller tell a plain miss from a file
    // that was rejected.
    error.clear();
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    const auto bad = [&](const char* what) {
        error = file.string() + ": " + what;
        return Raster{};
    };
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return bad("shorter than its header");
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return bad("not a picture file");
    // Checked before the string is allocated, since nameSize comes straight from the file.
    if (header.nameSize > kMaxName) return bad("name too long");
    std::string stored(header.nameSize, '\0');
    if (!in.read(stored.data(), static_cast<std::streamsize>(stored.size()))) return bad("name cut short");
    // Another name with the same hash, or another size: a picture of another recipe.
    if (stored != name) return bad("holds another picture");
    if (static_cast<int>(header.width) != width || static_cast<int>(header.height) != height || width > kMaxSide ||
        height > kMaxSide) {
        return bad("holds another size");
    }
    Raster pixels(width, height);
    if (!in.read(reinterpret_cast<char*>(pixels.data()),
                 static_cast<std::streamsize>(static_cast<size_t>(width) * height * 4))) {
        return bad("pixels cut short");
    }
    // Covers the pixels alone; the name and size were already compared with the caller's values.
    if (Checksum(pixels) != header.checksum) return bad("checksum does not match");
    return pixels;
}

}  // namespace engine
