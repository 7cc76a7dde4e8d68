// Fonts from TTF files (SDL_ttf) and text rasterised into images and textures, for the UI's labels.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/raster.h"
#include "engine/render/texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font {
    struct Private {};

public:
    /// Opens a TTF/OTF file; null plus an error line naming the path when it is missing or no font.
    static std::shared_ptr<Font> Load(const std::string& path);

    Font(Private, std::string path, TTF_Font* probe);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    const std::string& path() const { return path_; }
    /// The face at `pixelSize` (> 0) drawing glyphs with a rim `outline` pixels wide, opened on first
    /// use; null plus an error line when it cannot be. Each outline keeps a face of its own because
    /// changing a face's outline throws away every glyph it has rasterised.
    TTF_Font* AtSize(int pixelSize, int outline = 0);
    /// A face to measure text at `pixelSize` with `outline`: the drawing face when it is open, else
    /// one face per outline set to each size asked for, so trying sizes opens no face per size.
    TTF_Font* ForMeasuring(int pixelSize, int outline);

private:
    struct Face {
        int size, outline;
        TTF_Font* face;
    };
    std::string path_;
    std::vector<Face> faces_;
    std::vector<Face> measuring_;
};

/// A rim drawn around each glyph, `width` pixels wide; 0 for none.
struct TextOutline {
    int width = 0;
    Color color{0, 0, 0, 1};
    bool operator==(const TextOutline&) const = default;
};

/// How the lines of wrapped text line up.
enum class TextAlign { Left, Center, Right };

/// `text` (UTF-8; "\n" breaks lines) at `size` pixels in `color`, wrapped at `wrapWidth` pixels when > 0.
/// Empty text (or a font failure, logged) gives an empty raster.
Raster RenderTextToRaster(Font& font, std::string_view text, int size, Color color, int wrapWidth = 0,
                          TextOutline outline = {}, TextAlign align = TextAlign::Left);
/// The width and height of what RenderTextToRaster gives for one line of text (no "\n", no wrapping)
/// without drawing it: sizing a label by trying sizes then costs a lookup per size, not a render.
/// False for wrapped or several-line text and on a font failure; the caller renders to find out.
bool MeasureLine(Font& font, std::string_view text, int size, TextOutline outline, int& width, int& height);
/// As RenderTextToRaster, as a texture; null for empty text.
std::shared_ptr<Texture> RenderTextToTexture(Font& font, std::string_view text, int size, Color color,
                                             int wrapWidth = 0, TextOutline outline = {},
                                             TextAlign align = TextAlign::Left);

}  // namespace engine
