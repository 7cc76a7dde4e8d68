// The screens' colours: one bright, friendly palette shared by every painted button, panel and icon,
// matched to the character's ink and shirt colours.
#pragma once

#include "engine/core/math.h"

namespace ui_art {

using engine::Color;

/// Outlines and dark text, the character's ink.
inline constexpr Color kInk = Color::Hex(0x2B2D42);
inline constexpr Color kInkSoft = Color::Hex(0x3D4060);
inline constexpr Color kWhite = Color::Hex(0xFFFFFF);
/// Soft drop shadows under buttons and panels.
inline constexpr Color kShadow = Color::Hex(0x141628, 0.42f);

/// A glossy button's face gradient (top to bottom) and the darker lip that gives it depth.
struct ButtonColors {
    Color top, bottom, lip;
};

inline constexpr ButtonColors kGreen{Color::Hex(0x8CEB6E), Color::Hex(0x35B24B), Color::Hex(0x1E7A34)};
inline constexpr ButtonColors kBlue{Color::Hex(0x6FD0FF), Color::Hex(0x2F80E2), Color::Hex(0x1C4E9E)};
inline constexpr ButtonColors kOrange{Color::Hex(0xFFD45A), Color::Hex(0xFF8C1F), Color::Hex(0xBF560D)};
inline constexpr ButtonColors kPurple{Color::Hex(0xC497FF), Color::Hex(0x7A4BE3), Color::Hex(0x4A2A9E)};
inline constexpr ButtonColors kPink{Color::Hex(0xFF8FA0), Color::Hex(0xEF4560), Color::Hex(0xA3233A)};
/// A face to tint: white to light grey, so an image colour multiplies into the button's colour.
inline constexpr ButtonColors kTint{Color::Hex(0xFFFFFF), Color::Hex(0xD9DDE6), Color::Hex(0x8E95A6)};
inline constexpr ButtonColors kNight{Color::Hex(0x56688F), Color::Hex(0x35425F), Color::Hex(0x1C2336)};

/// Popup panels: a warm cream face inside a darker rim.
inline constexpr Color kPanelTop = Color::Hex(0xFFFDF5);
inline constexpr Color kPanelBottom = Color::Hex(0xFFEBCF);
inline constexpr Color kPanelRim = Color::Hex(0xE9B872);
inline constexpr Color kPanelInset = Color::Hex(0xF6DDB5);

/// The title ribbon across a popup's top edge.
inline constexpr Color kRibbonTop = Color::Hex(0xFF6B6F);
inline constexpr Color kRibbonBottom = Color::Hex(0xE2384B);
inline constexpr Color kRibbonFold = Color::Hex(0x9E1F33);

/// Stars and the win shine.
inline constexpr Color kGoldLight = Color::Hex(0xFFE66B);
inline constexpr Color kGold = Color::Hex(0xFFB72A);
inline constexpr Color kGoldDark = Color::Hex(0xC27812);

/// The loading screen's and menus' sky, top to bottom.
inline constexpr Color kSkyTop = Color::Hex(0x6CD3F2);
inline constexpr Color kSkyMid = Color::Hex(0x3E9FE6);
inline constexpr Color kSkyBottom = Color::Hex(0x2B58B8);

/// Progress bar: the dark track and the bright fill.
inline constexpr Color kTrack = Color::Hex(0x1B2A55, 0.55f);
inline constexpr Color kFillTop = Color::Hex(0xA5F27A);
inline constexpr Color kFillBottom = Color::Hex(0x3CC35A);

/// The full-screen colour the restart fade starts from, the gameplay world's night blue.
inline constexpr Color kFade = Color::Hex(0x1A2338);

/// Confetti pieces, cycled.
inline constexpr Color kConfetti[] = {Color::Hex(0xFF5A5F), Color::Hex(0xFFC83D), Color::Hex(0x3DC1B9),
                                      Color::Hex(0x7A4BE3), Color::Hex(0x5BD96A), Color::Hex(0x4FA8FF)};

}  // namespace ui_art
