/*
 * Paints the artwork of the ad screens in code and offers it as one shared set of sprites.
 * AdArt::Get fills the set on its first call, pairing each sprite's name and size with a callback
 * that draws it. The callbacks either use the common button and capsule painters of ui_art
 * directly or go through the local functions, which add symbols, rims or shadows with Raster
 * calls. The size given to Lazy is repeated in its callback, so the two must be changed together.
 */
#include "ui/ads/ad_art.h"

#include <functional>
#include <string>

#include "engine/render/raster.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "ui/art/ui_palette.h"
#include "ui/art/ui_shapes.h"

namespace ad_art {
namespace {

using engine::Color;
using engine::Paint;
using engine::Raster;
using engine::Vec2;
using ui_art::kShadowMargin;

// Puts the sprites under one name prefix, which keeps them apart from other interface art.
SpritePtr Lazy(const std::string& name, int w, int h, std::function<Raster()> paint) {
    return ui_art::LazySprite("UI/Ads/" + name, w, h, std::move(paint));
}

/// A round night button with a white cross on its face.
Raster CloseRound(int size) {
    Raster r = ui_art::PaintButton(size, size, size, ui_art::kNight);
    const float c = size * 0.5f, arm = size * 0.16f;
    const float y = c - 4;  // the face sits above its lip
    // The sign flips the slope, so two passes draw both diagonals. At size 150 the centre is (75,
    // 71) and the arms reach 24 to each side.
    for (float s : {-1.0f, 1.0f})
        r.DrawLine({c - arm, y - arm * s}, {c + arm, y + arm * s}, 12, Paint::Solid(ui_art::kWhite));
    return r;
}

/// A round button with a downward chevron.
Raster Chevron(int size) {
    Raster r = ui_art::PaintButton(size, size, size, ui_art::kNight);
    const float c = size * 0.5f, w = size * 0.15f;
    // Y grows downwards, so the middle point is the tip. At size 120 the ends lie at y = 45.2 and
    // the tip at y = 65.
    const Vec2 points[] = {{c - w, c - w * 0.6f - 4}, {c, c + w * 0.5f - 4}, {c + w, c - w * 0.6f - 4}};
    r.DrawPolyline(points, 10, Paint::Solid(ui_art::kWhite));
    return r;
}

/// A cream face with a thin gold rim, no shadow: banners sit flat on the screen's edge.
Raster Strip(int w, int h) {
    Raster r(w, h);
    // The rim is a full-size fill; the face drawn over it, inset by 6, leaves only a 6-pixel
    // border showing. The order matters.
    r.FillRoundRect(0, 0, w, h, 26, Paint::Linear({0, 0}, ui_art::kPanelRim, {0, float(h)}, Color::Hex(0xD99A4E)));
    r.FillRoundRect(6, 6, w - 12, h - 12, 22,
                    Paint::Linear({0, 0}, ui_art::kPanelTop, {0, float(h)}, ui_art::kPanelBottom));
    return r;
}

/// The game's app icon: the mascot's round face on a sky-blue tile.
Raster IconTile(int size) {
    Raster r(size, size);
    const float s = float(size);
    r.FillRoundRect(0, 0, s, s, s * 0.22f, Paint::Linear({0, 0}, ui_art::kSkyTop, {0, s}, ui_art::kSkyBottom));
    // The face sits a little below the middle, leaving room for the hands above.
    const Vec2 c{s * 0.5f, s * 0.52f};
    r.FillCircle(c, s * 0.3f, Paint::Solid(Color::Hex(0xFFE2C6)));
    r.StrokeCircle(c, s * 0.3f, 5, Paint::Solid(ui_art::kInk));
    r.FillCircle({c.x - s * 0.1f, c.y - s * 0.03f}, s * 0.035f, Paint::Solid(ui_art::kInk));
    r.FillCircle({c.x + s * 0.1f, c.y - s * 0.03f}, s * 0.035f, Paint::Solid(ui_art::kInk));
    const Vec2 smile[] = {{c.x - s * 0.1f, c.y + s * 0.08f}, {c.x, c.y + s * 0.14f}, {c.x + s * 0.1f, c.y + s * 0.08f}};
    r.DrawPolyline(smile, 4, Paint::Solid(ui_art::kInk));
    // The two hands held up, as the character hangs.
    for (float side : {-1.0f, 1.0f})
        r.FillCircle({c.x + side * s * 0.36f, s * 0.16f}, s * 0.08f, Paint::Solid(ui_art::kWhite));
    // The inset of 1.5 is half the line width, which keeps the outline within the tile.
    r.StrokeRoundRect(1.5f, 1.5f, s - 3, s - 3, s * 0.22f, 3, Paint::Solid(ui_art::kWhite.WithAlpha(0.8f)));
    return r;
}

// A white rounded card, inset by the shadow margin on each side so that the shadow has room inside
// the sprite.
Raster Card(int size) {
    const float m = kShadowMargin;
    Raster shape(size, size);
    shape.FillRoundRect(m, m, size - 2 * m, size - 2 * m, 60, Paint::Solid(ui_art::kWhite));
    Raster out = ui_art::WithShadow(shape, 14, 24);
    return out;
}

}  // namespace

const AdArt& AdArt::Get() {
    // A function-local static is built once, even with concurrent first calls, and the returned
    // reference stays valid until the program exits.
    static const AdArt art = [] {
        AdArt a;
        a.closeRound = Lazy("CloseRound", 150, 150, [] { return CloseRound(150); });
        // A radius of 55 is half the height of 110, which makes the ends full half circles.
        a.skipPill = Lazy("SkipPill", 230, 110, [] { return ui_art::PaintButton(230, 110, 55, ui_art::kNight); });
        a.adTag = Lazy("AdTag", 120, 64,
                       [] { return ui_art::PaintCapsule(120, 64, ui_art::kGoldLight, ui_art::kGold, true); });
        a.card = Lazy("Card", 260, 260, [] { return Card(260); });
        a.strip = Lazy("Strip", 240, 150, [] { return Strip(240, 150); });
        a.iconTile = Lazy("IconTile", 120, 120, [] { return IconTile(120); });
        a.chevron = Lazy("Chevron", 120, 120, [] { return Chevron(120); });
        a.pillBlue = Lazy("PillBlue", 400, 160, [] { return ui_art::PaintButton(400, 160, 64, ui_art::kBlue); });
        a.pillGreenSmall =
            Lazy("PillGreenSmall", 400, 160, [] { return ui_art::PaintButton(400, 160, 64, ui_art::kGreen); });
        return a;
    }();
    return art;
}

}  // namespace ad_art
