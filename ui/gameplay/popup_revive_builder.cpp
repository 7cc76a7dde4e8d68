// The revive popup's layout: the countdown ring, the offer, Revive and the late "No, thanks".
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "ui/base_button.h"
#include "ui/gameplay/popup_revive.h"
#include "ui/popup_frame.h"
#include "ui/screen_builders.h"

namespace screens {

// Builds the popup on the shared frame and fills the handles the component works through.
// PopupRevive::Awake binds the clicks through btnRevive and btnNoThanks, so both must be set
// before it runs. It skips a null handle without an error, which would leave a button that does
// nothing.
PopupRevive* BuildPopupRevive(const Kit& kit, engine::Object* canvas) {
    const ui_art::UiArt& art = kit.art();
    PopupParts parts = PopupFrame(kit, canvas, "PopupRevive", "REVIVE?", {0, 0});
    auto* popup = parts.root->AddComponent<PopupRevive>();
    popup->container = parts.container;

    LabelStyle offer;
    offer.color = ui_art::kInkSoft;
    offer.outlineWidth = 0;
    kit.Label("TxtOffer", parts.content, "Watch a video to keep climbing!", 46, kCenter, {0, 285}, {700, 80}, offer);

    engine::Image* ring = kit.Picture("TimerRing", parts.content, art.timerRing, kCenter, {0, 75});
    LabelStyle number;
    number.outlineWidth = 8;
    // A child of the ring, so the number moves with it. The "5" is a placeholder that Timer
    // overwrites as soon as it starts.
    popup->timerText = kit.Label("TimerText", &ring->object(), "5", 150, kCenter, {0, 0}, {200, 180}, number);

    BaseButton* revive = kit.Button("ButtonRevive", parts.content, art.pillGreen, kCenter, {0, -175});
    // Centred at -145 and 90 wide, the icon ends at x -100; the label, centred at 45 and 260 wide,
    // begins at -85, which leaves 15 units between them.
    kit.Picture("Icon", &revive->object(), art.icon(ui_art::Icon::Video), kCenter, {-145, Kit::kFaceLift}, {90, 90});
    LabelStyle label;
    label.outlineWidth = 6;
    label.outline = ui_art::kGreen.lip;
    kit.Label("Label", &revive->object(), "REVIVE", 68, kCenter, {45, Kit::kFaceLift}, {260, 100}, label);
    popup->btnRevive = revive;

    // A plain text button: its see-through image is only the tap target.
    engine::Object* noThanks = kit.Element("ButtonNoThanks", parts.content, kCenter, {0, -340}, {420, 90});
    auto* hit = noThanks->AddComponent<engine::Image>();
    hit->color = ui_art::kWhite.WithAlpha(0);
    LabelStyle quiet;
    quiet.color = ui_art::Color::Hex(0x9A7B55);
    quiet.outlineWidth = 0;
    kit.Label("Label", noThanks, "No, thanks", 46, kCenter, {}, {420, 90}, quiet);
    popup->btnNoThanks = noThanks->AddComponent<BaseButton>();
    return popup;
}

}  // namespace screens
