#include "engine/render/texture.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/frame_phases.h"
#include "engine/core/log.h"
#include "engine/render/picture_cache.h"
#include "engine/render/raster.h"
#include "engine/render/raster_io.h"

namespace engine {
namespace {

/// Every texture alive, so a renderer going away can take its uploads with it. Never freed, so
/// textures held in other statics may still go at exit.
std::vector<Texture*>& LiveTextures() {
    static auto* live = new std::vector<Texture*>;
    return *live;
}

/// Live textures prefetched and not yet uploaded, so UploadReady costs nothing once there are none.
int& WantedCount() {
    static int count = 0;
    return count;
}

/// Pixels are kept as ARGB8888, the software renderer's own format, so its blits need no swizzle.
constexpr Uint32 kStoreFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_Surface* SurfaceFromRaster(const Raster& raster) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, raster.width(), raster.height(), 32, kStoreFormat);
    if (!s) return nullptr;
    SDL_ConvertPixels(raster.width(), raster.height(), SDL_PIXELFORMAT_RGBA32, raster.data(), raster.width() * 4,
                      kStoreFormat, s->pixels, s->pitch);
    return s;
}

/// Rows converted and sent per step of a staged upload: about 0.1-0.3 ms for a full-width backdrop,
/// so the upload budget is kept to within one step.
constexpr int kStagedRows = 64;

/// Pictures of more pixels than this are large: making their SDL texture is a frame's work ahead.
constexpr size_t kLargePixels = 256 * 256;

/// Whether `renderer` takes textures in the store format as they are, so rows can be sent as they
/// are converted; else the texture is made whole from the surface.
bool TakesStoreFormat(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
        if (info.texture_formats[i] == kStoreFormat) return true;
    }
    return false;
}

}  // namespace

struct Texture::Staged {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    Raster pixels;
    int row = 0;
};

Texture::Texture(Private, SDL_Surface* rgba, std::string name)
    : surface_(rgba), width_(rgba->w), height_(rgba->h), name_(std::move(name)) {
    auto& live = LiveTextures();
    liveIndex_ = live.size();
    live.push_back(this);
}

Texture::Texture(Private, PictureRecipePtr recipe)
    : width_(recipe->width), height_(recipe->height), name_(recipe->name), recipe_(std::move(recipe)) {
    auto& live = LiveTextures();
    liveIndex_ = live.size();
    live.push_back(this);
}

Texture::~Texture() {
    if (wanted_) --WantedCount();
    AbandonStaged();
    DropUploads();
    SDL_FreeSurface(surface_);
    auto& live = LiveTextures();
    live[liveIndex_] = live.back();
    live[liveIndex_]->liveIndex_ = liveIndex_;
    live.pop_back();
}

std::shared_ptr<Texture> Texture::FromRaster(const Raster& raster, std::string name) {
    if (raster.empty()) return nullptr;
    SDL_Surface* s = SurfaceFromRaster(raster);
    if (!s) {
        Log::Error("Texture " + name + ": " + SDL_GetError());
        return nullptr;
    }
    return std::make_shared<Texture>(Private{}, s, std::move(name));
}

std::shared_ptr<Texture> Texture::FromRecipe(PictureRecipePtr recipe) {
    if (!recipe || recipe->width <= 0 || recipe->height <= 0) return nullptr;
    return std::make_shared<Texture>(Private{}, std::move(recipe));
}

void Texture::Prefetch() const {
    if (surface_ || !recipe_ || !PictureCache::ahead()) return;
    PictureCache::Prefetch(recipe_);
    if (!wanted_) ++WantedCount();
    wanted_ = true;
}

void Texture::UploadReady(SDL_Renderer* renderer, double budgetMs) {
    if (WantedCount() == 0 || !renderer) return;
    const Uint64 start = SDL_GetPerformanceCounter();
    const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    auto spent = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - start) > budgetMs * ticksPerMs; };
    bool worked = false;
    for (Texture* t : LiveTextures()) {
        if (!t->wanted_ || (!t->surface_ && !t->staged_ && !PictureCache::Ready(t->recipe_))) continue;
        // Making the SDL texture of a large picture alone takes milliseconds (a backdrop's about 3):
        // it is made only as the first work of a call, the next in a later call.
        if (!t->staged_ && worked && size_t(t->width_) * t->height_ > kLargePixels) continue;
        worked = true;
        if (!t->staged_ && !t->surface_ && t->BeginStaged(renderer)) {
            // Begun: its rows go up below, and in the next calls if the budget runs out first.
        } else if (!t->staged_) {
            t->wanted_ = false;
            --WantedCount();
            t->Get(renderer);
            if (spent()) break;
            continue;
        }
        bool done = false;
        while (!(done = t->StepStaged(kStagedRows)) && !spent()) {
        }
        if (done) {
            t->wanted_ = false;
            --WantedCount();
        }
        if (spent()) break;
    }
}

SDL_Texture* Texture::BeginStaged(SDL_Renderer* renderer) {
    if (failed_ || !TakesStoreFormat(renderer)) return nullptr;
    PictureCache::Result got = PictureCache::Obtain(recipe_);
    if (got.pixels.width() != width_ || got.pixels.height() != height_) {
        // EnsurePixels reports the mismatch and shows a blank.
        staged_.reset();
        surface_ = nullptr;
        return nullptr;
    }
    // Every row is converted into the buffer before the surface is read (StepStaged, AbandonStaged).
    auto pixels = std::unique_ptr<uint8_t[]>(new uint8_t[size_t(width_) * height_ * 4]);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width_, height_, 32, width_ * 4, kStoreFormat);
    SDL_Texture* t = surface ? SDL_CreateTexture(renderer, kStoreFormat, SDL_TEXTUREACCESS_STATIC, width_, height_)
                             : nullptr;
    if (!t) {
        SDL_FreeSurface(surface);
        // Made whole from the pixels instead, which reports what SDL refused.
        surface_ = SurfaceFromRaster(got.pixels);
        return nullptr;
    }
    stagedPixels_ = std::move(pixels);
    staged_ = std::make_unique<Staged>(Staged{renderer, t, std::move(got.pixels), 0});
    surface_ = surface;
    return t;
}

bool Texture::StepStaged(int rows) {
    Staged& st = *staged_;
    const int n = std::min(rows, height_ - st.row);
    uint8_t* dst = static_cast<uint8_t*>(surface_->pixels) + size_t(st.row) * surface_->pitch;
    SDL_ConvertPixels(width_, n, SDL_PIXELFORMAT_RGBA32, st.pixels.data() + size_t(st.row) * width_ * 4, width_ * 4,
                      kStoreFormat, dst, surface_->pitch);
    const SDL_Rect band{0, st.row, width_, n};
    SDL_UpdateTexture(st.texture, &band, dst, surface_->pitch);
    st.row += n;
    if (st.row < height_) return false;
    Adopt(st.renderer, st.texture);
    staged_.reset();
    return true;
}

void Texture::AbandonStaged() {
    if (!staged_) return;
    Staged& st = *staged_;
    uint8_t* dst = static_cast<uint8_t*>(surface_->pixels) + size_t(st.row) * surface_->pitch;
    SDL_ConvertPixels(width_, height_ - st.row, SDL_PIXELFORMAT_RGBA32, st.pixels.data() + size_t(st.row) * width_ * 4,
                      width_ * 4, kStoreFormat, dst, surface_->pitch);
    SDL_DestroyTexture(st.texture);
    staged_.reset();
}

void Texture::Adopt(SDL_Renderer* renderer, SDL_Texture* t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    uploads_.push_back({renderer, t});
}

void Texture::PrefetchAll() {
    if (!PictureCache::ahead()) return;
    for (const Texture* t : LiveTextures()) t->Prefetch();
}

std::vector<PictureRecipePtr> Texture::LiveRecipes() {
    std::vector<PictureRecipePtr> recipes;
    for (const Texture* t : LiveTextures()) {
        if (t->recipe_) recipes.push_back(t->recipe_);
    }
    return recipes;
}

void Texture::EnsurePixels() const {
    if (staged_) {
        // Half converted: finish it, so the surface holds every row.
        const_cast<Texture*>(this)->StepStaged(height_);
        return;
    }
    if (surface_ || !recipe_) return;
    ENGINE_PHASE("picture");  // at first use: the worker's pixels, the disk copy or painting here
    PictureCache::Result got = PictureCache::Obtain(recipe_);
    if (got.pixels.width() != width_ || got.pixels.height() != height_) {
        // The sprites were laid out at the declared size; show a blank rather than read past the pixels.
        Log::Error("Texture " + name_ + ": painted " + std::to_string(got.pixels.width()) + "x" +
                   std::to_string(got.pixels.height()) + ", its recipe says " + std::to_string(width_) + "x" +
                   std::to_string(height_));
        got = {Raster(width_, height_), false};
    }
    surface_ = SurfaceFromRaster(got.pixels);
    if (!surface_) {
        Log::Error("Texture " + name_ + ": " + SDL_GetError());
        return;
    }
    if (got.painted) PictureCache::Keep(recipe_, std::move(got.pixels));
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    std::string error;
    const Raster pixels = LoadRaster(path, &error);
    if (pixels.empty()) {
        Log::Error("Texture " + path + ": cannot load image: " + error);
        return nullptr;
    }
    return FromRaster(pixels, path);
}

SDL_Texture* Texture::Get(SDL_Renderer* renderer) {
    for (const auto& [r, t] : uploads_) {
        if (r == renderer) return t;
    }
    if (failed_ || !renderer) return nullptr;
    if (staged_) {
        // Wanted on screen before its bands are all up: send the rest now.
        SDL_Texture* t = staged_->renderer == renderer ? staged_->texture : nullptr;
        StepStaged(height_);
        if (t) return t;
    }
    EnsurePixels();
    if (!surface_) return nullptr;
    ENGINE_PHASE("upload");
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface_);
    if (!t) {
        failed_ = true;
        Log::Error("Texture " + name_ + ": cannot upload: " + SDL_GetError());
        return nullptr;
    }
    Adopt(renderer, t);
    return t;
}

void Texture::SetSmooth(bool smooth) {
    smooth_ = smooth;
    for (const auto& [r, t] : uploads_) SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

void Texture::Update(const Raster& raster) {
    SDL_Surface* s = raster.empty() ? nullptr : SurfaceFromRaster(raster);
    if (!s) return;
    AbandonStaged();
    DropUploads();
    SDL_FreeSurface(surface_);
    stagedPixels_.reset();
    surface_ = s;
    recipe_.reset();
    width_ = s->w;
    height_ = s->h;
    failed_ = false;
}

Raster Texture::ToRaster() const {
    EnsurePixels();
    Raster out(width_, height_);
    if (!surface_) return out;
    SDL_ConvertPixels(width_, height_, kStoreFormat, surface_->pixels, surface_->pitch, SDL_PIXELFORMAT_RGBA32,
                      out.data(), width_ * 4);
    return out;
}

void Texture::DropUploads() {
    for (const auto& [r, t] : uploads_) SDL_DestroyTexture(t);
    uploads_.clear();
}

void Texture::ReleaseRenderer(SDL_Renderer* renderer) {
    for (Texture* tex : LiveTextures()) {
        if (tex->staged_ && tex->staged_->renderer == renderer) tex->AbandonStaged();
        auto& ups = tex->uploads_;
        for (size_t i = 0; i < ups.size();) {
            if (ups[i].first == renderer) {
                SDL_DestroyTexture(ups[i].second);
                ups[i] = ups.back();
                ups.pop_back();
            } else {
                ++i;
            }
        }
    }
}

}  // namespace engine
