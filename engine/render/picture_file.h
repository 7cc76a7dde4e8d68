// One painted picture on disk: a small header (name, size, checksum) and the raw RGBA pixels, so a
// later start reads it back bit for bit instead of painting it again.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/raster.h"

namespace engine {

/// The file of the picture `name` inside `folder`; named by a hash of the name, so any name is a
/// safe file name.
std::filesystem::path PictureFilePath(const std::filesystem::path& folder, std::string_view name);

/// The subfolder of `folder` that holds the pictures of one code version.
std::filesystem::path PictureVersionFolder(const std::filesystem::path& folder, std::string_view codeVersion);

/// Writes through a temporary file renamed into place, so a crash never leaves half a picture. False
/// with `error` set on failure.
bool SavePictureFile(const std::filesystem::path& file, std::string_view name, const Raster& pixels,
                     std::string& error);

/// The pixels of `file` when it holds the picture `name` at `width` × `height` and its checksum
/// holds; else empty, with `error` saying why (empty when the file is simply absent).
Raster LoadPictureFile(const std::filesystem::path& file, std::string_view name, int width, int height,
                       std::string& error);

}  // namespace engine
