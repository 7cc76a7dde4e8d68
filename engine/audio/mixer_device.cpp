/*
 * Wraps SDL_mixer: opens the output, hands out channels from a free list and passes playback calls
 * on to them. Suspension is a flag checked by Play and Resume, so nothing sounds until the caller
 * ends it and resumes its channels.
 */
#include "engine/audio/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kFirstChannelCount = 16;

int MixerVolume(float volume) {
    // Clamps first, then rounds to the mixer's integer scale: with a maximum of 128, 0.5 gives 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::Open(const AudioSystemDef& def) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No audio device (") + SDL_GetError() + "): sound is off");
        return nullptr;
    }
    if (Mix_OpenAudio(def.frequency, MIX_DEFAULT_FORMAT, def.outputChannels, def.chunkSize) != 0) {
        Log::Info(std::string("No audio device (") + Mix_GetError() + "): sound is off");
        // No MixerDevice exists yet whose destructor would undo the subsystem start.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);  // without it OGG clips fail to decode, each with its own error line
    std::unique_ptr<MixerDevice> device(new MixerDevice());
    device->channelCount_ = Mix_AllocateChannels(kFirstChannelCount);
    // Filled from high to low, so channel 0 is at the back and is handed out first.
    for (int ch = device->channelCount_; ch-- > 0;) device->freeChannels_.push_back(ch);
    return device;
}

MixerDevice::~MixerDevice() {
    AudioClip::FinishDecoding();  // decoding converts to this device's format
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerDevice::AcquireChannel() {
    if (freeChannels_.empty()) {
        const int old = channelCount_;
        channelCount_ = Mix_AllocateChannels(old * 2);
        // Only the new numbers become free: growing from 16 to 32 adds 31 down to 16, and 16 goes
        // out next.
        for (int ch = channelCount_; ch-- > old;) freeChannels_.push_back(ch);
    }
    const int channel = freeChannels_.back();
    freeChannels_.pop_back();
    return channel;
}

void MixerDevice::ReleaseChannel(int channel) {
    Mix_HaltChannel(channel);
    freeChannels_.push_back(channel);
}

void MixerDevice::Play(int channel, Mix_Chunk* chunk, bool loop, float volume, const char* clipName) {
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning(std::string("Audio clip ") + clipName + ": cannot play: " + Mix_GetError());
        return;
    }
    // A newly started channel is not paused, even when the others are, so it has to be held here.
    if (suspended_) Mix_Pause(channel);
}

void MixerDevice::Pause(int channel) { Mix_Pause(channel); }

void MixerDevice::Resume(int channel) {
    if (!suspended_) Mix_Resume(channel);
}

void MixerDevice::Halt(int channel) { Mix_HaltChannel(channel); }

void MixerDevice::SetVolume(int channel, float volume) { Mix_Volume(channel, MixerVolume(volume)); }

bool MixerDevice::IsPlaying(int channel) const { return Mix_Playing(channel) != 0; }

bool MixerDevice::IsPaused(int channel) const { return Mix_Paused(channel) != 0; }

void MixerDevice::Suspend() {
    if (suspended_) return;
    suspended_ = true;
    // -1 addresses every channel, including those their sources had paused, so the mixer's state
    // no longer tells which ones to resume.
    Mix_Pause(-1);
}

}  // namespace engine
