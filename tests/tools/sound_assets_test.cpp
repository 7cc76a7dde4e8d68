// Checks the committed sound clips and their manifest: every clip the sound manager names exists,
// parses as 16-bit PCM, is neither clipped nor silent nor offset, one-shots start and end at
// silence, and loops join at their seam without a jump.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Decodes the sound files straight from disk and checks them against their manifest and some level
// limits. Three of the four tests share one path: WavFilesUnder lists the clips, ReadWav turns one
// into a WavClip, and the test asserts that its error is empty before using the samples. The
// manifest test compares paths instead, those named in sounds.json against those found on disk.
// The folder picks the extra rule: clips in Sfx need silent ends, clips in Music a smooth seam.
const fs::path kAssets = HANDHOLD_ASSETS_DIR;
const fs::path kSounds = kAssets / "Sounds";

// Holds one sample per frame, so the length of samples divided by sampleRate is the playing time
// for mono and stereo alike.
struct WavClip {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;  ///< first channel, -1..1
    std::string error;           ///< empty when the file parsed
};

// Builds a little-endian number from its last byte down: bytes 44 AC (hex) give AC, then AC44,
// which is 44100. The indexing is unchecked, so the caller must know that count bytes exist at
// that position.
uint32_t ReadLe(const std::string& bytes, size_t at, int count) {
    uint32_t v = 0;
    // The cast to unsigned char matters where char is signed: a byte of 80 hex or more would
    // otherwise widen to a negative value and set all the higher bits.
    for (int i = count - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// Minimal RIFF/WAVE reader: walks the chunks, accepts only 16-bit PCM.
WavClip ReadWav(const fs::path& path) {
    WavClip clip;
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The size test comes first because the 12-byte header must be there before its two tags are
    // compared.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        clip.error = "not a RIFF/WAVE file";
        return clip;
    }
    int bits = 0;
    bool sawFormat = false;
    // A chunk needs its 8-byte header to be read at all, so fewer than 8 bytes left over at the
    // end stop the walk.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const size_t size = ReadLe(bytes, at + 4, 4);
        const size_t body = at + 8;
        // Checked before the body is touched, since the reads below rely on the declared size
        // lying inside the file.
        if (body + size > bytes.size()) {
            clip.error = "chunk '" + id + "' runs past the end of the file";
            return clip;
        }
        // The fields read here end at byte 16 of the body. A shorter fmt chunk is skipped like an
        // unknown one, and the data chunk is then refused because sawFormat stays false.
        if (id == "fmt " && size >= 16) {
            if (ReadLe(bytes, body, 2) != 1) {
                clip.error = "format is not PCM";
                return clip;
            }
            clip.channels = static_cast<int>(ReadLe(bytes, body + 2, 2));
            clip.sampleRate = static_cast<int>(ReadLe(bytes, body + 4, 4));
            bits = static_cast<int>(ReadLe(bytes, body + 14, 2));
            sawFormat = true;
        } else if (id == "data") {
            // The sample layout is known only from fmt, so that chunk has to come first.
            if (!sawFormat || bits != 16 || clip.channels < 1 || clip.channels > 2) {
                clip.error = "data before a 16-bit mono or stereo fmt chunk";
                return clip;
            }
            const size_t frameBytes = 2 * static_cast<size_t>(clip.channels);
            // Steps by whole frames but reads only the first two bytes of each, which keeps the
            // first channel. An incomplete frame at the end is dropped.
            for (size_t f = body; f + frameBytes <= body + size; f += frameBytes) {
                // Going through int16_t restores the sign: 8000 hex becomes -32768 and so exactly
                // -1, while the largest value, 32767, stays just below 1.
                clip.samples.push_back(static_cast<int16_t>(ReadLe(bytes, f, 2)) / 32768.0f);
            }
            return clip;
        }
        // RIFF chunks start on even offsets, with a pad byte that the size leaves out. A 5-byte
        // body at 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    clip.error = "no data chunk";
    return clip;
}

std::vector<fs::path> WavFilesUnder(const fs::path& dir) {
    std::vector<fs::path> files;
    // The directory iterator would throw on a missing folder; an empty list lets the caller decide
    // whether that is a failure.
    if (!fs::exists(dir)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".wav") files.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting keeps the order of failures the same between
    // runs.
    std::sort(files.begin(), files.end());
    return files;
}

// Curvature of s at i: how far the sample leaves the line through its neighbours.
float Bend(const std::vector<float>& s, size_t i) { return std::abs(s[i - 1] - 2.0f * s[i] + s[i + 1]); }

// Works in both directions: fields lead to files that must exist, then the files on disk must
// appear among the paths collected on the way.
TEST(SoundAssets, ManifestNamesEverySoundManagerClipAndNothingElse) {
    std::ifstream file(kSounds / "sounds.json");
    ASSERT_TRUE(file) << "missing " << (kSounds / "sounds.json");
    // With exceptions turned off, bad JSON yields a discarded value, which the is_object check
    // then reports.
    const nlohmann::json manifest = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(manifest.is_object()) << "sounds.json is not a JSON object";

    const char* single[] = {"uiBtnSound",       "handOpen",      "nodeSound",       "collectItemSound",
                            "dropHandSound",    "hitTrapSound",  "winSound",        "loseSound",
                            "switchSound",      "trapExplosion", "musicHomeScreen", "musicGamePlay",
                            "musicLevelSelect", "endingWin",     "endingLose"};
    std::set<fs::path> named;
    // A failed ASSERT inside the lambda leaves only the lambda, so the remaining fields are still
    // checked.
    auto expectClip = [&](const nlohmann::json& value, const std::string& field) {
        ASSERT_TRUE(value.is_string()) << "sounds.json field " << field << " is not a path";
        const fs::path clip = kAssets / (value.get<std::string>() + ".wav");
        EXPECT_TRUE(fs::exists(clip)) << "sounds.json field " << field << " names missing " << clip;
        // Both sides of the later lookup are normalised this way, so different spellings of one
        // path match. The weak form also accepts a missing file, which the line above has already
        // reported.
        named.insert(fs::weakly_canonical(clip));
    };
    for (const char* field : single) {
        ASSERT_TRUE(manifest.contains(field)) << "sounds.json lacks " << field;
        expectClip(manifest[field], field);
    }
    for (const auto& [field, least] : {std::pair{"screamSounds", 3u}, std::pair{"ambience", 2u}}) {
        ASSERT_TRUE(manifest.contains(field) && manifest[field].is_array())
            << "sounds.json lacks list " << field;
        EXPECT_GE(manifest[field].size(), least) << field;
        for (const auto& value : manifest[field]) expectClip(value, field);
    }
    for (const fs::path& wav : WavFilesUnder(kSounds)) {
        EXPECT_TRUE(named.count(fs::weakly_canonical(wav))) << wav << " is not named in sounds.json";
    }
}

TEST(SoundAssets, EveryClipIsCleanPcm) {
    const std::vector<fs::path> files = WavFilesUnder(kSounds);
    ASSERT_FALSE(files.empty());
    for (const fs::path& path : files) {
        SCOPED_TRACE(path.string());
        const WavClip clip = ReadWav(path);
        ASSERT_EQ(clip.error, "");
        EXPECT_TRUE(clip.sampleRate == 22050 || clip.sampleRate == 44100) << clip.sampleRate;
        // A twentieth of a second: 1102 frames at 22050 Hz, 2205 at 44100 Hz.
        ASSERT_GE(clip.samples.size(), static_cast<size_t>(clip.sampleRate / 20)) << "shorter than 50 ms";
        float peak = 0.0f;
        double sum = 0.0;
        for (float x : clip.samples) {
            peak = std::max(peak, std::abs(x));
            sum += x;
        }
        EXPECT_LT(peak, 0.99f) << "clipped";
        EXPECT_GT(peak, 0.1f) << "nearly silent";
        // The mean of a centred wave is near zero. The limit equals about 33 steps of the 16-bit
        // range.
        EXPECT_LT(std::abs(sum / clip.samples.size()), 1e-3) << "DC offset";
    }
}

TEST(SoundAssets, OneShotsStartAndEndAtSilence) {
    for (const fs::path& path : WavFilesUnder(kSounds / "Sfx")) {
        SCOPED_TRACE(path.string());
        const WavClip clip = ReadWav(path);
        ASSERT_EQ(clip.error, "");
        ASSERT_FALSE(clip.samples.empty());
        EXPECT_LT(std::abs(clip.samples.front()), 0.01f);
        EXPECT_LT(std::abs(clip.samples.back()), 0.01f);
    }
}

TEST(SoundAssets, LoopsJoinWithoutAJumpAtTheSeam) {
    constexpr size_t kSide = 64;
    const std::vector<fs::path> loops = WavFilesUnder(kSounds / "Music");
    ASSERT_FALSE(loops.empty());
    for (const fs::path& path : loops) {
        SCOPED_TRACE(path.string());
        const WavClip clip = ReadWav(path);
        ASSERT_EQ(clip.error, "");
        // Guarantees that the two 64-sample pieces taken below exist and do not overlap.
        ASSERT_GT(clip.samples.size(), 4 * kSide);
        // The loop as it plays across its seam: its end, then its start again. A cut shows up as a
        // bend at the junction far sharper than any in the samples around it.
        std::vector<float> seam(clip.samples.end() - kSide, clip.samples.end());
        seam.insert(seam.end(), clip.samples.begin(), clip.samples.begin() + kSide);
        // The join lies between indices 63 and 64, and the bend at either one uses samples from
        // both sides. A step from a flat 0 to a flat 0.5 gives 0.5 at both.
        const float atJunction = std::max(Bend(seam, kSide - 1), Bend(seam, kSide));
        float around = 0.0f;
        for (size_t i = 1; i + 1 < seam.size(); ++i) {
            if (i != kSide - 1 && i != kSide) around = std::max(around, Bend(seam, i));
        }
        // The limit scales with the music's own roughness: surrounding bends of up to 0.02 allow
        // 0.032. The constant keeps very smooth passages from failing over tiny differences.
        EXPECT_LE(atJunction, 1.5f * around + 0.002f)
            << "bend at the seam " << atJunction << ", around it up to " << around;
    }
}

}  // namespace
