#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/audio/sound_file_length.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::optional<std::vector<uint8_t>> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool DeviceOpen() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

Mix_Chunk* Decode(std::span<const uint8_t> bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
}

/// Compressed WAV formats (ADPCM and the like): SDL decodes them without a device.
std::optional<double> DecodedWavLength(std::span<const uint8_t> bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    SDL_AudioSpec decoded{};
    Uint8* buffer = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &decoded, &buffer, &size)) return std::nullopt;
    SDL_FreeWAV(buffer);
    const int frameBytes = SDL_AUDIO_BITSIZE(decoded.format) / 8 * decoded.channels;
    if (frameBytes <= 0 || decoded.freq <= 0) return std::nullopt;
    return static_cast<double>(size / frameBytes) / decoded.freq;
}

std::optional<double> FileLength(std::span<const uint8_t> bytes) {
    if (audio_detail::LooksLikeWav(bytes)) {
        if (auto seconds = audio_detail::WavLength(bytes)) return seconds;
        return DecodedWavLength(bytes);
    }
    if (audio_detail::LooksLikeOgg(bytes)) return audio_detail::OggLength(bytes);
    return std::nullopt;
}

}  // namespace

AudioClip::AudioClip(std::string filePath, std::string name, double length)
    : filePath_(std::move(filePath)), name_(std::move(name)), length_(length) {}

AudioClip::~AudioClip() {
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& filePath, std::string name) {
    return FromFileData(filePath, std::move(name), ReadAndDecode(filePath));
}

AudioClip::FileData AudioClip::ReadAndDecode(const std::string& filePath) {
    FileData data;
    data.bytes = ReadFile(filePath);
    if (!data.bytes || !DeviceOpen() || !FileLength(*data.bytes)) return data;
    data.chunk = Decode(*data.bytes);
    if (!data.chunk) data.decodeError = Mix_GetError();
    return data;
}

void AudioClip::Discard(FileData& data) {
    if (data.chunk) Mix_FreeChunk(data.chunk);
    data.chunk = nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromFileData(const std::string& filePath, std::string name, FileData data) {
    if (!data.bytes) {
        Log::Error("Audio clip " + filePath + ": cannot open the file");
        return nullptr;
    }
    const auto length = FileLength(*data.bytes);
    if (!length) {
        Discard(data);
        Log::Error("Audio clip " + filePath + ": not a WAV or OGG file with a readable length");
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip(filePath, std::move(name), *length));
    clip->chunk_ = data.chunk;
    if (!data.decodeError.empty()) {
        Log::Error("Audio clip " + filePath + ": cannot decode the samples: " + data.decodeError);
        clip->decodeFailed_ = true;
    }
    return clip;
}

Mix_Chunk* AudioClip::chunk() {
    if (chunk_ || decodeFailed_ || !DeviceOpen()) return chunk_;
    const auto bytes = ReadFile(filePath_);
    chunk_ = bytes ? Decode(*bytes) : nullptr;
    if (!chunk_) {
        Log::Error("Audio clip " + filePath_ + ": cannot decode the samples: " + Mix_GetError());
        decodeFailed_ = true;
    }
    return chunk_;
}

}  // namespace engine
