// A texture resource: the pixels kept on the CPU plus one SDL texture per renderer that draws it,
// made on first use, so the same texture works headless and in a window.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Raster;

class Texture {
    struct Private {};

public:
    /// A texture holding a copy of `raster`'s pixels; null for an empty raster.
    static std::shared_ptr<Texture> FromRaster(const Raster& raster, std::string name = {});
    /// Loads an image file (PNG and the other formats SDL_image reads); null plus an error line naming
    /// the path when it cannot.
    static std::shared_ptr<Texture> Load(const std::string& path);

    Texture(Private, SDL_Surface* rgba, std::string name);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }

    /// The SDL texture for `renderer`, uploaded on first use; null if SDL refuses (logged once).
    SDL_Texture* Get(SDL_Renderer* renderer);
    /// Linear filtering when drawn scaled (the default) or nearest pixels.
    void SetSmooth(bool smooth);
    /// Replaces the pixels (same or new size); uploads happen again on next use.
    void Update(const Raster& raster);
    /// A copy of the pixels.
    Raster ToRaster() const;

    /// Destroys every SDL texture made for `renderer`; a backend calls it before destroying the renderer.
    static void ReleaseRenderer(SDL_Renderer* renderer);

private:
    void DropUploads();

    SDL_Surface* surface_ = nullptr;  ///< ARGB8888, straight alpha
    int width_ = 0, height_ = 0;
    std::string name_;
    bool smooth_ = true;
    bool failed_ = false;
    size_t liveIndex_ = 0;
    std::vector<std::pair<SDL_Renderer*, SDL_Texture*>> uploads_;
};

}  // namespace engine
