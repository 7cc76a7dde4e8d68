/*
 * Reads sound files, finds their length and decodes their samples into mixer chunks. Load checks
 * the bytes on the calling thread and queues the decoding on one shared worker, whose result waits
 * in the clip's future until chunk() or the destructor collects it. ReadAndDecode and FromFileData
 * split the same work differently: the first may run on a worker, the second builds the clip and
 * does the logging. Without an open device nothing is decoded ahead, and chunk() reads the file
 * again once there is one. A chunk that reaches a clip is owned and freed by it.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/audio/sound_file_length.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// No value means the file could not be opened; an empty file gives an empty vector instead.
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
    // The stream only points at the bytes, so they must outlive the call; the 1 below makes the
    // loader close the stream, on failure too.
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
    // A frame is one sample for each channel: 16-bit stereo gives 16 / 8 * 2 = 4 bytes, so 176400
    // decoded bytes at 44100 Hz are 44100 frames, or 1 second.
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

/// One thread that decodes clips in the order they were loaded, beside the frames rather than on the
/// main thread. Never destroyed, so a clip freed at exit never meets a destroyed mutex.
class DecodeWorker {
public:
    static DecodeWorker& Get() {
        static auto* worker = new DecodeWorker;
        return *worker;
    }
    void Push(std::function<void()> job) {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
        jobs_.push_back(std::move(job));
        wake_.notify_one();
    }
    void WaitIdle() {
        std::unique_lock lock(mutex_);
        // An empty queue is not enough, since the last job has left it while still running.
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }

private:
    void Loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return !jobs_.empty(); });
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            // The job runs unlocked, so Push does not hold up its caller for the length of a
            // decode.
            lock.unlock();
            job();
            lock.lock();
            busy_ = false;
            if (jobs_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    std::thread thread_;
};

}  // namespace

AudioClip::AudioClip(std::string filePath, std::string name, double length)
    : filePath_(std::move(filePath)), name_(std::move(name)), length_(length) {}

AudioClip::~AudioClip() {
    // get() waits for the worker, so a clip dropped early still receives its chunk and frees it
    // below.
    if (decoding_.valid()) chunk_ = decoding_.get().chunk;  // never played: no error to tell
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& filePath, std::string name) {
    std::optional<std::vector<uint8_t>> bytes = ReadFile(filePath);
    std::shared_ptr<AudioClip> clip = FromBytes(filePath, std::move(name), bytes);
    if (!clip || !DeviceOpen()) return clip;
    // The bytes are moved out only after FromBytes has measured them. The task sits in a
    // shared_ptr because std::function needs a copyable callable and a packaged_task can only be
    // moved.
    auto task = std::make_shared<std::packaged_task<Decoded()>>([samples = std::move(*bytes)] {
        Decoded out;
        out.chunk = Decode(samples);
        // SDL keeps its error text per thread, so it has to be read here on the worker.
        if (!out.chunk) out.error = Mix_GetError();
        return out;
    });
    clip->decoding_ = task->get_future();
    DecodeWorker::Get().Push([task] { (*task)(); });
    return clip;
}

void AudioClip::FinishDecoding() { DecodeWorker::Get().WaitIdle(); }

void AudioClip::TakeDecoded(Decoded decoded) {
    chunk_ = decoded.chunk;
    if (chunk_ || decodeFailed_) return;
    Log::Error("Audio clip " + filePath_ + ": cannot decode the samples: " + decoded.error);
    decodeFailed_ = true;
}

AudioClip::FileData AudioClip::ReadAndDecode(const std::string& filePath) {
    FileData data;
    data.bytes = ReadFile(filePath);
    // The length test keeps a file that FromBytes will refuse from being decoded.
    if (!data.bytes || !DeviceOpen() || !FileLength(*data.bytes)) return data;
    data.chunk = Decode(*data.bytes);
    if (!data.chunk) data.decodeError = Mix_GetError();
    return data;
}

void AudioClip::Discard(FileData& data) {
    if (data.chunk) Mix_FreeChunk(data.chunk);
    data.chunk = nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::string& filePath, std::string name,
                                                const std::optional<std::vector<uint8_t>>& bytes) {
    if (!bytes) {
        Log::Error("Audio clip " + filePath + ": cannot open the file");
        return nullptr;
    }
    const auto length = FileLength(*bytes);
    if (!length) {
        Log::Error("Audio clip " + filePath + ": not a WAV or OGG file with a readable length");
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(filePath, std::move(name), *length));
}

std::shared_ptr<AudioClip> AudioClip::FromFileData(const std::string& filePath, std::string name, FileData data) {
    std::shared_ptr<AudioClip> clip = FromBytes(filePath, std::move(name), data.bytes);
    if (!clip) {
        Discard(data);
        return nullptr;
    }
    clip->chunk_ = data.chunk;
    if (!data.decodeError.empty()) {
        Log::Error("Audio clip " + filePath + ": cannot decode the samples: " + data.decodeError);
        clip->decodeFailed_ = true;
    }
    return clip;
}

Mix_Chunk* AudioClip::chunk() {
    // get() leaves the future invalid, so the result is taken once.
    if (decoding_.valid()) TakeDecoded(decoding_.get());
    // A missing device does not set decodeFailed_, so a later call with a device open still tries;
    // a failed decode is not repeated.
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
