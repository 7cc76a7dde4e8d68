// Writes signals as 16-bit PCM mono WAV files.
#pragma once

#include <filesystem>

#include "tools/sound_gen/dsp.h"

namespace sound_gen {

/// Writes `signal` to `path` (parent folders are created), samples clamped to -1..1 and rounded
/// to 16 bits. Returns false and prints the reason to stderr when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const Signal& signal);

}  // namespace sound_gen
