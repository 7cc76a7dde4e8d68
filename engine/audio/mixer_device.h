// The opened SDL_mixer device: one mixer channel per audio source, and pausing the whole device while
// the app has no focus. Internal to the audio module; sources reach it through AudioSystem.
#pragma once

#include <memory>
#include <vector>

struct Mix_Chunk;

namespace engine {

struct AudioSystemDef;

class MixerDevice {
public:
    /// Opens the default output; nullptr and one info line when there is none (no sound card, no
    /// audio server), after which the game runs silent.
    static std::unique_ptr<MixerDevice> Open(const AudioSystemDef& def);
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;
    ~MixerDevice();

    /// A channel of its own for one source; grows the mixer's channel count when all are taken.
    int AcquireChannel();
    /// Halts the channel and gives it back.
    void ReleaseChannel(int channel);

    /// Starts `chunk` from its beginning; volume 0..1. Logs a warning naming `clipName` on failure.
    void Play(int channel, Mix_Chunk* chunk, bool loop, float volume, const char* clipName);
    void Pause(int channel);
    void Resume(int channel);
    void Halt(int channel);
    void SetVolume(int channel, float volume);
    /// True while the channel holds a sound, paused or not.
    bool IsPlaying(int channel) const;
    bool IsPaused(int channel) const;

    /// While suspended every channel is held paused; a channel started or resumed meanwhile waits too.
    void Suspend();
    /// Ends the suspension; the caller resumes the channels that should sound.
    void EndSuspension() { suspended_ = false; }
    bool suspended() const { return suspended_; }
    int channelCount() const { return channelCount_; }

private:
    MixerDevice() = default;

    int channelCount_ = 0;
    std::vector<int> freeChannels_;
    bool suspended_ = false;
};

}  // namespace engine
