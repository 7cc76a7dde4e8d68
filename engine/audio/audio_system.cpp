/*
 * Keeps the registered audio sources, gives each a mixer channel when a device is open, and moves
 * the clocks of playing ones once a frame. Sources are held as raw pointers, so the destructor
 * clears the links back to the system. Clocks run on frame time, not on the mixer.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer_device.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {

AudioSystem::AudioSystem(const AudioSystemDef& def) {
    const bool headless = Runtime::HasCurrent() && Runtime::Current().headless();
    if (def.openDevice && !headless) device_ = MixerDevice::Open(def);
}

AudioSystem::~AudioSystem() {
    for (AudioSource* s : sources_) {
        s->system_ = nullptr;
        s->channel_ = -1;
    }
    sources_.clear();
}

void AudioSystem::Register(AudioSource& source) {
    source.system_ = this;
    source.systemSlot_ = sources_.size();
    source.channel_ = device_ ? device_->AcquireChannel() : -1;
    sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    if (source.channel_ >= 0) device_->ReleaseChannel(source.channel_);
    AudioSource* last = sources_.back();
    // The last source fills the gap, so the order changes: removing slot 0 of three moves slot 2
    // there.
    sources_[source.systemSlot_] = last;
    last->systemSlot_ = source.systemSlot_;
    sources_.pop_back();
    source.system_ = nullptr;
    source.channel_ = -1;
}

void AudioSystem::BeginFrame() {
    FollowFocus();
    const double dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    for (AudioSource* s : sources_) {
        if (s->state_ == AudioSource::State::Playing) s->Advance(dt);
    }
}

void AudioSystem::EndFrame() { FollowFocus(); }

void AudioSystem::FollowFocus() {
    if (!device_) return;
    const bool focused = !Runtime::HasCurrent() || Runtime::Current().hasFocus();
    if (focused == !device_->suspended()) return;
    if (!focused) {
        device_->Suspend();
        return;
    }
    // The suspension must end first, because the device ignores Resume while suspended. Sources
    // paused by their own call stay silent.
    device_->EndSuspension();
    for (AudioSource* s : sources_) {
        if (s->state_ == AudioSource::State::Playing && s->channel_ >= 0) device_->Resume(s->channel_);
    }
}

}  // namespace engine
