// Clips by resource path: loaded once from the assets folder and shared, and the clip data field that
// names a clip by that path in data files.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/fields.h"

namespace engine {

/// The clip at `resourcePath` ("Sounds/win"), relative to the assets folder. Without an extension,
/// ".wav" then ".ogg" are tried. Cached by path: a second call returns the same clip. Returns nullptr
/// and logs an error naming the path when no file is found or it cannot be read; with `error` given, a
/// missing file is said there instead of logged.
std::shared_ptr<AudioClip> LoadAudioClip(std::string_view resourcePath, std::string* error = nullptr);

/// Reads and decodes the clip at `resourcePath` on a worker thread, so the LoadAudioClip that follows
/// takes it ready (or waits for the rest of it). Does nothing without an open device (nothing to
/// decode), for a clip already loaded or asked for, or for a path with no file (LoadAudioClip reports that).
void PrefetchAudioClip(std::string_view resourcePath);

/// The folder resource paths are relative to; empty restores the build's assets folder, the default.
/// Clears the cache.
void SetAudioAssetsFolder(std::string folder);
/// Forgets every cached clip (sources that hold one keep it) and every prefetched one.
void ClearAudioClipCache();

/// A clip field: data files give the resource path, the component plays the clip it resolves to.
struct AudioClipRef {
    std::string path;
    std::shared_ptr<AudioClip> clip;
    /// The path `clip` was looked up by, found or not, so a bad path is reported once.
    std::string resolvedPath;

    /// Points at `clip`, taking its resource path (empty for a clip not loaded by path).
    void Set(std::shared_ptr<AudioClip> c);
};

/// Declares a clip field; when a visitor writes a new path the clip is loaded at once, so a bad path
/// is reported while the data is read, as a problem of the field (an empty path means none).
void Field(FieldVisitor& v, std::string_view name, AudioClipRef& ref);

}  // namespace engine
