// A texture resource: the pixels kept on the CPU plus one SDL texture per renderer that draws it,
// made on first use, so the same texture works headless and in a window. A texture made from a
// picture recipe has its size at once and its pixels only when first drawn or read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/picture_recipe.h"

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
    /// A texture of `recipe`'s size whose pixels come from PictureCache when first needed; null for
    /// an empty size.
    static std::shared_ptr<Texture> FromRecipe(PictureRecipePtr recipe);
    /// Loads an image file (PNG and the other formats SDL_image reads); null plus an error line naming
    /// the path when it cannot.
    static std::shared_ptr<Texture> Load(const std::string& path);

    Texture(Private, SDL_Surface* rgba, std::string name);
    Texture(Private, PictureRecipePtr recipe);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }

    /// The SDL texture for `renderer`, uploaded on first use (a recipe's pixels are obtained first);
    /// null if SDL refuses (logged once).
    SDL_Texture* Get(SDL_Renderer* renderer);
    /// The recipe its pixels come from; null for a texture made from pixels.
    const PictureRecipePtr& recipe() const { return recipe_; }
    /// Whether the pixels are here (always, but for a recipe's texture not yet drawn or read).
    bool hasPixels() const { return surface_ != nullptr; }
    /// Asks for a recipe's pixels to be painted ahead of the first draw (PictureCache::Prefetch).
    void Prefetch() const;
    /// Prefetch for every live texture whose pixels are still to come.
    static void PrefetchAll();
    /// Makes, for `renderer`, the SDL textures of prefetched pictures whose pixels the worker has
    /// finished, until `budgetMs` has passed; so a picture's first frame on screen pays no upload.
    /// A large picture goes up a band of rows at a time, over as many calls as it takes.
    /// A windowed renderer calls it after each frame it shows.
    static void UploadReady(SDL_Renderer* renderer, double budgetMs);
    /// The recipes of every live texture made from one.
    static std::vector<PictureRecipePtr> LiveRecipes();
    /// Linear filtering when drawn scaled (the default) or nearest pixels.
    void SetSmooth(bool smooth);
    /// Replaces the pixels (same or new size); uploads happen again on next use.
    void Update(const Raster& raster);
    /// A copy of the pixels (a recipe's are obtained first).
    Raster ToRaster() const;

    /// Destroys every SDL texture made for `renderer`; a backend calls it before destroying the renderer.
    static void ReleaseRenderer(SDL_Renderer* renderer);

private:
    /// A texture being made a band of rows at a time (UploadReady): the picture's pixels, converted
    /// into the surface and sent to the SDL texture as far as `row`.
    struct Staged;
    /// Converts and sends the next rows of the staged texture; true once the texture is complete.
    bool StepStaged(int rows);
    /// The SDL texture the staged path makes for `renderer`, or null to make it whole.
    SDL_Texture* BeginStaged(SDL_Renderer* renderer);
    /// Ends a staged upload without its texture, the surface complete (for another use of the pixels).
    void AbandonStaged();
    /// Blend and scale settings on a texture just made for this picture.
    void Adopt(SDL_Renderer* renderer, SDL_Texture* t);
    void DropUploads();
    /// Makes the surface from the recipe when there is none yet.
    void EnsurePixels() const;

    mutable SDL_Surface* surface_ = nullptr;  ///< ARGB8888, straight alpha; null until a recipe is used
    /// The pixels of a surface made for a staged upload, left unfilled until its bands are converted
    /// into it (SDL would clear a surface of its own at once: milliseconds for a backdrop).
    std::unique_ptr<uint8_t[]> stagedPixels_;
    int width_ = 0, height_ = 0;
    std::string name_;
    PictureRecipePtr recipe_;  ///< declared after the size and name, which are read from it first
    bool smooth_ = true;
    bool failed_ = false;
    mutable bool wanted_ = false;  ///< prefetched and not yet uploaded (UploadReady)
    size_t liveIndex_ = 0;
    std::vector<std::pair<SDL_Renderer*, SDL_Texture*>> uploads_;
    std::unique_ptr<Staged> staged_;
};

}  // namespace engine
