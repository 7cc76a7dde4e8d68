/*
 * Plays sound through one source for music, one for ambience and a pool for effects. Awake sizes
 * the pool from sfxSourcePoolSize, so the fields have to be set before it runs. Effects go through
 * PlaySFX, which asks GetSourceFromPool for a source, then loads and starts it. DataManager's
 * sound status is read when an effect or ambience starts, while ToggleSound applies a change to
 * the sources that already exist.
 */
#include "audio/sound_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/platform/services.h"
#include "game/data_manager.h"

namespace {

// Compares names, so two clip objects with one name count as the same effect; a null on either
// side matches nothing.
bool SameName(const SoundManager::Clip& a, const SoundManager::Clip& b) { return a && b && a->name() == b->name(); }

}  // namespace

// sfxSourcePool is not visited, because Awake builds it anew.
void SoundManager::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "bgmAudioSource", bgmAudioSource);
    engine::Field(v, "envAudioSource", envAudioSource);
    engine::Field(v, "sfxSourcePoolSize", sfxSourcePoolSize);
    engine::Field(v, "musicHomeScreen", musicHomeScreen);
    engine::Field(v, "musicGamePlay", musicGamePlay);
    engine::Field(v, "musicLevelSelect", musicLevelSelect);
    engine::Field(v, "uiBtnSound", uiBtnSound);
    engine::Field(v, "handOpen", handOpen);
    engine::Field(v, "nodeSound", nodeSound);
    engine::Field(v, "collectItemSound", collectItemSound);
    engine::Field(v, "screamSounds", screamSounds);
    engine::Field(v, "dropHandSound", dropHandSound);
    engine::Field(v, "hitTrapSound", hitTrapSound);
    engine::Field(v, "winSound", winSound);
    engine::Field(v, "loseSound", loseSound);
    engine::Field(v, "switchSound", switchSound);
    engine::Field(v, "trapExplosion", trapExplosion);
}

void SoundManager::Awake() {
    sfxSourcePool.clear();
    // A negative size would turn into a huge size_t, so it reserves nothing, and the loop below
    // then adds no source.
    sfxSourcePool.reserve(sfxSourcePoolSize > 0 ? static_cast<size_t>(sfxSourcePoolSize) : 0);
    for (int32_t i = 0; i < sfxSourcePoolSize; ++i) {
        sfxSourcePool.emplace_back(object().AddComponent<engine::AudioSource>());
    }
}

void SoundManager::PlayBGM(const Clip& bgMusic, bool loop) {
    engine::AudioSource* src = bgmAudioSource.Get();
    if (!src) return;
    src->SetClip(bgMusic);
    src->SetLoop(loop);
    src->Play();
}

void SoundManager::PlaySFX(const Clip& sfx, float vol) {
    // A missing clip is a scene error; it must not take a source from a sounding effect.
    if (!sfx || !DataManager::GetSoundStatus()) return;
    engine::AudioSource* src = GetSourceFromPool(sfx);
    if (!src) return;
    src->SetClip(sfx);
    // Set on each play, since a reused source may still carry the volume of its last effect or the
    // 0 left by ToggleSound.
    src->SetVolume(vol);
    src->Play();
}

void SoundManager::PlayEnvironmentSound(const Clip& sfx, bool loop, float vol) {
    if (!DataManager::GetSoundStatus()) return;
    engine::AudioSource* src = envAudioSource.Get();
    if (!src) return;
    src->SetClip(sfx);
    src->SetVolume(vol);
    src->SetLoop(loop);
    src->Play();
}

void SoundManager::PauseEnvironmentSound(bool value) {
    engine::AudioSource* src = envAudioSource.Get();
    if (!src) return;
    if (value) {
        src->Pause();
    } else {
        src->UnPause();
    }
}

void SoundManager::StopEnvironmentSound() {
    if (engine::AudioSource* src = envAudioSource.Get()) src->Stop();
}

void SoundManager::PlayRandomAudioClip(const std::vector<engine::AudioClipRef>& listAudioClip, float vol) {
    if (listAudioClip.empty()) return;
    // The pick indexes the list, so this relies on an exclusive upper bound: three clips need 0 to
    // 2.
    const int pick = engine::Platform::RandomRange(0, static_cast<int>(listAudioClip.size()));
    PlaySFX(listAudioClip[static_cast<size_t>(pick)], vol);
}

void SoundManager::ToggleMusic(bool status) {
    if (engine::AudioSource* src = bgmAudioSource.Get()) src->SetVolume(status ? 1.0f : 0.0f);
}

void SoundManager::ToggleSound(bool status) {
    for (const auto& h : sfxSourcePool) {
        engine::AudioSource* src = h.Get();
        if (!src) continue;
        // Muting alone would keep the source busy and let the rest of the effect be heard once
        // sound is switched on again.
        if (!status) src->Stop();
        src->SetVolume(status ? 1.0f : 0.0f);
    }
    if (engine::AudioSource* env = envAudioSource.Get()) env->SetVolume(status ? 1.0f : 0.0f);
}

void SoundManager::StopSfx(const Clip& clip) {
    if (!clip) return;
    for (const auto& h : sfxSourcePool) {
        engine::AudioSource* src = h.Get();
        if (src && SameName(src->clip(), clip)) src->Stop();
    }
}

engine::AudioSource* SoundManager::GetSourceFromPool(const Clip& clip) {
    // A source with the same clip is taken even while it plays, so a repeated effect restarts
    // instead of using up a second source. This has to come before the search for a silent one.
    if (clip) {
        for (const auto& h : sfxSourcePool) {
            engine::AudioSource* src = h.Get();
            if (src && SameName(src->clip(), clip)) return src;
        }
    }
    for (const auto& h : sfxSourcePool) {
        engine::AudioSource* src = h.Get();
        if (src && !src->isPlaying()) return src;
    }
    // With five sources all sounding other clips, a sixth effect cuts off the first. An empty pool
    // also ends here and gives null, which makes PlaySFX play nothing.
    engine::Log::Warning("Audio Source Pool passed limit of " + std::to_string(sfxSourcePoolSize) +
                         ", stealing sound from first source");
    return sfxSourcePool.empty() ? nullptr : sfxSourcePool.front().Get();
}
