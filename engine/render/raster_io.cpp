/*
 * Moves rasters to and from image files through SDL_image, using SDL's byte-ordered RGBA32 format
 * because it matches the raster's own R, G, B, A layout. Both functions report failure through
 * their return value, a false or an empty raster, and fill `error` only when the caller passes
 * one.
 */
#include "engine/render/raster_io.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <system_error>

namespace engine {

bool SaveRasterPng(const Raster& raster, const std::string& path, std::string* error) {
    auto failed = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (raster.empty()) return failed("empty image");
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ec;
    // The outcome in `ec` is not examined; if the folder is unusable, the PNG write itself reports
    // the failure.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    // The surface borrows the raster's pixels without copying, so the raster must outlive it, and
    // freeing the surface leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(raster.data()), raster.width(),
                                                        raster.height(), 32, raster.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return failed(SDL_GetError());
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok ? true : failed(IMG_GetError());
}

Raster LoadRaster(const std::string& path, std::string* error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return {};
    }
    Raster out(rgba->w, rgba->h);
    // Copies through SDL because surface rows may be padded to `pitch` bytes, while the raster's
    // rows are packed at width × 4.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      out.data(), rgba->w * 4);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace engine
