// A component that plays one clip at a time: volume, loop, play, pause, resume, stop and a playback
// clock that gives the same answers with or without an audio device.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip_library.h"
#include "engine/core/component.h"

namespace engine {

class AudioSystem;

/// Needs an AudioSystem in the runtime to advance its clock. The clock counts unscaled game time, so
/// sound keeps playing while the time scale is 0 (a paused game still sounds) and stands still only
/// while the app has no focus. A clip started in a frame is heard for its length: `isPlaying()` turns
/// false at the start of the first frame at or past the clip's end.
///
/// With `--trace audio` the calls that change what is heard log "audio play <clip> volume <v> loop
/// <0|1>", "audio pause <clip>", "audio resume <clip>" and "audio stop <clip>". A clip ending by itself,
/// a disabled or destroyed source and calls that change nothing (stopping a silent source) log nothing.
class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)

    AudioSource() = default;
    /// Copies the settings, not the playback: the copy starts stopped.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_.clip; }
    /// A new clip stops the playing one.
    void SetClip(std::shared_ptr<AudioClip> clip);
    /// 0..1.
    float volume() const { return volume_; }
    /// Clamped to 0..1; a playing sound changes at once.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    /// Takes effect at the end of the current pass through the clip.
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    /// Plays the clip from its start, also when playing or paused. Does nothing without a clip; warns
    /// and does nothing on a disabled source.
    void Play();
    /// Holds the position; only a playing source pauses.
    void Pause();
    /// Continues a paused source where it paused.
    void UnPause();
    void Resume() { UnPause(); }
    /// Silences the source and rewinds it; it keeps its clip.
    void Stop();

    /// From Play until the clip has played through (never for a looping clip), a pause or a stop.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    /// Playback position in seconds, within 0..clip length; 0 when stopped.
    float time() const { return static_cast<float>(position_); }

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    enum class State : uint8_t { Stopped, Playing, Paused };

    /// The clock step of one frame; run by AudioSystem for playing sources only.
    void Advance(double seconds);
    /// Stops without a trace line.
    void Halt();
    void ConnectToSystem();
    void DisconnectFromSystem();
    void StartOnDevice();

    AudioClipRef clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playOnAwake_ = false;

    State state_ = State::Stopped;
    bool deviceLooping_ = false;  ///< the mixer channel was started looping
    double position_ = 0;
    AudioSystem* system_ = nullptr;
    size_t systemSlot_ = 0;
    int channel_ = -1;  ///< mixer channel; -1 without a device
};

}  // namespace engine
