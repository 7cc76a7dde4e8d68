// The ad screens' layout: the house ad for the game itself (its title, the hanging mascot, a play
// button, the countdown ring that turns into the close button, the rewarded ad's skip button), the
// consent form over a dimmed screen, and the banners docked at the screen's edge.
#include "ui/ads/ad_overlays_builder.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "ui/ads/ad_art.h"
#include "ui/ads/ad_overlay_view.h"
#include "ui/base_button.h"
#include "ui/popup_frame.h"
#include "ui/screen_builders.h"

namespace screens {
namespace {

using ad_art::AdArt;

constexpr const char* kTagline = "Hang on. Let go. Land it!";

/// A full-screen picture that takes the pointer, so nothing under it reacts.
void Blocker(const Kit& kit, engine::Object* parent, engine::Color color) {
    engine::Object* o = kit.Fill("Blocker", parent);
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(kit.art().white);
    image->color = color;
}

/// A see-through image over all of `o`, so a tap anywhere on it reaches its button.
void TapTarget(engine::Object& o) { o.AddComponent<engine::Image>()->color = ui_art::kWhite.WithAlpha(0); }

LabelStyle Ink(float outline = 0) {
    LabelStyle s;
    s.color = ui_art::kInk;
    s.outlineWidth = outline;
    return s;
}

/// The small gold "AD" tag every ad carries.
void AdTag(const Kit& kit, engine::Object* parent, Vec2 at, Vec2 pos, float scale = 1) {
    engine::Image* tag = kit.Picture("AdTag", parent, AdArt::Get().adTag, at, pos, SizeOf(AdArt::Get().adTag) * scale);
    kit.Label("Label", &tag->object(), "AD", static_cast<int>(38 * scale), kCenter, {0, 2}, Vec2{100, 50} * scale,
              Ink());
}

/// A pill button with a label; its face is the button.
BaseButton* PillButton(const Kit& kit, engine::Object* parent, const std::string& name, const ui_art::SpritePtr& face,
                       const std::string& label, engine::Color outline, Vec2 at, Vec2 pos, int fontSize = 58) {
    BaseButton* b = kit.Button(name, parent, face, at, pos);
    LabelStyle style;
    style.outline = outline;
    style.outlineWidth = 6;
    const Vec2 size = SizeOf(face);
    kit.Label("Label", &b->object(), label, fontSize, kCenter, {0, Kit::kFaceLift}, {size.x - 70, size.y - 60}, style);
    return b;
}

engine::Object* BuildFullScreen(const Kit& kit, engine::Object* root, AdOverlayView& view) {
    const AdArt& art = AdArt::Get();
    engine::Object* ad = kit.Fill("AdFullScreen", root);
    Blocker(kit, ad, ui_art::kSkyBottom);
    SkyBackdrop(kit, ad);

    GameTitle(kit, ad, kTagline, {0, 560}, 0.95f);
    BuildMascot(kit, ad, {0, 250});

    LabelStyle rating;
    rating.outlineWidth = 5;
    kit.Label("TxtRating", ad, "Free to play  -  No sign-up", 46, kBottom, {0, 500}, {800, 70}, rating);
    for (int i = 0; i < 5; ++i) {
        kit.Picture("Star" + std::to_string(i), ad, kit.art().star, kBottom, {(i - 2) * 110.0f, 170}, {96, 96});
    }
    view.btnInstall = PillButton(kit, ad, "ButtonAdInstall", kit.art().pillGreen, "PLAY FREE", ui_art::kGreen.lip,
                                 kBottom, {0, 330}, 66);

    AdTag(kit, ad, kTopLeft, {50, -50});
    LabelStyle reward;
    reward.outlineWidth = 6;
    view.txtReward = kit.Label("TxtReward", ad, "", 50, kTop, {0, -80}, {520, 80}, reward);
    view.btnSkip =
        PillButton(kit, ad, "ButtonSkipAd", art.skipPill, "SKIP", ui_art::kNight.lip, kTopLeft, {40, -140}, 44);

    engine::Image* ring = kit.Picture("Countdown", ad, kit.art().timerRing, kTopRight, {-110, -110}, {150, 150});
    view.countdown = &ring->object();
    LabelStyle number;
    number.outlineWidth = 6;
    view.txtCountdown = kit.Label("TxtCountdown", &ring->object(), "5", 70, kCenter, {}, {110, 90}, number);
    view.btnClose = kit.Button("ButtonCloseAd", ad, art.closeRound, kTopRight, {-110, -110});
    return ad;
}

engine::Object* BuildConsentForm(const Kit& kit, engine::Object* root, AdOverlayView& view) {
    const AdArt& art = AdArt::Get();
    PopupParts parts = PopupFrame(kit, root, "ConsentForm", "YOUR PRIVACY", {0, 0});
    const LabelStyle body = Ink();
    LabelStyle soft = Ink();
    soft.color = ui_art::kInkSoft;
    kit.Label("TxtHeadline", parts.content, "Handhold is free thanks to ads.", 48, kCenter, {0, 270}, {720, 70}, body);
    const char* lines[] = {"We and our ad partners use data from", "this device to choose and measure ads.",
                           "You can change your choice at any", "time in the settings."};
    float y = 170;
    for (const char* line : lines) {
        kit.Label("TxtBody", parts.content, line, 36, kCenter, {0, y}, {760, 56}, soft);
        y -= 58;
    }
    view.btnAccept = PillButton(kit, parts.content, "ButtonConsentAccept", art.pillGreenSmall, "ACCEPT",
                                ui_art::kGreen.lip, kCenter, {0, -150});
    view.btnDecline = PillButton(kit, parts.content, "ButtonConsentDecline", art.pillBlue, "DECLINE",
                                 ui_art::kBlue.lip, kCenter, {0, -300}, 50);
    return parts.root;
}

/// A banner strip: the game's icon, its name and line, and a PLAY button; the whole strip is one
/// button (a tap is a click on the ad).
engine::Object* BuildStrip(const Kit& kit, engine::Object* root, const std::string& name,
                           engine::Handle<BaseButton>& tap) {
    const AdArt& art = AdArt::Get();
    engine::Object* strip = kit.Element(name, root, kBottom, {0, 0}, {1080, AdOverlayView::kStripHeight});
    kit.Sliced("Face", strip, art.strip, AdArt::kStripBorder, kCenter, {}, {1080, AdOverlayView::kStripHeight});
    TapTarget(*strip);
    tap = strip->AddComponent<BaseButton>();
    kit.Picture("Icon", strip, art.iconTile, {0, 0.5f}, {40, 0}, {110, 110});
    LabelStyle left = Ink();
    left.alignment = engine::TextAnchor::MiddleLeft;
    kit.Label("TxtName", strip, "Handhold", 46, {0, 0.5f}, {180, 26}, {520, 60}, left);
    left.color = ui_art::kInkSoft;
    kit.Label("TxtLine", strip, "Hang on, let go, land it!", 34, {0, 0.5f}, {180, -30}, {520, 50}, left);
    engine::Image* play = kit.Picture("Play", strip, art.pillGreenSmall, {1, 0.5f}, {-110, -4}, {240, 96});
    LabelStyle label;
    label.outline = ui_art::kGreen.lip;
    label.outlineWidth = 4;
    kit.Label("Label", &play->object(), "PLAY", 40, kCenter, {0, 3}, {160, 50}, label);
    AdTag(kit, strip, kTopRight, {-20, -14}, 0.7f);
    return strip;
}

/// The collapsible banner opened tall: a card with the game's pitch and the collapse button on top.
engine::Object* BuildTall(const Kit& kit, engine::Object* root, AdOverlayView& view) {
    const AdArt& art = AdArt::Get();
    engine::Object* tall =
        kit.Element("BannerCollapsibleTall", root, kBottom, {0, 0}, {1080, AdOverlayView::kTallHeight});
    kit.Sliced("Face", tall, art.strip, AdArt::kStripBorder, kCenter, {}, {1080, AdOverlayView::kTallHeight});
    TapTarget(*tall);
    view.btnCollapsibleTall = tall->AddComponent<BaseButton>();
    engine::Object* sky = kit.Element("Sky", tall, kTop, {0, -20}, {1040, 330});
    kit.Sliced("Card", sky, art.card, AdArt::kCardBorder, kCenter, {}, {1040, 330})->color = ui_art::kSkyMid;
    kit.Picture("Icon", sky, art.iconTile, {0, 0.5f}, {50, 0}, {220, 220});
    GameTitle(kit, sky, kTagline, {130, 50}, 0.6f);
    kit.Label("TxtRating", tall, "Free to play  -  No sign-up", 44, kCenter, {0, -85}, {800, 64}, Ink());
    engine::Image* play = kit.Picture("Play", tall, kit.art().pillGreen, kBottom, {0, 30});
    LabelStyle label;
    label.outline = ui_art::kGreen.lip;
    label.outlineWidth = 6;
    kit.Label("Label", &play->object(), "PLAY FREE", 60, kCenter, {0, Kit::kFaceLift}, {400, 110}, label);
    AdTag(kit, tall, kTopLeft, {30, 30});
    view.btnCollapse = kit.Button("ButtonCollapseBanner", tall, art.chevron, kTopRight, {-80, 50});
    return tall;
}

}  // namespace

AdOverlayView* BuildAdOverlays(const Kit& kit, engine::Object* canvas, engine::Object* hudBottomBar) {
    engine::Object* root = kit.Fill("Ads", canvas);
    root->SetActive(false);  // its fields are set before it wakes
    auto* view = root->AddComponent<AdOverlayView>();
    view->hudBottomBar = hudBottomBar;
    view->mediationStrip = BuildStrip(kit, root, "BannerMediation", view->btnMediationBanner);
    view->collapsibleStrip = BuildStrip(kit, root, "BannerCollapsible", view->btnCollapsibleBanner);
    view->collapsibleTall = BuildTall(kit, root, *view);
    view->fullScreen = BuildFullScreen(kit, root, *view);
    view->consentForm = BuildConsentForm(kit, root, *view);
    root->SetActive(true);
    return view;
}

}  // namespace screens
