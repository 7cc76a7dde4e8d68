#include "tools/level_tools/tool_session.h"

#include "app/game_session.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/level.h"
#include "game/level_loader.h"
#include "ui/view_controller.h"

ToolSession::ToolSession(const ToolSessionDef& def) {
    // The tools print their own report; the game's log lines would only bury it.
    app::GameSessionDef session;
    session.renderer = def.render;
    session.scene.loadSounds = false;
    session_ = std::make_unique<app::GameSession>(std::move(session));
}

ToolSession::~ToolSession() = default;

engine::Renderer* ToolSession::renderer() const { return session_->renderer(); }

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
    if (level) session_->runtime().scene().DestroyImmediate(&level->object());
}

Level* ToolSession::Play(int number, std::vector<std::string>& errors) {
    CollectErrors(errors, [&] {
        // As the game opens a level when its loading screen ends: the screen goes, so the picture
        // shows the level and not the loading bar over it.
        session_->Frames(1);
        GameManager::Instance()->SetCurrentPlayerLevel(number);
        GameManager::Instance()->GetViewController()->ShowOpenAppGameplay();
        session_->Frames(1);
    });
    return controller().GetCurrentLevel();
}

engine::Raster ToolSession::Snapshot(int number, std::vector<std::string>& errors) {
    // The hands are on their nodes and the body has swung down to hang after this many frames, and
    // the first level's own hint (0.5 s after the load) has not shown yet.
    constexpr int kSettleFrames = 24;
    engine::Renderer* r = renderer();
    if (!r || !r->ok() || !Play(number, errors)) return {};
    Frames(kSettleFrames);
    return r->CaptureFrame();
}

void ToolSession::Frames(int count) { session_->Frames(count); }
