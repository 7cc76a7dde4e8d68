#include "ui/screens_builder.h"

#include <memory>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "ui/ads/ad_overlays_builder.h"
#include "ui/base_button.h"
#include "ui/fade_scene.h"
#include "ui/gameplay/gameplay_view.h"
#include "ui/gameplay/notify.h"
#include "ui/gameplay/popup_revive.h"
#include "ui/menu/level_select_view.h"
#include "ui/menu/main_view.h"
#include "ui/screen_builders.h"
#include "ui/ui_hit_test.h"
#include "ui/view_controller.h"

namespace {

constexpr const char* kFontName = "Fonts/DejaVuSans-Bold";

/// The labels' font, opened once per assets folder and shared by every label. Kept here rather
/// than in the font library, because a font reopens its file for each new size and so must follow
/// the assets folder when that changes. None (logged) when the game ships without it.
std::shared_ptr<engine::Font> LabelFont() {
    static std::string openedPath;
    static std::shared_ptr<engine::Font> font;
    const auto path = engine::Resources::Resolve(kFontName, engine::ResourceKind::Font);
    if (!path) {
        engine::Log::Error(std::string("Screens: no font \"") + kFontName + "\": labels are not drawn");
        return nullptr;
    }
    if (!font || openedPath != path->string()) {
        font = engine::Font::Load(path->string());
        openedPath = path->string();
    }
    return font;
}

}  // namespace

Screens BuildScreens(engine::Scene& scene, const ScreensDef& def) {
    const screens::Kit kit(scene, ui_art::UiArt::Get(), LabelFont());

    Screens out;
    engine::Object* root = scene.CreateObject("UI");
    root->SetActive(false);
    root->AddComponent<engine::Canvas>();
    auto* views = root->AddComponent<ViewController>();
    out.root = root;
    out.viewController = views;

    // Children draw in order: the HUD under the menus, popups, fade, loading screen and toast on top.
    out.gameplayView = screens::BuildGameplayView(kit, root);
    views->gamePlay = &out.gameplayView->object();
    views->mainView = &screens::BuildMainView(kit, root)->object();
    views->levelSelectView = screens::BuildLevelSelectView(kit, root);
    views->popupRevive = screens::BuildPopupRevive(kit, root);
    out.ratePopup = screens::BuildRatePopup(kit, root);
    out.fadeScene = screens::BuildFadeScene(kit, root);
    views->loading = screens::BuildLoadingScreen(kit, root, def.loadingDuration);
    views->notify = screens::BuildNotify(kit, root);
    // The ads' banners, full-screen ads and consent form, over everything.
    const BaseButton* hint = out.gameplayView->btnHint.Get();
    screens::BuildAdOverlays(kit, root, hint ? hint->object().parent() : nullptr);

    if (def.loadErrorsPanel) out.loadErrors = screens::BuildLoadErrors(kit, root, out.loadErrorLines);

    UiHitTest::Install([](engine::Vec2 screen) { return engine::UI::IsPointerOverUI(screen); });
    return out;
}
