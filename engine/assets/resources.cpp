/*
 * Maps resource paths to files under one assets root and keeps parsed JSON files in memory. The
 * root and the cache live in a single static state; Ready picks the default root on first use, and
 * every change of root empties the cache. A lookup first checks the path as text, then tries the
 * extensions of its kind, then checks where the file really lies once links are followed. GetJson
 * consults the cache before any of that and stores successes only, so a failed path is tried
 * afresh on the next call.
 */
#include "engine/assets/resources.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <span>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include "engine/assets/json_text.h"
#include "engine/core/log.h"

#ifndef HANDHOLD_ASSETS_DIR
#define HANDHOLD_ASSETS_DIR "assets"
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {

struct ResourceState {
    fs::path root;
    fs::path canonicalRoot;  ///< empty while the root does not exist
    bool rootSet = false;
    // GetJson hands out pointers to these values. An unordered_map keeps its elements in place
    // when it grows, so they survive later insertions.
    std::unordered_map<std::string, nlohmann::json> json;
};

ResourceState& State() {
    static ResourceState state;
    return state;
}

// /proc/self/exe is the Linux link to the running program. Where it cannot be read, or no assets
// folder sits beside the program, the directory fixed at build time is used.
fs::path DefaultRoot() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path besideExe = exe.parent_path() / "assets";
        if (fs::is_directory(besideExe, ec)) return besideExe;
    }
    return fs::path(HANDHOLD_ASSETS_DIR);
}

void UseRoot(const fs::path& dir) {
    ResourceState& s = State();
    s.root = dir.empty() ? DefaultRoot() : dir;
    std::error_code ec;
    s.canonicalRoot = fs::canonical(s.root, ec);
    if (ec) s.canonicalRoot.clear();
    s.rootSet = true;
    // Cached values are keyed by path relative to the root, so they mean nothing under a new one.
    s.json.clear();
}

ResourceState& Ready() {
    ResourceState& s = State();
    if (!s.rootSet) UseRoot({});
    return s;
}

// The arrays are static, so the returned span stays valid after the call. Their order is the order
// of preference: a .wav hides an .ogg of the same name.
std::span<const char* const> Extensions(ResourceKind kind) {
    static constexpr std::array<const char*, 1> kJson{".json"}, kTexture{".png"}, kFont{".ttf"};
    static constexpr std::array<const char*, 2> kSound{".wav", ".ogg"};
    switch (kind) {
        case ResourceKind::Json: return kJson;
        case ResourceKind::Texture: return kTexture;
        case ResourceKind::Sound: return kSound;
        case ResourceKind::Font: return kFont;
    }
    return {};
}

/// The path as it may be printed: control characters (NUL above all) as \xNN.
std::string Printable(std::string_view path) {
    std::string out;
    for (const char c : path) {
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative,
        // count as below 0x20 and be escaped.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

std::string Fail(std::string_view path, std::string_view why, std::string* error) {
    std::string line = "Resource \"" + Printable(path) + "\": ";
    line.append(why);
    if (error) {
        *error = line;  // the caller reports it in its own form
    } else {
        Log::Error(line);
    }
    return line;
}

/// Why `path` is not a plain relative resource path, or null when it is one.
const char* Malformed(std::string_view path) {
    if (path.empty()) return "empty path";
    if (path.find('\0') != std::string_view::npos) return "contains a NUL character";
    if (path.find('\\') != std::string_view::npos) return "contains a backslash (use '/')";
    if (path.front() == '/') return "is absolute; resource paths are relative to the assets folder";
    size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught: "Levels/" has size 7, and the
    // pass with start = 7 sees an empty part.
    while (start <= path.size()) {
        const size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        if (part == "..") return "leaves the assets folder";
        if (part.empty() || part == ".") return "has an empty or \".\" part";
        start = slash + 1;
    }
    return nullptr;
}

// Compares whole path parts, so /a/assets2/x is not inside /a/assets although the strings share a
// prefix. Both paths must be canonical, or links and ".." would defeat the comparison.
bool IsInside(const fs::path& file, const fs::path& root) {
    auto f = file.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++f) {
        if (f == file.end() || *f != *r) return false;
    }
    return true;
}

std::optional<fs::path> ResolveImpl(std::string_view path, ResourceKind kind, std::string* error) {
    if (const char* why = Malformed(path)) {
        Fail(path, why, error);
        return std::nullopt;
    }
    const ResourceState& s = Ready();
    std::string tried;
    for (const char* ext : Extensions(kind)) {
        fs::path file = s.root / (std::string(path) + ext);
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) {
            if (!tried.empty()) tried += ", ";
            tried += std::string(path) + ext;
            continue;
        }
        // Malformed has ruled out ".." in the text, but a link under the root can still point
        // elsewhere, so the real location is compared as well. The path returned is the one under
        // the root, not the canonical one.
        const fs::path real = fs::canonical(file, ec);
        if (ec || s.canonicalRoot.empty() || !IsInside(real, s.canonicalRoot)) {
            Fail(path, "leaves the assets folder through a link", error);
            return std::nullopt;
        }
        return file;
    }
    Fail(path, "not found (tried " + tried + " in " + s.root.string() + ")", error);
    return std::nullopt;
}

}  // namespace

void Resources::SetRoot(const fs::path& dir) { UseRoot(dir); }

const fs::path& Resources::Root() { return Ready().root; }

std::optional<fs::path> Resources::Resolve(std::string_view path, ResourceKind kind) {
    return ResolveImpl(path, kind, nullptr);
}

std::string Resources::JsonFileLabel(std::string_view path) { return Printable(path) + ".json"; }

const nlohmann::json* Resources::GetJson(std::string_view path, std::string* error) {
    ResourceState& s = Ready();
    if (auto it = s.json.find(std::string(path)); it != s.json.end()) return &it->second;

    const auto file = ResolveImpl(path, ResourceKind::Json, error);
    if (!file) return nullptr;
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A file that could not be opened leaves the stream failed without eof.
    if (!in && !in.eof()) {
        Fail(path, "cannot read " + file->string(), error);
        return nullptr;
    }
    std::string msg;
    std::optional<nlohmann::json> parsed = ParseJsonText(text.str(), JsonFileLabel(path), msg);
    if (!parsed) {
        if (error) {
            *error = msg;
        } else {
            Log::Error(msg);
        }
        return nullptr;
    }
    return &s.json.emplace(std::string(path), std::move(*parsed)).first->second;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    const nlohmann::json* j = GetJson(path);
    if (!j) return std::nullopt;
    // The copy is the caller's to change, and it outlives ClearCache.
    return *j;
}

// Goes through State rather than Ready, so clearing does not choose a root.
void Resources::ClearCache() { State().json.clear(); }

}  // namespace engine
