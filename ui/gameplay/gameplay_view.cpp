#include "ui/gameplay/gameplay_view.h"

#include "engine/core/object.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/level.h"
#include "ui/gameplay/popup_win.h"

void GameplayView::Fields(engine::FieldVisitor& v) { engine::Field(v, "popupWin", popupWin); }

void GameplayView::UpdateUI() {
    const int32_t level = GameManager::Instance()->currentLevel;
    txtLevel = "Level " + std::to_string(level);
    const GameController* gc = GameController::Instance.Get();
    const Level* current = gc ? gc->GetCurrentLevel() : nullptr;
    txtTitle = current ? current->GetTitle() : std::string();
    btnSkipVisible = gc && level < gc->maxLevel;
}

void GameplayView::ShowPopupWin(engine::Vec3 target) {
    PopupWin* popup = popupWin.Get();
    if (!popup) return;
    popup->Show(false, nullptr);
    popup->MoveCamera(target);
}

void GameplayView::HidePopupWin() {
    if (PopupWin* popup = popupWin.Get()) popup->OnClose(nullptr);
}

bool GameplayView::IsActivePopupWin() const {
    const PopupWin* popup = popupWin.Get();
    return popup && popup->object().activeInHierarchy();
}

bool GameplayView::CanClickBtn() const {
    const GameController* gc = GameController::Instance.Get();
    const Level* level = gc ? gc->GetCurrentLevel() : nullptr;
    return level && !level->IsCheckingEnd();
}
