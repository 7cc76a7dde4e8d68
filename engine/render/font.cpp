/*
 * Opens font faces on demand and renders UTF-8 text through SDL_ttf into rasters and textures.
 * Font keeps two lists: faces for drawing, one per size and outline, and faces for measuring, one
 * per outline, which are resized as needed. Drawing renders the fill first and, when a rim is
 * asked for, renders the text again with an outlined face and lays the fill on top. Measuring
 * prefers a drawing face that is already open.
 */
#include "engine/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/frame_phases.h"
#include "engine/core/log.h"
#include "engine/render/render_types.h"

namespace engine {
namespace {

// SDL_ttf counts its initialisations, so it is started only when it is not running yet.
bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() == 0) return true;
    Log::Error(std::string("Font: cannot start SDL_ttf: ") + TTF_GetError());
    return false;
}

Raster RasterFromSurface(SDL_Surface* s) {
    Raster out(s->w, s->h);
    // Surface rows may be padded, so the source uses its own pitch while the raster's rows are
    // packed at 4 bytes per pixel.
    SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32, out.data(), s->w * 4);
    return out;
}

/// One pass of the text at the face's current outline setting; empty raster on failure.
Raster RenderPass(TTF_Font* face, const std::string& text, Color color, int wrapWidth) {
    ENGINE_PHASE("text");
    const Rgba8 c = ToRgba8(color);
    // A width of 0 breaks lines only at "\n". Negative widths become 0 too, since the cast to
    // unsigned would turn them into huge ones.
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

// The face opened to test the file is kept as the drawing face for size 16 without outline, so
// AtSize(16) finds it instead of opening another.
Font::Font(Private, std::string path, TTF_Font* probe) : path_(std::move(path)) { faces_.push_back({16, 0, probe}); }

Font::~Font() {
    // Faces close only while SDL_ttf is still running.
    if (!TTF_WasInit()) return;
    for (const Face& f : faces_) TTF_CloseFont(f.face);
    for (const Face& f : measuring_) TTF_CloseFont(f.face);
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

TTF_Font* Font::AtSize(int pixelSize, int outline) {
    if (pixelSize <= 0 || outline < 0) return nullptr;
    for (const Face& f : faces_) {
        if (f.size == pixelSize && f.outline == outline) return f.face;
    }
    TTF_Font* face = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!face) {
        Log::Error("Font " + path_ + ": cannot open at size " + std::to_string(pixelSize) + ": " + TTF_GetError());
        return nullptr;
    }
    if (outline > 0) TTF_SetFontOutline(face, outline);
    // Kept until the Font is destroyed, so each new pair of size and outline adds an open face;
    // callers must not close it.
    faces_.push_back({pixelSize, outline, face});
    return face;
}

TTF_Font* Font::ForMeasuring(int pixelSize, int outline) {
    if (pixelSize <= 0 || outline < 0) return nullptr;
    for (const Face& f : faces_) {
        if (f.size == pixelSize && f.outline == outline) return f.face;
    }
    // Trying sizes 40, 38 and 36 with one outline opens a single face and resizes it twice. The
    // face returned therefore holds its size only until the next call with the same outline.
    for (Face& f : measuring_) {
        if (f.outline != outline) continue;
        if (f.size != pixelSize) {
            if (TTF_SetFontSize(f.face, pixelSize) != 0) return nullptr;
            // Recorded only after the resize succeeds, so a failed one is tried again next time.
            f.size = pixelSize;
        }
        return f.face;
    }
    TTF_Font* face = TTF_OpenFont(path_.c_str(), pixelSize);
    if (!face) return nullptr;  // AtSize reports it when the text is drawn
    if (outline > 0) TTF_SetFontOutline(face, outline);
    measuring_.push_back({pixelSize, outline, face});
    return face;
}

Raster RenderTextToRaster(Font& font, std::string_view text, int size, Color color, int wrapWidth, TextOutline outline,
                          TextAlign align) {
    TTF_Font* face = text.empty() ? nullptr : font.AtSize(size);
    if (!face) return {};
    // SDL_ttf needs a terminated string, which a string_view does not promise.
    const std::string str(text);
    const int wrappedAlign = align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                             : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                         : TTF_WRAPPED_ALIGN_LEFT;
    // The alignment stays on the shared face after a call, so it is set before every render.
    TTF_SetFontWrappedAlign(face, wrappedAlign);
    Raster fill = RenderPass(face, str, color, wrapWidth);
    if (outline.width <= 0 || fill.empty()) return fill;
    // The outlined glyphs are `width` larger on every side; the fill sits centred on them.
    TTF_Font* rimFace = font.AtSize(size, outline.width);
    if (!rimFace) return fill;
    TTF_SetFontWrappedAlign(rimFace, wrappedAlign);
    // The wrap width grows by the rim on both sides to match the fill's line breaks: wrapping at
    // 200 with a rim of 3 gives 206, and the fill then lands at (3, 3). If the rim cannot be made,
    // the plain fill is returned.
    Raster rim = RenderPass(rimFace, str, outline.color, wrapWidth > 0 ? wrapWidth + 2 * outline.width : 0);
    if (rim.empty()) return fill;
    rim.DrawImage(fill, outline.width, outline.width);
    return rim;
}

bool MeasureLine(Font& font, std::string_view text, int size, TextOutline outline, int& width, int& height) {
    // "\n" is refused because TTF_SizeUTF8 measures a single line.
    if (text.empty() || text.find('\n') != std::string_view::npos) return false;
    // The rendered text is the rim's size when there is a rim, else the fill's.
    TTF_Font* face = font.ForMeasuring(size, std::max(outline.width, 0));
    if (!face) return false;
    const std::string str(text);
    return TTF_SizeUTF8(face, str.c_str(), &width, &height) == 0 && width > 0 && height > 0;
}

std::shared_ptr<Texture> RenderTextToTexture(Font& font, std::string_view text, int size, Color color, int wrapWidth,
                                             TextOutline outline, TextAlign align) {
    const Raster r = RenderTextToRaster(font, text, size, color, wrapWidth, outline, align);
    // The texture's name carries at most the first 32 bytes of the text.
    return Texture::FromRaster(r, "text:" + std::string(text.substr(0, 32)));
}

}  // namespace engine
