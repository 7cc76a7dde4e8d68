// All of the app's audio: the music channel, the level ambience channel and a fixed pool of effect
// sources shared by every one-shot effect. Clips are named fields, so callers ask for "the win sound".
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip_library.h"
#include "engine/audio/audio_source.h"
#include "game/singleton.h"

class SoundManager : public Singleton<SoundManager> {
    ENGINE_COMPONENT(SoundManager)

    engine::Handle<engine::AudioSource> bgmAudioSource;
    engine::Handle<engine::AudioSource> envAudioSource;
    /// Number of effect sources in the pool: how many different effects can sound at once.
    int32_t sfxSourcePoolSize = 5;
    engine::AudioClipRef musicHomeScreen;
    engine::AudioClipRef musicGamePlay;
    engine::AudioClipRef musicLevelSelect;
    engine::AudioClipRef uiBtnSound;
    engine::AudioClipRef handOpen;
    engine::AudioClipRef nodeSound;
    engine::AudioClipRef collectItemSound;
    /// One is picked at random when an arm reaches its last warning; at least one entry expected.
    std::vector<engine::AudioClipRef> screamSounds;
    engine::AudioClipRef dropHandSound;
    engine::AudioClipRef hitTrapSound;
    engine::AudioClipRef winSound;
    engine::AudioClipRef loseSound;
    engine::AudioClipRef switchSound;
    engine::AudioClipRef trapExplosion;
    /// Filled once when the manager is created; playing an effect never creates a source.
    std::vector<engine::Handle<engine::AudioSource>> sfxSourcePool;

    using Clip = std::shared_ptr<engine::AudioClip>;

    void Fields(engine::FieldVisitor& v) override;
    /// Builds the effect pool on the manager's own object. Does not register the instance: the first
    /// `Instance()` finds it.
    void Awake() override;

    /// Music channel: `bgMusic` from its start, looping as asked. The music switch acts only through
    /// the volume.
    void PlayBGM(const Clip& bgMusic, bool loop);
    void PlayBGM(const engine::AudioClipRef& bgMusic, bool loop) { PlayBGM(bgMusic.clip, loop); }
    /// Plays `sfx` at `vol` (0..1) on a pool source; nothing while the sound switch is off.
    void PlaySFX(const Clip& sfx, float vol);
    void PlaySFX(const engine::AudioClipRef& sfx, float vol) { PlaySFX(sfx.clip, vol); }
    /// Ambience channel; nothing while the sound switch is off.
    void PlayEnvironmentSound(const Clip& sfx, bool loop, float vol);
    void PlayEnvironmentSound(const engine::AudioClipRef& sfx, bool loop, float vol) {
        PlayEnvironmentSound(sfx.clip, loop, vol);
    }
    /// true pauses the ambience; false resumes it where it paused.
    void PauseEnvironmentSound(bool value);
    void StopEnvironmentSound();
    /// A uniformly random entry of `listAudioClip` through PlaySFX; an empty list plays nothing.
    void PlayRandomAudioClip(const std::vector<engine::AudioClipRef>& listAudioClip, float vol);
    void PlayScreamSound() { PlayRandomAudioClip(screamSounds, 1); }
    /// Music volume 1 (on) or 0 (off).
    void ToggleMusic(bool status);
    /// On: every pool source and the ambience at volume 1. Off: every pool source stopped and at
    /// volume 0, the ambience silenced but left running.
    void ToggleSound(bool status);
    /// Stops every pool source whose current clip has the same name as `clip`; none does nothing.
    void StopSfx(const Clip& clip);
    void StopSfx(const engine::AudioClipRef& clip) { StopSfx(clip.clip); }
    /// The pool rule: the source that last held a clip of the same name, else the first silent one,
    /// else the first source (with a warning: its effect is cut off).
    engine::AudioSource* GetSourceFromPool(const Clip& clip);
};
