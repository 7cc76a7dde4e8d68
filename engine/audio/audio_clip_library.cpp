/*
 * Keeps one process-wide table of loaded clips and one of clips being decoded ahead, both keyed by
 * resource path. PrefetchAudioClip starts a job and parks its future in the pending table;
 * LoadAudioClip answers from the loaded clips, else finishes the pending job, else loads the file
 * itself. Field ties this to component data by loading when a visited path has changed. The tables
 * have no lock, so these functions must be called from one thread; only reading and decoding ahead
 * run elsewhere.
 */
#include "engine/audio/audio_clip_library.h"

#include <SDL_mixer.h>

#include <filesystem>
#include <future>
#include <unordered_map>

#include "engine/core/frame_phases.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// is_transparent lets the maps be searched with a string_view without building a string first.
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Library {
    std::string folder = HANDHOLD_ASSETS_DIR;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>, StringHash, std::equal_to<>> clips;
    /// Clips being read and decoded on a worker, by resource path, with their file.
    std::unordered_map<std::string, std::pair<std::string, std::future<AudioClip::FileData>>, StringHash,
                       std::equal_to<>>
        pending;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

std::string FindFile(const std::string& folder, std::string_view resourcePath) {
    namespace fs = std::filesystem;
    const fs::path base = fs::path(folder) / fs::path(resourcePath);
    std::error_code ec;
    if (base.has_extension() && fs::is_regular_file(base, ec)) return base.string();
    for (const char* ext : {".wav", ".ogg"}) {
        fs::path candidate = base;
        // Appended rather than replacing an extension: "Sounds/v1.5" is tried as
        // "Sounds/v1.5.wav", not "Sounds/v1.wav".
        candidate += ext;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

}  // namespace

std::shared_ptr<AudioClip> LoadAudioClip(std::string_view resourcePath, std::string* error) {
    Library& lib = TheLibrary();
    if (auto it = lib.clips.find(resourcePath); it != lib.clips.end()) return it->second;
    ENGINE_PHASE("sound-load");
    const std::string& folder = lib.folder;
    const std::string file = FindFile(folder, resourcePath);
    if (file.empty()) {
        std::string why = "no sound clip \"" + std::string(resourcePath) + "\" (no .wav or .ogg under " + folder + ")";
        if (error) {
            *error = std::move(why);
        } else {
            Log::Error(why);
        }
        return nullptr;
    }
    const std::filesystem::path stem = std::filesystem::path(resourcePath).stem();
    std::shared_ptr<AudioClip> clip;
    if (auto it = lib.pending.find(resourcePath); it != lib.pending.end()) {
        AudioClip::FileData data;
        {
            ENGINE_PHASE("sound-wait");  // the decoding started ahead may still run
            data = it->second.second.get();
        }
        clip = AudioClip::FromFileData(file, stem.string(), std::move(data));
        lib.pending.erase(it);
    } else {
        clip = AudioClip::Load(file, stem.string());
    }
    // Failures are not cached, so the next call for this path tries the file again.
    if (!clip) return nullptr;
    clip->SetResourcePath(std::string(resourcePath));
    lib.clips.emplace(std::string(resourcePath), clip);
    return clip;
}

void PrefetchAudioClip(std::string_view resourcePath) {
    Library& lib = TheLibrary();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return;
    if (lib.clips.contains(resourcePath) || lib.pending.contains(resourcePath)) return;
    std::string file = FindFile(lib.folder, resourcePath);
    if (file.empty()) return;
    auto decoding = std::async(std::launch::async, [file] { return AudioClip::ReadAndDecode(file); });
    lib.pending.emplace(std::string(resourcePath), std::make_pair(std::move(file), std::move(decoding)));
}

void ClearAudioClipCache() {
    Library& lib = TheLibrary();
    lib.clips.clear();
    for (auto& [path, job] : lib.pending) {
        // A chunk decoded ahead has no clip to free it, so each job is waited for and its result
        // discarded.
        AudioClip::FileData data = job.second.get();
        AudioClip::Discard(data);
    }
    lib.pending.clear();
}

void SetAudioAssetsFolder(std::string folder) {
    // The same path may name another file in the new folder, so nothing found under the old one
    // may stay.
    ClearAudioClipCache();
    TheLibrary().folder = folder.empty() ? std::string(HANDHOLD_ASSETS_DIR) : std::move(folder);
}

void AudioClipRef::Set(std::shared_ptr<AudioClip> c) {
    path = c ? c->resourcePath() : std::string();
    resolvedPath = path;
    clip = std::move(c);
}

void Field(FieldVisitor& v, std::string_view name, AudioClipRef& ref) {
    v.Visit(name, ref.path);
    if (ref.path == ref.resolvedPath) return;
    // Noted before loading, so a path that fails is not looked up again at each visit.
    ref.resolvedPath = ref.path;
    ref.clip = nullptr;
    std::string why;
    // why stays empty when a file was found but could not be read; that was logged already, so it
    // is not reported twice.
    if (!ref.path.empty() && !(ref.clip = LoadAudioClip(ref.path, &why)) && !why.empty()) v.Problem(name, why);
}

}  // namespace engine
