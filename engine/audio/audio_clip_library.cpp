#include "engine/audio/audio_clip_library.h"

#include <filesystem>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine {
namespace {

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Library {
    std::string folder = HANDHOLD_ASSETS_DIR;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>, StringHash, std::equal_to<>> clips;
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
        candidate += ext;
        if (fs::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

}  // namespace

std::shared_ptr<AudioClip> LoadAudioClip(std::string_view resourcePath) {
    Library& lib = TheLibrary();
    if (auto it = lib.clips.find(resourcePath); it != lib.clips.end()) return it->second;
    const std::string file = FindFile(lib.folder, resourcePath);
    if (file.empty()) {
        Log::Error("Audio clip not found: " + std::string(resourcePath) + " (no .wav or .ogg under " +
                   lib.folder + ")");
        return nullptr;
    }
    const std::filesystem::path stem = std::filesystem::path(resourcePath).stem();
    auto clip = AudioClip::Load(file, stem.string());
    if (!clip) return nullptr;
    clip->SetResourcePath(std::string(resourcePath));
    lib.clips.emplace(std::string(resourcePath), clip);
    return clip;
}

void SetAudioAssetsFolder(std::string folder) {
    Library& lib = TheLibrary();
    lib.folder = std::move(folder);
    lib.clips.clear();
}

void ClearAudioClipCache() { TheLibrary().clips.clear(); }

void AudioClipRef::Set(std::shared_ptr<AudioClip> c) {
    path = c ? c->resourcePath() : std::string();
    resolvedPath = path;
    clip = std::move(c);
}

void Field(FieldVisitor& v, std::string_view name, AudioClipRef& ref) {
    v.Visit(name, ref.path);
    if (ref.path == ref.resolvedPath) return;
    ref.resolvedPath = ref.path;
    ref.clip = ref.path.empty() ? nullptr : LoadAudioClip(ref.path);
}

}  // namespace engine
