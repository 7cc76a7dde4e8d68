#include "tools/level_tools/tool_session.h"

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/services.h"
#include "engine/prefs/prefs.h"
#include "engine/register_engine_components.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_manager.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/level.h"
#include "game/level_loader.h"
#include "app/engine_systems.h"
#include "app/main_scene.h"
#include "game/register_game_components.h"
#include "ui/view_controller.h"

ToolSession::ToolSession(const ToolSessionDef& def) {
    // The tools print their own report; the game's log lines would only bury it.
    engine::Log::SetStdout(false);
    engine::Platform::Configure({});
    engine::Prefs::Install(engine::PrefsStore::OpenInMemory());
    runtime_ = std::make_unique<engine::Runtime>();
    engine::RegisterEngineComponents();
    RegisterGameComponents();
    app::EngineSystemsDef systems;
    if (def.render) systems.renderer = engine::RendererDef{};
    renderer_ = app::AddEngineSystems(*runtime_, systems);
    MainSceneDef scene;
    scene.loadSounds = false;
    BuildMainScene(runtime_->scene(), scene);
}

ToolSession::~ToolSession() {
    runtime_->scene().Clear();
    runtime_.reset();
    engine::Prefs::Reset();
    engine::Log::SetStdout(true);
}

GameController& ToolSession::controller() const { return *GameController::Instance; }

template <class Step>
void ToolSession::CollectErrors(std::vector<std::string>& errors, Step&& step) {
    const int listener = engine::Log::AddListener([&errors](engine::LogLevel level, std::string_view message, std::string_view) {
        if (level == engine::LogLevel::Error) errors.emplace_back(message);
    });
    step();
    engine::Log::RemoveListener(listener);
}

Level* ToolSession::LoadCopy(int number, std::vector<std::string>& errors) {
    Level* level = nullptr;
    CollectErrors(errors, [&] { level = controller().object().GetComponent<LoadLevel>()->Load(number); });
    return level;
}

void ToolSession::Unload(Level* level) {
    if (level) runtime_->scene().DestroyImmediate(&level->object());
}

Level* ToolSession::Play(int number, std::vector<std::string>& errors) {
    CollectErrors(errors, [&] {
        Frames(1);  // the controller's first frame comes before any level, as in the game
        GameManager::Instance()->SetCurrentPlayerLevel(number);
        GameManager::Instance()->GetViewController()->ShowGamePlay();
        Frames(1);
    });
    return controller().GetCurrentLevel();
}

void ToolSession::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime_->Frame(1.0 / 60.0);
}
