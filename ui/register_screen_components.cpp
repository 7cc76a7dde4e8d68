/*
 * Enters the screens' component classes in the engine's ComponentRegistry, one template call for
 * each class. The builders don't pass through here: they add components directly, as
 * BuildRatePopup does with RatePopup.
 */
#include "ui/register_screen_components.h"

#include "engine/core/component_registry.h"
#include "ui/base_button.h"
#include "ui/camera_scale.h"
#include "ui/fade_scene.h"
#include "ui/gameplay/gameplay_view.h"
#include "ui/gameplay/notify.h"
#include "ui/gameplay/popup_revive.h"
#include "ui/gameplay/popup_win.h"
#include "ui/gameplay/win_celebration.h"
#include "ui/loading_screen.h"
#include "ui/menu/level_cell_view.h"
#include "ui/menu/level_row_view.h"
#include "ui/menu/level_select_view.h"
#include "ui/menu/main_view.h"
#include "ui/rating/rate_popup.h"
#include "ui/swing.h"
#include "ui/view_controller.h"

// A screen component that data files or dumps refer to by type name needs its own line here. The
// classes are template arguments, so removing or renaming one means changing this list and its
// include as well. RatePopup is listed, while its base BasePopup is not.
void RegisterScreenComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ViewController>();
    ComponentRegistry::Register<LoadingScreen>();
    ComponentRegistry::Register<BaseButton>();
    ComponentRegistry::Register<FadeScene>();
    ComponentRegistry::Register<CameraScale>();
    ComponentRegistry::Register<GameplayView>();
    ComponentRegistry::Register<PopupWin>();
    ComponentRegistry::Register<PopupRevive>();
    ComponentRegistry::Register<Notify>();
    ComponentRegistry::Register<WinCelebration>();
    ComponentRegistry::Register<MainView>();
    ComponentRegistry::Register<LevelSelectView>();
    ComponentRegistry::Register<LevelRowView>();
    ComponentRegistry::Register<LevelCellView>();
    ComponentRegistry::Register<RatePopup>();
    ComponentRegistry::Register<Swing>();
}
