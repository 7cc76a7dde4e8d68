#include "ui/menu/main_view.h"

#include "game/game_manager.h"
#include "ui/base_button.h"
#include "ui/view_controller.h"

void MainView::Fields(engine::FieldVisitor& v) { engine::Field(v, "buttonPlay", buttonPlay); }

void MainView::Awake() {
    if (BaseButton* b = buttonPlay.Get()) b->onClick.AddListener([this] { OnPlay(); });
}

void MainView::OnPlay() {
    if (ViewController* vc = GameManager::Instance()->GetViewController()) vc->ShowGamePlay();
}
