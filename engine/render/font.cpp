#include "engine/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/log.h"
#include "engine/render/render_types.h"

namespace engine {
namespace {

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() == 0) return true;
    Log::Error(std::string("Font: cannot start SDL_ttf: ") + TTF_GetError());
    return false;
}

Raster RasterFromSurface(SDL_Surface* s) {
    Raster out(s->w, s->h);
    SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32, out.data(), s->w * 4);
    return out;
}

/// One pass of the text at the face's current outline setting; empty raster on failure.
Raster RenderPass(TTF_Font* face, const std::string& text, Color color, int wrapWidth) {
    const Rgba8 c = ToRgba8(color);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), SDL_Color{c.r, c.g, c.b, c.a},
                                                    static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
    if (!s) {
        Log::Error(std::string("Font: cannot render \"") + text + "\": " + TTF_GetError());
        return {};
    }
    Raster r = RasterFromSurface(s);
    SDL_FreeSurface(s);
    return r;
}

}  // namespace

Font::Font(Private, std::string path, TTF_Font* probe) : path_(std::move(path)) { faces_.push_back({16, probe}); }

Font::~Font() {
    // Faces close only while SDL_ttf is still running.
    if (!TTF_WasInit()) return;
    for (auto& [size, face] : faces_) TTF_CloseFont(face);
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
    if (!EnsureTtf()) return nullptr;
    TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
    if (!probe) {
        Log::Error("Font " + path + ": cannot open: " + TTF_GetError());
        return nullptr;
    }
    return std::make_shared<Font>(Private{}, path, probe);
}

TTF_Font* Font::AtSize(int pixelSize) {
    if (pixelSize <= 0) return nullptr;
    for (const auto& [size, face] : faces_) {
        if (size == pixelSize) return face;
    }
    TTF_Font* face = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!face) {
        Log::Error("Font " + path_ + ": cannot open at size " + std::to_string(pixelSize) + ": " + TTF_GetError());
        return nullptr;
    }
    faces_.push_back({pixelSize, face});
    return face;
}

Raster RenderTextToRaster(Font& font, std::string_view text, int size, Color color, int wrapWidth, TextOutline outline,
                          TextAlign align) {
    TTF_Font* face = text.empty() ? nullptr : font.AtSize(size);
    if (!face) return {};
    const std::string str(text);
    TTF_SetFontWrappedAlign(face, align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
    TTF_SetFontOutline(face, 0);
    Raster fill = RenderPass(face, str, color, wrapWidth);
    if (outline.width <= 0 || fill.empty()) return fill;
    // The outlined glyphs are `width` larger on every side; the fill sits centred on them.
    TTF_SetFontOutline(face, outline.width);
    Raster rim = RenderPass(face, str, outline.color, wrapWidth > 0 ? wrapWidth + 2 * outline.width : 0);
    TTF_SetFontOutline(face, 0);
    if (rim.empty()) return fill;
    rim.DrawImage(fill, outline.width, outline.width);
    return rim;
}

std::shared_ptr<Texture> RenderTextToTexture(Font& font, std::string_view text, int size, Color color, int wrapWidth,
                                             TextOutline outline, TextAlign align) {
    const Raster r = RenderTextToRaster(font, text, size, color, wrapWidth, outline, align);
    return Texture::FromRaster(r, "text:" + std::string(text.substr(0, 32)));
}

}  // namespace engine
