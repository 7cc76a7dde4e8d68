#include "ui/art/ui_art.h"

#include <functional>
#include <string>

#include "engine/render/picture_recipe.h"
#include "engine/render/raster.h"
#include "engine/render/texture.h"
#include "ui/art/ui_decor.h"
#include "ui/art/ui_palette.h"
#include "ui/art/ui_shapes.h"

namespace ui_art {

SpritePtr LazySprite(const std::string& name, int w, int h, std::function<engine::Raster()> paint) {
    auto texture = engine::Texture::FromRecipe(engine::MakeRecipe(name, w, h, std::move(paint)));
    return engine::Sprite::Create(std::move(texture), {0.5f, 0.5f}, 100, {}, name);
}

namespace {

SpritePtr Lazy(const std::string& name, int w, int h, std::function<engine::Raster()> paint) {
    return LazySprite("UI/" + name, w, h, std::move(paint));
}

SpritePtr Button(const std::string& name, int w, int h, float radius, const ButtonColors& colors) {
    return Lazy(name, w, h, [=] { return PaintButton(w, h, radius, colors); });
}

SpritePtr Capsule(const std::string& name, int w, int h, engine::Color top, engine::Color bottom, bool gloss) {
    return Lazy(name, w, h, [=] { return PaintCapsule(w, h, top, bottom, gloss); });
}

engine::Raster AdBadge() {
    engine::Raster r = PaintButton(96, 64, 14, kGreen);
    const engine::Raster video = PaintIcon(Icon::Video, 40);
    r.DrawImage(video, 28, 8);
    return r;
}

}  // namespace

UiArt UiArt::Make() {
    UiArt a;
    a.sky = Lazy("Sky", 4, 256, [] { return PaintSkyStrip(256, kSkyTop, kSkyMid, kSkyBottom); });
    a.cloud = Lazy("Cloud", 360, 170, [] { return PaintCloud(360, 170); });
    a.panel = Lazy("Panel", 260, 260, [] { return PaintPanel(260, 260, 64); });
    a.ribbon = Lazy("Ribbon", 900, 190, [] { return PaintRibbon(900, 190); });
    a.toast = Lazy("Toast", 170, 150, [] { return PaintToast(170, 150); });
    a.barTrack = Capsule("BarTrack", 760, 64, kTrack, kTrack.WithAlpha(0.7f), false);
    a.barFill = Capsule("BarFill", 740, 44, kFillTop, kFillBottom, true);
    a.titlePill = Capsule("TitlePill", 620, 76, kInk.WithAlpha(0.55f), kInk.WithAlpha(0.7f), false);
    a.grabBar = Lazy("GrabBar", 560, 40, [] { return PaintGrabBar(560, 40); });
    a.white = Lazy("White", 4, 4, [] { return engine::Raster(4, 4, kWhite); });

    a.roundNight = Button("RoundNight", 170, 170, 48, kNight);
    a.tileOrange = Button("TileOrange", 250, 230, 48, kOrange);
    a.tilePink = Button("TilePink", 250, 230, 48, kPink);
    a.tilePurple = Button("TilePurple", 250, 230, 48, kPurple);
    a.roundOrange = Button("RoundOrange", 190, 190, 80, kOrange);
    a.roundBlue = Button("RoundBlue", 190, 190, 80, kBlue);
    a.pillGreen = Button("PillGreen", 480, 180, 72, kGreen);
    a.roundGreen = Button("RoundGreen", 170, 170, 72, kGreen);
    a.roundPurple = Button("RoundPurple", 170, 170, 72, kPurple);
    a.roundPink = Button("RoundPink", 170, 170, 72, kPink);
    a.cellTile = Button("CellTile", 290, 230, 52, kTint);
    a.adBadge = Lazy("AdBadge", 96, 64, AdBadge);

    a.star = Lazy("Star", 200, 200, [] { return PaintStar(200); });
    a.shine = Lazy("Shine", 720, 720, [] { return PaintShine(720); });
    a.timerRing = Lazy("TimerRing", 300, 300, [] { return PaintTimerRing(300); });
    for (size_t i = 0; i < a.confetti.size(); ++i) {
        const int index = static_cast<int>(i);
        const engine::Vec2 size = ConfettiSize(index);
        a.confetti[i] = Lazy("Confetti" + std::to_string(i), static_cast<int>(size.x), static_cast<int>(size.y),
                             [index] { return PaintConfetti(index); });
    }
    for (size_t i = 0; i < a.icons.size(); ++i) {
        const auto icon = static_cast<Icon>(i);
        a.icons[i] = Lazy("Icon" + std::to_string(i), 120, 120, [icon] { return PaintIcon(icon, 120); });
    }
    return a;
}

const UiArt& UiArt::Get() {
    static const UiArt art = Make();
    return art;
}

std::vector<SpritePtr> UiArt::All() const {
    std::vector<SpritePtr> all = {sky,       cloud,      panel,      ribbon,   toast,       barTrack,
                                  barFill,   titlePill,  grabBar,    white,    roundNight,  tileOrange,
                                  tilePink,  tilePurple, roundOrange, roundBlue, pillGreen, adBadge, roundGreen, roundPurple, roundPink, cellTile,
                                  star,      shine,      timerRing};
    all.insert(all.end(), confetti.begin(), confetti.end());
    all.insert(all.end(), icons.begin(), icons.end());
    return all;
}

}  // namespace ui_art
