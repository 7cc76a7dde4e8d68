/*
 * Draws a label as one textured quad whose texture is rendered only when its inputs change.
 * MakeKey gathers those inputs in whole screen pixels, and PopulateMesh and Warm compare the
 * result with the key of the last render, calling Rebuild on a difference or when there is no
 * texture. Rebuild picks the size, gets the texture from the shared cache and stores both key and
 * texture in the label's state. Both callers must rule out a null font and a canvas scale of zero
 * or less first, because Rebuild dereferences the one and divides by the other.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/font.h"
#include "engine/render/resource_library.h"
#include "engine/render/text_cache.h"

namespace engine {
namespace {

/// A font by resource path, opened once and shared.
std::shared_ptr<Font> SharedFont(std::string_view name) {
    // Only a successful load is registered, so a name that failed is looked up again by the next
    // label that uses it.
    if (auto f = ResourceLibrary<Font>::Find(name)) return f;
    const auto path = Resources::Resolve(name, ResourceKind::Font);
    if (!path) return nullptr;
    auto f = Font::Load(path->string());
    if (f) ResourceLibrary<Font>::Register(std::string(name), f);
    return f;
}

TextAlign HorizontalOf(TextAnchor a) {
    // Relies on the enum's order, three columns to a row: MiddleRight is 5, so column 5 % 3 = 2
    // and row 5 / 3 = 1.
    const int column = static_cast<int>(a) % 3;
    return column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
}

/// 0 upper, 1 middle, 2 lower.
int RowOf(TextAnchor a) { return static_cast<int>(a) / 3; }

/// Screen pixels for `units`; the bound keeps lround in range for any float.
int Pixels(float units, float scale) {
    constexpr float kBound = 1e8f;
    return static_cast<int>(std::lround(std::clamp(units * scale, -kBound, kBound)));
}

}  // namespace

void Text::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    Field(v, "text", text);
    Field(v, "font", fontName);
    Field(v, "fontSize", fontSize);
    Field(v, "alignment", alignment);
    Field(v, "outlineColor", outlineColor);
    Field(v, "outlineWidth", outlineWidth);
    Field(v, "wrap", wrap);
    Field(v, "bestFit", bestFit);
    Field(v, "minFontSize", minFontSize);
}

void Text::Awake() {
    Graphic::Awake();
    // A font assigned before Awake is kept, and fontName is then ignored.
    if (font || fontName.empty()) return;
    font = SharedFont(fontName);
    if (!font) Log::Error("Text on " + object().Path() + ": field \"font\": no font \"" + fontName + "\"");
}

Texture* Text::mainTexture() const { return s_->texture.get(); }

void Text::MakeKey(const UIMeshContext& ctx, Key& key) const {
    const float s = ctx.canvasScale;
    if (key.text != text) key.text = text;  // assigns (and may allocate) only on a change
    key.font = font.get();
    key.pixelSize = std::clamp(Pixels(float(fontSize), s), 1, kMaxPixels);
    key.wrapPixels = wrap ? std::max(1, Pixels(ctx.rect.w, s)) : 0;
    key.outlinePixels = std::clamp(Pixels(outlineWidth, s), 0, kMaxPixels / 4);
    // Taking the smaller of the two sizes keeps minPixels at or below pixelSize, which the search
    // in Rebuild needs as its lower end.
    key.minPixels = std::clamp(Pixels(float(std::min(minFontSize, fontSize)), s), 1, kMaxPixels);
    // Zero without best fit, so a change of the rect's height alone does not force a new texture.
    key.boxW = bestFit ? Pixels(ctx.rect.w, s) : 0;
    key.boxH = bestFit ? Pixels(ctx.rect.h, s) : 0;
    // Opacity is left out of the key and goes into the quad's vertices instead, so a fade does not
    // render the text again.
    key.color = color.WithAlpha(1);
    // With no outline the colour is fixed, so changing outlineColor then has no effect on the key.
    key.outline = key.outlinePixels > 0 ? outlineColor : Color{};
    key.alignment = alignment;
    key.bestFit = bestFit;
}

void Text::Rebuild(const Key& key, float canvasScale) {
    ++s_->rebuilds;
    s_->key = key;
    auto& cache = TextCache::Shared();
    const TextOutline outline{key.outlinePixels, key.outline};
    const TextAlign align = HorizontalOf(key.alignment);
    auto render = [&](int px) { return cache.Get(font, key.text, px, key.color, key.wrapPixels, outline, align); };
    // A size fits when its text does; one line is measured, anything else is rendered to see.
    auto fits = [&](int px) {
        int w = 0, h = 0;
        if (key.wrapPixels > 0 || !MeasureLine(*font, key.text, px, outline, w, h)) {
            const std::shared_ptr<Texture> t = render(px);
            if (!t) return true;
            w = t->width();
            h = t->height();
        }
        // One pixel of slack each way: a box 200 wide accepts a text 201 wide.
        return w <= key.boxW + 1 && h <= key.boxH + 1;
    };
    int size = key.pixelSize;
    if (key.bestFit && !fits(size)) {
        // The largest size that fits, by halving the range: a handful of measures, only on a change.
        int lo = key.minPixels, hi = size - 1;
        // Starts from the minimum, which is used even if it does not fit either.
        size = lo;
        while (lo < hi) {
            // Rounds up so the range always shrinks: with lo 10 and hi 11, rounding down would try
            // 10, set lo to 10 again and never end.
            const int mid = (lo + hi + 1) / 2;
            if (fits(mid)) {
                lo = mid;
                size = mid;
            } else {
                hi = mid - 1;
            }
        }
    }
    std::shared_ptr<Texture> tex = render(size);
    s_->texture = std::move(tex);
    // Back to canvas units: 60 pixels at a scale of 1.5 is 40.
    s_->drawnSize = static_cast<int>(std::lround(size / canvasScale));
}

bool Text::Warm(const UIRect& rect, float canvasScale) {
    if (!font || text.empty() || canvasScale <= 0 || !enabled()) return false;
    static Key wanted;
    // MakeKey reads only the rect and the scale from the context, so the values between them do
    // not affect the key.
    MakeKey({rect, color, 1, canvasScale}, wanted);
    if (wanted == s_->key && s_->texture) return false;
    Rebuild(wanted, canvasScale);
    return true;
}

void Text::PopulateMesh(UIMesh& mesh, const UIMeshContext& ctx) {
    if (!font) {
        if (!s_->warnedFont && !text.empty()) Log::Error("Text on " + object().Path() + ": no font to draw with");
        s_->warnedFont = true;
        return;
    }
    if (text.empty() || ctx.canvasScale <= 0) return;
    // Built in a reused key, so an unchanged label neither allocates nor renders.
    static Key wanted;
    MakeKey(ctx, wanted);
    if (!(wanted == s_->key) || !s_->texture) Rebuild(wanted, ctx.canvasScale);
    const Texture* tex = s_->texture.get();
    if (!tex) return;

    // Dividing by the scale undoes the one in MakeKey, so a texture 300 pixels wide at 1.5 covers
    // 200 units.
    const float w = tex->width() / ctx.canvasScale, h = tex->height() / ctx.canvasScale;
    const UIRect& r = ctx.rect;
    const int column = static_cast<int>(alignment) % 3, row = RowOf(alignment);
    // A text wider than its rect overflows on the side away from its alignment, or equally on both
    // when centred: 140 in 100 starts 20 left of the rect.
    const float x = column == 0 ? r.x : column == 1 ? r.x + (r.w - w) * 0.5f : r.x + r.w - w;
    const float y = row == 0 ? r.y + r.h - h : row == 1 ? r.y + (r.h - h) * 0.5f : r.y;
    // The texture carries the colours; the vertices carry the tint and the opacity.
    const Color t = tint();
    mesh.AddQuad({x, y, w, h}, {0, 0, 1, 1}, {t.r, t.g, t.b, color.a * t.a * ctx.groupAlpha});
}

}  // namespace engine
