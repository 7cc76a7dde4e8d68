#include "ui/gameplay/gameplay_view.h"

#include <string>

#include "ads/private_ad_manager.h"
#include "audio/sound_manager.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/level.h"
#include "sdk/analytics/tracking_utils.h"
#include "ui/base_button.h"
#include "ui/gameplay/popup_win.h"
#include "ui/view_controller.h"

namespace {

void Bind(const engine::Handle<BaseButton>& button, std::function<void()> fn) {
    if (BaseButton* b = button.Get()) b->onClick.AddListener(std::move(fn));
}

}  // namespace

void GameplayView::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "txtLevel", txtLevel);
    engine::Field(v, "txtTitle", txtTitle);
    engine::Field(v, "popupWin", popupWin);
    engine::Field(v, "btnBreakTrap", btnBreakTrap);
    engine::Field(v, "btnHint", btnHint);
    engine::Field(v, "btnSkip", btnSkip);
    engine::Field(v, "btnBack", btnBack);
}

void GameplayView::Awake() {
    Bind(btnBreakTrap, [this] { OnBreakTrap(); });
    Bind(btnHint, [this] { OnHint(); });
    Bind(btnSkip, [this] { OnSkip(); });
    Bind(btnBack, [this] { OnBack(); });
}

void GameplayView::UpdateUI() {
    const int32_t level = GameManager::Instance()->currentLevel;
    if (engine::Text* t = txtLevel.Get()) t->SetText("Level " + std::to_string(level));
    const Level* current = Level::Current();
    if (engine::Text* t = txtTitle.Get()) t->SetText(current ? current->GetTitle() : std::string());
    const GameController* gc = GameController::Instance.Get();
    if (BaseButton* skip = btnSkip.Get()) skip->object().SetActive(gc && level < gc->GetMaxNumLevel());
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
    const Level* level = Level::Current();
    return level && !level->IsCheckingEnd();
}

void GameplayView::AskRewarded(void (GameplayView::*reward)()) {
    if (!CanClickBtn()) return;
    engine::Handle<GameplayView> self(this);
    PrivateAdManager::ShowRewarded([self, reward](bool isSuccess) {
        if (GameplayView* view = self.Get(); view && isSuccess) (view->*reward)();
    });
}

void GameplayView::OnSkip() { AskRewarded(&GameplayView::DoSkip); }
void GameplayView::OnHint() { AskRewarded(&GameplayView::DoHint); }
void GameplayView::OnBreakTrap() { AskRewarded(&GameplayView::DoBreakTrap); }

void GameplayView::OnBack() {
    // Back is the way out of a level that failed to load, so only a settling end blocks it.
    if (const Level* level = Level::Current(); level && level->IsCheckingEnd()) return;
    if (GameController* gc = GameController::Instance.Get()) gc->UnloadCurrentLevel();
    if (ViewController* vc = GameManager::Instance()->GetViewController()) vc->ShowLevelSelect();
    PrivateAdManager::ShowInter(false, nullptr);
}

void GameplayView::DoSkip() {
    GameManager* gm = GameManager::Instance();
    TrackingUtils::PushWinLevelAnalytics(gm->currentLevel);
    SoundManager::Instance()->StopEnvironmentSound();
    gm->CheckUnlockNextLevel();
    gm->currentLevel += 1;
    if (GameController* gc = GameController::Instance.Get()) gc->OnNextLevel();
}

void GameplayView::DoHint() {
    if (Level* level = Level::Current()) level->DoHint();
}

void GameplayView::DoBreakTrap() {
    if (Level* level = Level::Current()) level->DoBroken();
}
