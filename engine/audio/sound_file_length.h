// Reads a sound file's playing length from its own headers, so a clip's length is known (and the same)
// with or without an audio device. Internal to the audio module.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace engine::audio_detail {

/// Seconds of a RIFF/WAVE file of uncompressed PCM or float samples; none for anything else
/// (compressed WAV formats are measured by decoding, see audio_clip.cpp).
std::optional<double> WavLength(std::span<const uint8_t> file);

/// Seconds of an Ogg Vorbis or Ogg Opus stream: the last page's sample position over the sample
/// rate of the identification header. None when either cannot be found.
std::optional<double> OggLength(std::span<const uint8_t> file);

bool LooksLikeWav(std::span<const uint8_t> file);
bool LooksLikeOgg(std::span<const uint8_t> file);

}  // namespace engine::audio_detail
