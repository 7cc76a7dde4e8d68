/*
 * Wraps one game session: the constructor builds it, and the other calls forward to it or to the
 * game's singletons.
 */
#include "bench/game_scene.h"

#include "app/game_session.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "ui/view_controller.h"

namespace bench {

GameScene::GameScene(bool ads) {
    app::GameSessionDef def;
    def.scene.loadSounds = false;
    def.scene.ads = ads;
    session_ = std::make_unique<app::GameSession>(std::move(def));
    Frames(1);
}

// Defined here because the header only forward-declares GameSession, and unique_ptr needs the
// complete type to delete it.
GameScene::~GameScene() = default;

void GameScene::Open(int number) {
    // The level number is set first, as ShowGamePlay takes none.
    GameManager::Instance()->SetCurrentPlayerLevel(number);
    GameManager::Instance()->GetViewController()->ShowGamePlay();
    Frames(1);
}

void GameScene::Frames(int n) { session_->Frames(n); }
void GameScene::Down(engine::Vec2 world) { session_->Down(world); }
void GameScene::Move(engine::Vec2 world) { session_->Move(world); }

engine::Runtime& GameScene::runtime() { return session_->runtime(); }
GameController& GameScene::controller() const { return *GameController::Instance; }

}  // namespace bench
