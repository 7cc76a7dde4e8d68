#include "ui/art/ui_art.h"

#include <string>

#include "engine/render/raster.h"
#include "engine/render/texture.h"
#include "ui/art/ui_decor.h"
#include "ui/art/ui_palette.h"
#include "ui/art/ui_shapes.h"

namespace ui_art {
namespace {

SpritePtr ToSprite(const engine::Raster& r, const std::string& name) {
    return engine::Sprite::Create(engine::Texture::FromRaster(r, "UI/" + name), {0.5f, 0.5f}, 100, {}, "UI/" + name);
}

engine::Raster AdBadge() {
    engine::Raster r = PaintButton(96, 64, 14, kGreen);
    const engine::Raster video = PaintIcon(Icon::Video, 40);
    r.DrawImage(video, 28, 8);
    return r;
}

}  // namespace

UiArt UiArt::Paint() {
    UiArt a;
    a.sky = ToSprite(PaintSkyStrip(256, kSkyTop, kSkyMid, kSkyBottom), "Sky");
    a.cloud = ToSprite(PaintCloud(360, 170), "Cloud");
    a.panel = ToSprite(PaintPanel(260, 260, 64), "Panel");
    a.ribbon = ToSprite(PaintRibbon(900, 190), "Ribbon");
    a.toast = ToSprite(PaintToast(170, 150), "Toast");
    a.barTrack = ToSprite(PaintCapsule(760, 64, kTrack, kTrack.WithAlpha(0.7f), false), "BarTrack");
    a.barFill = ToSprite(PaintCapsule(740, 44, kFillTop, kFillBottom, true), "BarFill");
    a.titlePill = ToSprite(PaintCapsule(620, 76, kInk.WithAlpha(0.55f), kInk.WithAlpha(0.7f), false), "TitlePill");
    a.grabBar = ToSprite(PaintGrabBar(560, 40), "GrabBar");
    a.white = ToSprite(engine::Raster(4, 4, kWhite), "White");

    a.roundNight = ToSprite(PaintButton(170, 170, 48, kNight), "RoundNight");
    a.tileOrange = ToSprite(PaintButton(250, 230, 48, kOrange), "TileOrange");
    a.tilePink = ToSprite(PaintButton(250, 230, 48, kPink), "TilePink");
    a.tilePurple = ToSprite(PaintButton(250, 230, 48, kPurple), "TilePurple");
    a.roundOrange = ToSprite(PaintButton(190, 190, 80, kOrange), "RoundOrange");
    a.roundBlue = ToSprite(PaintButton(190, 190, 80, kBlue), "RoundBlue");
    a.pillGreen = ToSprite(PaintButton(480, 180, 72, kGreen), "PillGreen");
    a.adBadge = ToSprite(AdBadge(), "AdBadge");

    a.star = ToSprite(PaintStar(200), "Star");
    a.shine = ToSprite(PaintShine(720), "Shine");
    a.timerRing = ToSprite(PaintTimerRing(300), "TimerRing");
    for (size_t i = 0; i < a.confetti.size(); ++i) {
        a.confetti[i] = ToSprite(PaintConfetti(static_cast<int>(i)), "Confetti" + std::to_string(i));
    }
    for (size_t i = 0; i < a.icons.size(); ++i) {
        a.icons[i] = ToSprite(PaintIcon(static_cast<Icon>(i), 120), "Icon" + std::to_string(i));
    }
    return a;
}

const UiArt& UiArt::Get() {
    static const UiArt art = Paint();
    return art;
}

}  // namespace ui_art
