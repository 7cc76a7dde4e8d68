/*
 * Plays a clip as a small state machine, stopped, playing or paused, that keeps its own position
 * in seconds. Advance moves that position by the time it is given and decides when a pass ends, so
 * a source runs its course even with no mixer channel. When channel_ is 0 or more, changes are
 * passed on to the device through system_, which must then be set. Awake, or a Play that comes
 * before it, connects the source to the audio system; OnDestroy and the destructor disconnect it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/mixer_device.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

/// Frame deltas are floats: a clip whose length is a whole number of frames must end on that frame.
constexpr double kEndSlack = 1e-6;

/// "1", "0.5", "0.25": at most two decimals, no trailing zeros.
std::string VolumeText(float volume) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(volume));
    // The point stops the loop: "0.50" becomes "0.5", while "0.00" becomes "0." and then "0".
    std::string s(text);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

void TraceClip(const char* what, const std::shared_ptr<AudioClip>& clip) {
    if (clip && Log::IsTracing(TraceChannel::Audio)) {
        Log::Trace(TraceChannel::Audio, std::string("audio ") + what + " " + clip->name());
    }
}

}  // namespace

// Only the settings are copied; a copy does not take over the original's channel, connection or
// playing state.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      playOnAwake_(other.playOnAwake_) {}

AudioSource::~AudioSource() { DisconnectFromSystem(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_.clip) return;
    // The channel must let go of the old clip's samples before Set drops what may be the last
    // reference to them.
    Halt();
    clip_.Set(std::move(clip));
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (state_ != State::Stopped && channel_ >= 0) system_->device()->SetVolume(channel_, volume_);
}

void AudioSource::Play() {
    if (!clip_.clip) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source (" + clip_.clip->name() + ")");
        return;
    }
    if (!system_) ConnectToSystem();
    state_ = State::Playing;
    position_ = 0;
    StartOnDevice();
    if (Log::IsTracing(TraceChannel::Audio)) {
        Log::Trace(TraceChannel::Audio, "audio play " + clip_.clip->name() + " volume " +
                                            VolumeText(volume_) + " loop " + (loop_ ? "1" : "0"));
    }
}

void AudioSource::StartOnDevice() {
    if (channel_ < 0) return;
    MixerDevice* device = system_->device();
    if (Mix_Chunk* chunk = clip_.clip->chunk()) {
        device->Play(channel_, chunk, loop_, volume_, clip_.clip->name().c_str());
    } else {
        // Silences whatever the channel played before; the position still advances as if the clip
        // were heard.
        device->Halt(channel_);
    }
    deviceLooping_ = loop_;
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (channel_ >= 0) system_->device()->Pause(channel_);
    TraceClip("pause", clip_.clip);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (channel_ >= 0) system_->device()->Resume(channel_);
    TraceClip("resume", clip_.clip);
}

void AudioSource::Stop() {
    if (state_ == State::Stopped) return;
    Halt();
    TraceClip("stop", clip_.clip);
}

void AudioSource::Halt() {
    if (state_ == State::Stopped) return;
    state_ = State::Stopped;
    position_ = 0;
    if (channel_ >= 0) system_->device()->Halt(channel_);
}

// state_ is not checked here, so the caller must leave out paused and stopped sources.
void AudioSource::Advance(double seconds) {
    if (!clip_.clip) {
        Halt();
        return;
    }
    position_ += seconds;
    const double length = clip_.clip->lengthSeconds();
    if (position_ + kEndSlack < length) return;
    if (!loop_) {
        Halt();
        return;
    }
    // With a length of 2, position 4.5 wraps to 0.5. At 3.9999995 the slack counts two full
    // passes, giving -0.0000005, which the next line lifts to 0. A length near zero skips the
    // division.
    position_ = length > kEndSlack ? position_ - length * std::floor((position_ + kEndSlack) / length) : 0;
    if (position_ < 0) position_ = 0;
    // Looping switched on during a single pass: the channel has finished, so start it looping.
    if (channel_ >= 0 && (!deviceLooping_ || !system_->device()->IsPlaying(channel_))) StartOnDevice();
}

void AudioSource::Fields(FieldVisitor& v) {
    Field(v, "volume", volume_);
    Field(v, "loop", loop_);
    Field(v, "playOnAwake", playOnAwake_);
    Field(v, "clip", clip_);
    // Written as a negation so that NaN fails it too: NaN becomes 1, 1.7 becomes 1 and -0.2
    // becomes 0.
    if (!(volume_ >= 0 && volume_ <= 1)) {
        const float fixed = std::isnan(volume_) ? 1.0f : std::clamp(volume_, 0.0f, 1.0f);
        char text[96];
        std::snprintf(text, sizeof text, "AudioSource field volume: %g is outside 0..1, using %g",
                      static_cast<double>(volume_), static_cast<double>(fixed));
        Log::Warning(text);
        volume_ = fixed;
    }
}

void AudioSource::Awake() { ConnectToSystem(); }

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Halt(); }

void AudioSource::OnDestroy() {
    // Halting needs the channel and system_, so it comes before disconnecting.
    Halt();
    DisconnectFromSystem();
}

void AudioSource::ConnectToSystem() {
    // Without a runtime the source stays unconnected, and a later Play tries again.
    if (system_ || !Runtime::HasCurrent()) return;
    if (AudioSystem* system = Runtime::Current().GetSystem<AudioSystem>()) system->Register(*this);
}

void AudioSource::DisconnectFromSystem() {
    if (system_) system_->Unregister(*this);
}

}  // namespace engine
