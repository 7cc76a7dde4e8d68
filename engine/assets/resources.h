// Assets by resource path: "Levels/Level12" names a file under the assets folder, its extension
// chosen by the kind of asset. Parsed JSON is cached by path.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// The kinds of asset and the extensions tried for each, in order.
enum class ResourceKind {
    Json,     ///< .json
    Texture,  ///< .png
    Sound,    ///< .wav, then .ogg
    Font,     ///< .ttf
};

/// Main thread only.
class Resources {
public:
    /// The assets folder. Empty restores the default: an `assets` folder next to the executable when
    /// there is one (an installed game), else the source tree's assets folder. Clears the JSON cache.
    static void SetRoot(const std::filesystem::path& dir);
    static const std::filesystem::path& Root();

    /// The file behind a resource path: relative to the root, '/'-separated, no extension. None, with
    /// an error line naming the path, when the path is malformed (empty, absolute, "." or "..",
    /// backslash, NUL), leaves the root (also through a link), or no file of the kind exists.
    static std::optional<std::filesystem::path> Resolve(std::string_view path, ResourceKind kind);

    /// The parsed JSON at `path`, a copy of the cached value. None on any error (logged): see Resolve;
    /// a malformed file, a number beyond a double or nesting past kMaxJsonDepth (json_text.h) names
    /// the file, the line and column and the byte offset.
    static std::optional<nlohmann::json> LoadJson(std::string_view path);
    /// As LoadJson without the copy. The pointer stays valid until ClearCache or SetRoot. On failure
    /// returns nullptr and logs the line, or, when `error` is given, stores it there unlogged so the
    /// caller can report it in its own form.
    static const nlohmann::json* GetJson(std::string_view path, std::string* error = nullptr);
    /// The file name to put in error lines for a JSON resource: "Levels/Level12.json".
    static std::string JsonFileLabel(std::string_view path);

    static void ClearCache();
};

}  // namespace engine
