// One builder per screen, each making its view's objects under the canvas and returning its
// component with every reference set. BuildScreens calls them in drawing order.
#pragma once

#include <vector>

#include "ui/screen_kit.h"

class FadeScene;
class GameplayView;
class LevelSelectView;
class LoadingScreen;
class MainView;
class Notify;
class PopupRevive;
class RatePopup;

namespace screens {

/// The HUD and, inside it, the win popup (ui/gameplay/gameplay_view_builder.cpp).
GameplayView* BuildGameplayView(const Kit& kit, engine::Object* canvas);
/// The revive popup (ui/gameplay/popup_revive_builder.cpp).
PopupRevive* BuildPopupRevive(const Kit& kit, engine::Object* canvas);
/// The toast (ui/gameplay/notify_builder.cpp).
Notify* BuildNotify(const Kit& kit, engine::Object* canvas);
/// The hidden panel of a watched run's load errors; its empty lines go to `lines`
/// (ui/gameplay/load_errors_builder.cpp).
engine::Object* BuildLoadErrors(const Kit& kit, engine::Object* canvas, std::vector<engine::Text*>& lines);
/// The loading screen with a fake loading of `duration` seconds (ui/loading_screen_builder.cpp).
LoadingScreen* BuildLoadingScreen(const Kit& kit, engine::Object* canvas, float duration);
/// The restart fade, hidden (ui/loading_screen_builder.cpp).
FadeScene* BuildFadeScene(const Kit& kit, engine::Object* canvas);
/// The main menu (ui/menu/menu_builder.cpp) and the level select screen
MainView* BuildMainView(const Kit& kit, engine::Object* canvas);
/// (ui/menu/level_select_builder.cpp)
LevelSelectView* BuildLevelSelectView(const Kit& kit, engine::Object* canvas);
/// The rating popup, hidden (ui/rating/rate_popup_builder.cpp).
RatePopup* BuildRatePopup(const Kit& kit, engine::Object* canvas);

/// The game's name in big outlined letters at `pos` with `tagline` under it, `scale` times the loading
/// screen's size (ui/loading_screen_builder.cpp).
void GameTitle(const Kit& kit, engine::Object* parent, const std::string& tagline, Vec2 pos, float scale);
/// The sky and clouds behind the loading screen and the menus (ui/loading_screen_builder.cpp).
void SkyBackdrop(const Kit& kit, engine::Object* parent);
/// The character hanging from a bar, the point between its hands at `hangPoint`
/// (ui/mascot_builder.cpp).
void BuildMascot(const Kit& kit, engine::Object* parent, Vec2 hangPoint);

}  // namespace screens
