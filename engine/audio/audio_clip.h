// A sound loaded from a WAV or OGG file: its name, its length and its samples decoded for the device.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

/// Shared by every source that plays it (hold it as std::shared_ptr). Every clip, music included, is
/// decoded whole into memory and played on a source's own mixer channel, so pause, resume, loop and
/// volume work the same for every source.
class AudioClip {
public:
    /// Reads `filePath` (WAV or OGG, told apart by content) and names the clip `name`. The length is
    /// read from the file itself; with a device open the samples are decoded on the audio worker
    /// thread meanwhile (a long music track takes tens of milliseconds), else on first play with a
    /// device. Returns nullptr and logs an error naming the file when it cannot be read.
    static std::shared_ptr<AudioClip> Load(const std::string& filePath, std::string name);

    /// A clip's file read and, when a device is open, its samples decoded: the slow part of Load,
    /// which may run on a worker thread (it touches no clip, source or log).
    struct FileData {
        std::optional<std::vector<uint8_t>> bytes;  ///< none: the file cannot be opened
        Mix_Chunk* chunk = nullptr;                 ///< owned until FromFileData takes it
        std::string decodeError;                    ///< set when a device is open and decoding failed
    };
    static FileData ReadAndDecode(const std::string& filePath);
    /// Load, finished on the main thread from what ReadAndDecode gave.
    static std::shared_ptr<AudioClip> FromFileData(const std::string& filePath, std::string name, FileData data);
    /// Frees what ReadAndDecode gave when no clip takes it.
    static void Discard(FileData& data);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    /// The last part of the resource path ("win" for "Sounds/win"); sources match effects by it.
    const std::string& name() const { return name_; }
    /// Playing length in seconds, the same with or without a device.
    float length() const { return static_cast<float>(length_); }
    double lengthSeconds() const { return length_; }
    const std::string& filePath() const { return filePath_; }
    /// The resource path the clip was loaded by; empty for a clip loaded straight from a file.
    const std::string& resourcePath() const { return resourcePath_; }
    void SetResourcePath(std::string path) { resourcePath_ = std::move(path); }

    /// The samples for the open device, decoded on first use (waiting for the worker if it is still
    /// at it); nullptr without a device or when the samples cannot be decoded (logged once).
    Mix_Chunk* chunk();

    /// Waits until the audio worker has decoded every clip given to it; the device calls it before
    /// closing, since decoding converts to the open device's format.
    static void FinishDecoding();

private:
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        std::string error;  ///< set when decoding failed
    };
    AudioClip(std::string filePath, std::string name, double length);
    /// The clip for a file's bytes, or nullptr after logging why they are not a clip.
    static std::shared_ptr<AudioClip> FromBytes(const std::string& filePath, std::string name,
                                                const std::optional<std::vector<uint8_t>>& bytes);
    /// Takes the worker's result: the samples, or the error logged once.
    void TakeDecoded(Decoded decoded);

    std::string filePath_;
    std::string name_;
    std::string resourcePath_;
    double length_ = 0;
    Mix_Chunk* chunk_ = nullptr;
    bool decodeFailed_ = false;
    std::future<Decoded> decoding_;  ///< the samples being decoded on the audio worker
};

}  // namespace engine
