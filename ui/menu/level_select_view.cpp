#include "ui/menu/level_select_view.h"

#include "ads/private_ad_manager.h"
#include "game/game_manager.h"
#include "ui/base_button.h"
#include "ui/view_controller.h"

void LevelSelectView::Fields(engine::FieldVisitor& v) { engine::Field(v, "btnBack", btnBack); }

void LevelSelectView::Awake() {
    if (BaseButton* b = btnBack.Get()) b->onClick.AddListener([this] { OnBack(); });
}

void LevelSelectView::OnOpen(bool) {}

void LevelSelectView::OnBack() {
    if (ViewController* vc = GameManager::Instance()->GetViewController()) vc->ShowMain();
    PrivateAdManager::ShowInter(false, nullptr);
}
