// The audio module's part in the frame: the output device, when there is one, and the playback clocks
// of every audio source.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/system.h"

namespace engine {

class AudioSource;
class MixerDevice;

struct AudioSystemDef {
    /// False runs without a device. A headless runtime never opens one, whatever this says.
    bool openDevice = true;
    int frequency = 44100;   ///< samples per second
    int outputChannels = 2;  ///< stereo
    int chunkSize = 1024;    ///< samples per mixing buffer
};

/// Add one to the runtime before any audio source wakes. Without a device (headless, no sound card)
/// every source behaves exactly as with one, silently. Each source gets a mixer channel of its own.
class AudioSystem final : public System {
public:
    explicit AudioSystem(const AudioSystemDef& def = {});
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem() override;

    bool hasDevice() const { return device_ != nullptr; }
    /// nullptr without a device.
    MixerDevice* device() const { return device_.get(); }
    size_t sourceCount() const { return sources_.size(); }

    /// Advances the clock of every playing source by the frame's unscaled delta (the sound that played
    /// since the last frame), and follows the app's focus.
    void BeginFrame() override;
    /// Follows the app's focus: the device is held paused while the app has none.
    void EndFrame() override;

private:
    friend class AudioSource;
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    void FollowFocus();

    std::unique_ptr<MixerDevice> device_;
    std::vector<AudioSource*> sources_;
};

}  // namespace engine
