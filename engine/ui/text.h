// A UI label: text in a TTF font, aligned in its rect, wrapped and optionally shrunk to fit, with an
// outline. Its texture is made again only when what it shows changes.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/graphic.h"
#include "engine/ui/not_copied.h"

namespace engine {

class Font;

/// Where the text block sits in the rect: vertical (Upper, Middle, Lower) × horizontal (Left,
/// Center, Right). The horizontal part also aligns the lines of wrapped text with each other.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array<std::pair<int, const char*>, 9> kNames{{
        {static_cast<int>(TextAnchor::UpperLeft), "UpperLeft"},
        {static_cast<int>(TextAnchor::UpperCenter), "UpperCenter"},
        {static_cast<int>(TextAnchor::UpperRight), "UpperRight"},
        {static_cast<int>(TextAnchor::MiddleLeft), "MiddleLeft"},
        {static_cast<int>(TextAnchor::MiddleCenter), "MiddleCenter"},
        {static_cast<int>(TextAnchor::MiddleRight), "MiddleRight"},
        {static_cast<int>(TextAnchor::LowerLeft), "LowerLeft"},
        {static_cast<int>(TextAnchor::LowerCenter), "LowerCenter"},
        {static_cast<int>(TextAnchor::LowerRight), "LowerRight"},
    }};
};

/// Sizes are canvas units; the text is rasterised at its size times the canvas's scale, so it is
/// sharp on every screen. The texture holds the colours, so a change of `color`'s red, green or blue
/// (or of the text, size, outline, alignment, wrap width) makes it again, while opacity changes
/// (alpha tweens, group fades) and press tints only change how it is drawn.
class Text : public Graphic {
    ENGINE_COMPONENT(Text)

    std::string text;
    /// Null: `fontName` is loaded on Awake (and shared by every label that names it).
    std::shared_ptr<Font> font;
    /// A font resource path, "font" in data files.
    std::string fontName = "Fonts/DejaVuSans-Bold";
    /// Canvas units; drawn at most kMaxPixels tall on screen.
    int fontSize = 40;
    /// Caps the rasterised size (and a quarter of it the outline), screen pixels: a size from data
    /// must not ask for gigabytes of glyph texture.
    static constexpr int kMaxPixels = 1024;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Color outlineColor{0, 0, 0, 1};
    /// 0 draws no outline.
    float outlineWidth = 0;
    /// Breaks lines at the rect's width; false keeps each line whole (it may overflow the rect).
    bool wrap = true;
    /// Shrinks the size (down to `minFontSize`) until the text fits the rect.
    bool bestFit = false;
    int minFontSize = 10;

    /// Declares the Graphic's fields and "text", "font", "fontSize", "alignment", "outlineColor",
    /// "outlineWidth", "wrap", "bestFit", "minFontSize".
    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void PopulateMesh(UIMesh& mesh, const UIMeshContext& ctx) override;
    Texture* mainTexture() const override;

    /// Makes the texture this label would draw in `rect` (local canvas units) at `canvasScale`, when
    /// it is not made yet; true when it made one. Lets hidden screens have their labels ready.
    bool Warm(const UIRect& rect, float canvasScale);

    void SetText(std::string_view t) { text = t; }
    /// The size last drawn at, after any best fit; 0 before the first draw.
    int drawnFontSize() const { return s_->drawnSize; }
    /// How many times the texture has been made; for checking that unchanged text is not redrawn.
    int rebuildCount() const { return s_->rebuilds; }

protected:
    bool snapsToPixels() const override { return true; }

private:
    struct Key {
        std::string text;
        const Font* font = nullptr;
        int pixelSize = 0, wrapPixels = 0, outlinePixels = 0, minPixels = 0, boxW = 0, boxH = 0;
        Color color, outline;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        bool bestFit = false;
        bool operator==(const Key&) const = default;
    };
    struct State {
        Key key;
        std::shared_ptr<Texture> texture;
        int drawnSize = 0;
        int rebuilds = 0;
        bool warnedFont = false;
    };
    /// Fills `key` for drawing in `ctx` without allocating when nothing changed.
    void MakeKey(const UIMeshContext& ctx, Key& key) const;
    void Rebuild(const Key& key, float canvasScale);

    NotCopied<State> s_;
};

}  // namespace engine
