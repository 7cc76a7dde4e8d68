#include "bench/game_scene.h"

#include "audio/sound_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/services.h"
#include "engine/prefs/prefs.h"
#include "engine/register_engine_components.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_manager.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "app/engine_systems.h"
#include "app/main_scene.h"
#include "game/register_game_components.h"
#include "ui/loading_screen.h"
#include "ui/rating/rate_controller.h"
#include "ui/view_controller.h"

namespace bench {

GameScene::GameScene() {
    engine::Log::SetStdout(false);
    ResetMainSceneReferences();
    engine::Platform::Configure({});
    engine::Prefs::Install(engine::PrefsStore::OpenInMemory());
    runtime_ = std::make_unique<engine::Runtime>();
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    app::AddEngineSystems(*runtime_, {});
    MainSceneDef def;
    def.loadSounds = false;
    BuildMainScene(runtime_->scene(), def);
    Frames(1);
}

GameScene::~GameScene() {
    runtime_.reset();
    engine::Prefs::Reset();
    engine::Log::SetStdout(true);
}

void GameScene::Open(int number) {
    GameManager::Instance()->SetCurrentPlayerLevel(number);
    GameManager::Instance()->GetViewController()->ShowGamePlay();
    Frames(1);
}

void GameScene::Frames(int n) {
    for (int i = 0; i < n; ++i) runtime_->Frame(1.0 / 60.0);
}

namespace {

engine::Vec2 ToScreen(engine::Vec2 world) { return engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0}); }

}  // namespace

void GameScene::Down(engine::Vec2 world) { engine::Input::QueueEvent({engine::PointerEventType::Down, ToScreen(world), 0}); }
void GameScene::Move(engine::Vec2 world) { engine::Input::QueueEvent({engine::PointerEventType::Move, ToScreen(world), 0}); }

GameController& GameScene::controller() const { return *GameController::Instance; }

}  // namespace bench
