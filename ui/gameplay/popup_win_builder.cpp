/*
 * Lays out the win popup on the shared frame and connects two components to it: PopupWin on the
 * root for texts and buttons, and WinCelebration on the container for the motion. Build order
 * matters for drawing, as later pieces land on top of earlier ones: shine first, then confetti,
 * stars, cheer and buttons. The loops take the places of stars and confetti from the two tables.
 */
#include "ui/gameplay/popup_win_builder.h"

#include <iterator>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "ui/base_button.h"
#include "ui/gameplay/popup_win.h"
#include "ui/gameplay/win_celebration.h"
#include "ui/popup_frame.h"

namespace screens {
namespace {

// A star's position, the side of its square picture and its rotation in degrees.
struct StarPlace {
    Vec2 pos;
    float size, tilt;
};
// Left to right, which is also the pop order, since the loop hands them to the celebration in this
// order. The middle star is 50 larger and 40 higher; the outer two mirror each other, tilted 14
// and -14.
constexpr StarPlace kStars[] = {{{-200, 175}, 150, 14}, {{0, 215}, 200, 0}, {{200, 175}, 150, -14}};

struct ConfettiPlace {
    Vec2 pos;
    float tilt;
};
/// Scattered by hand around the ribbon and the stars, in container units.
constexpr ConfettiPlace kConfetti[] = {
    {{-380, 560}, 20},  {{-250, 610}, -35}, {{-90, 640}, 60},  {{70, 600}, -15},  {{230, 650}, 40},
    {{370, 570}, -50},  {{-440, 330}, 75},  {{440, 360}, 15},  {{-330, 250}, -25}, {{340, 260}, 65},
    {{-140, 330}, 10},  {{150, 340}, -70},  {{-470, 120}, 30}, {{470, 140}, -40},
};

}  // namespace

PopupWin* BuildPopupWin(const Kit& kit, engine::Object* hud) {
    const ui_art::UiArt& art = kit.art();
    PopupParts parts = PopupFrame(kit, hud, "PopupWin", "LEVEL COMPLETE!", {0, -60});
    auto* popup = parts.root->AddComponent<PopupWin>();
    popup->container = parts.container;
    auto* celebration = parts.container->AddComponent<WinCelebration>();

    engine::Image* shine = kit.Picture("Shine", parts.content, art.shine, kCenter, {0, 195}, {560, 560});
    shine->color.a = 0.75f;

    for (size_t i = 0; i < std::size(kConfetti); ++i) {
        const ConfettiPlace& c = kConfetti[i];
        // The modulo starts the confetti sprites over when places outnumber them: with 4 sprites,
        // piece 5 would take sprite 1. The sprite list must not be empty.
        engine::Image* piece =
            kit.Picture("Confetti" + std::to_string(i), parts.content, art.confetti[i % art.confetti.size()], kCenter, c.pos);
        piece->object().transform().SetLocalRotation(c.tilt);
    }
    for (size_t i = 0; i < std::size(kStars); ++i) {
        const StarPlace& s = kStars[i];
        engine::Image* star =
            kit.Picture("Star" + std::to_string(i), parts.content, art.star, kCenter, s.pos, {s.size, s.size});
        star->object().transform().SetLocalRotation(s.tilt);
        celebration->stars.emplace_back(&star->object());
    }
    celebration->shine = &shine->object();

    LabelStyle cheer;
    cheer.color = ui_art::kGoldLight;
    cheer.outline = ui_art::kInk;
    cheer.outlineWidth = 8;
    // kCheer here and kNext below are starting texts; PopupWin::Show rewrites both labels through
    // these handles at each opening.
    popup->txtCheer = kit.Label("TxtCheer", parts.content, PopupWin::kCheer, 96, kCenter, {0, 30}, {700, 120}, cheer);

    BaseButton* next = kit.Button("ButtonNext", parts.content, art.pillGreen, kCenter, {0, -135});
    LabelStyle label;
    label.outlineWidth = 6;
    label.outline = ui_art::kGreen.lip;
    // Shifted left to make room for the icon: the label ends at x 70 and the icon begins at 92.
    popup->txtNext = kit.Label("Label", &next->object(), PopupWin::kNext, 72, kCenter, {-50, Kit::kFaceLift}, {240, 100}, label);
    kit.Picture("Icon", &next->object(), art.icon(ui_art::Icon::Next), kCenter, {140, Kit::kFaceLift}, {96, 96});
    popup->btnNext = next;
    popup->btnReplay =
        kit.IconButton("ButtonReplay", parts.content, art.roundOrange, ui_art::Icon::Replay, 110, kCenter, {-150, -320});
    popup->btnLevels =
        kit.IconButton("ButtonLevels", parts.content, art.roundBlue, ui_art::Icon::Levels, 100, kCenter, {150, -320});
    return popup;
}

}  // namespace screens
