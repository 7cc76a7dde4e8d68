// The rating popup's layout: a question, five star buttons (each an unlit star under its lit one),
// the promise of what a rating does, and a close button on the panel's corner.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "ui/base_button.h"
#include "ui/popup_frame.h"
#include "ui/rating/rate_popup.h"
#include "ui/screen_builders.h"

namespace screens {
namespace {

// The step is 2 units wider than a star, so neighbouring tap targets don't overlap.
constexpr float kStarSize = 150, kStarStep = 152;
constexpr engine::Color kUnlit = ui_art::kInkSoft.WithAlpha(0.22f);

}  // namespace

// The root stays inactive throughout, so RatePopup::Awake finds the star and close buttons already
// in place when it binds them. `storeUrl` is left for RateController::Awake to fill.
RatePopup* BuildRatePopup(const Kit& kit, engine::Object* canvas) {
    const ui_art::UiArt& art = kit.art();
    PopupParts parts = PopupFrame(kit, canvas, "RatePopup", "ENJOYING IT?", {0, 0});
    auto* popup = parts.root->AddComponent<RatePopup>();
    popup->container = parts.container;

    LabelStyle ask;
    ask.color = ui_art::kInkSoft;
    ask.outlineWidth = 0;
    kit.Label("TxtAsk", parts.content, "How many stars would you give us?", 46, kCenter, {0, 250}, {720, 80}, ask);

    for (int i = 0; i < RatePopup::kStarCount; ++i) {
        // Centres the row on the middle star: i = 0 gives x = -304, i = 2 gives 0 and i = 4 gives
        // 304.
        const Vec2 pos{(static_cast<float>(i) - 2) * kStarStep, 40};
        const std::string n = std::to_string(i + 1);
        engine::Object* slot = kit.Element("ButtonStar" + n, parts.content, kCenter, pos, {kStarSize, kStarSize});
        engine::Image* unlit = kit.Picture("Unlit", slot, art.star, kCenter, {}, {kStarSize, kStarSize});
        unlit->color = kUnlit;
        // Picture turns pointer hits off, and the slot has no image of its own. The unlit star
        // takes the hits because it stays shown while RatePopup::Light hides the lit one.
        unlit->raycastTarget = true;  // the whole star is the tap target
        engine::Image* lit = kit.Picture("Lit", slot, art.star, kCenter, {}, {kStarSize, kStarSize});
        // Both lists are filled in the same pass, so index i means star i + 1 in each.
        popup->stars.emplace_back(&lit->object());
        popup->btns.emplace_back(slot->AddComponent<BaseButton>());
    }

    LabelStyle note;
    note.color = ui_art::Color::Hex(0x9A7B55);
    note.outlineWidth = 0;
    kit.Label("TxtNote", parts.content, "Five stars take you to the store page", 40, kCenter, {0, -140}, {720, 70},
              note);
    BaseButton* later = kit.Button("ButtonRateLater", parts.content, art.pillGreen, kCenter, {0, -300});
    LabelStyle label;
    label.outlineWidth = 6;
    label.outline = ui_art::kGreen.lip;
    kit.Label("Label", &later->object(), "LATER", 68, kCenter, {0, Kit::kFaceLift}, {300, 100}, label);
    // Replaces the name given to Button above, so a lookup by name has to use this one.
    later->object().SetName("ButtonRateClose");
    popup->btnClose = later;
    return popup;
}

}  // namespace screens
