/*
 * Brings up the process-wide stores and services, then the runtime with its systems, and finally
 * the scene, and takes them down again in the destructor. The constructor's order matters, because
 * the scene is built on a runtime that already has its systems. The remaining methods drive the
 * finished session by stepping frames, opening a level and queuing pointer events that a following
 * frame handles.
 */
#include "app/game_session.h"

#include <filesystem>

#include "app/engine_systems.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/platform/services.h"
#include "engine/prefs/prefs.h"
#include "engine/register_engine_components.h"
#include "engine/render/camera.h"
#include "engine/render/picture_cache.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_render_pass.h"
#include "game/game_manager.h"
#include "game/level_dump.h"
#include "game/register_game_components.h"
#include "picture_code_version.h"
#include "services/services.h"
#include "ui/screen_dump.h"
#include "ui/view_controller.h"

namespace app {
namespace {

// The hooks capture nothing and call the dump functions when asked, so they report the state at
// that moment and hold no pointer into the scene.
SceneHooks BuildGame(engine::Runtime& runtime, const MainSceneDef& def) {
    RegisterGameComponents();
    BuildMainScene(runtime.scene(), def);
    SceneHooks hooks;
    hooks.dumpLevel = [](std::string& json) { return DumpCurrentLevelText(json); };
    hooks.dumpScreen = [](std::string& json) { return DumpScreenText(json); };
    return hooks;
}

void QueuePointer(engine::PointerEventType type, engine::Vec2 screen) {
    engine::Input::QueueEvent({type, screen, 0});
}

// Without a main camera the world point is returned unchanged.
engine::Vec2 ToScreen(engine::Vec2 world) {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->WorldToScreenPoint({world.x, world.y, 0}) : world;
}

}  // namespace

GameSession::GameSession(GameSessionDef def) : def_(std::move(def)) {
    engine::Log::SetStdout(def_.logToStdout);
    // The id is kept for the destructor, which takes 0 to mean that no listener was added.
    if (def_.logListener) listener_ = engine::Log::AddListener(def_.logListener);
    ResetMainSceneReferences();
    engine::Platform::Configure({def_.headless, def_.seed});
    engine::Prefs::Install(def_.dataDir.empty() ? engine::PrefsStore::OpenInMemory()
                                                : engine::PrefsStore::Open(def_.dataDir));
    // Pictures are painted when first drawn; a windowed game paints the next ones ahead on a worker.
    engine::PictureCacheDef pictures;
    // A session whose preferences live in memory sets no picture folder either.
    if (!def_.dataDir.empty()) pictures.folder = std::filesystem::path(def_.dataDir) / "pictures";
    pictures.codeVersion = kPictureCodeVersion;
    pictures.ahead = !def_.headless;
    engine::PictureCache::Configure(std::move(pictures));
    services::ServicesDef servicesDef;
    servicesDef.settings = def_.services;
    servicesDef.waitForWork = def_.headless;  // headless runs repeat exactly
    servicesDef.dataDir = def_.dataDir;
    services::Services::Install(std::make_unique<services::Services>(servicesDef));

    engine::RuntimeDef runtimeDef;
    runtimeDef.headless = def_.headless;
    runtime_ = std::make_unique<engine::Runtime>(runtimeDef);
    engine::RegisterEngineComponents();

    EngineSystemsDef systems;
    systems.openAudioDevice = !def_.headless;
    systems.uiInput = true;
    if (def_.renderer || !def_.headless) {
        engine::RendererDef render;
        render.headless = def_.headless;
        render.window = def_.window;
        systems.renderer = render;
    }
    renderer_ = AddEngineSystems(*runtime_, systems);
    if (renderer_) uiPass_ = std::make_unique<engine::UIRenderPass>(*renderer_);  // canvases after the world

    // A custom builder replaces BuildGame entirely, so the game's components are not registered
    // here for it.
    hooks_ = def_.buildScene ? def_.buildScene(*runtime_) : BuildGame(*runtime_, def_.scene);
}

// The scene is cleared while the systems still exist, so objects can use them as they go. The UI
// pass refers to the renderer, which the runtime owns, and so goes before the runtime. Services
// and pictures finish their writes before the preferences close. The log listener is removed near
// the end, which lets it hear lines logged during the teardown.
GameSession::~GameSession() {
    runtime_->scene().Clear();
    uiPass_.reset();
    runtime_.reset();
    services::Services::Reset();  // lets the worker finish its writes
    engine::PictureCache::Reset();  // the pictures painted are written
    engine::Prefs::Reset();
    ResetMainSceneReferences();
    engine::Log::DisableAllTraces();
    if (listener_) engine::Log::RemoveListener(listener_);
    engine::Log::SetStdout(true);
}

// A headless session passes even if its offscreen renderer failed, so code that draws must check
// the renderer itself, as AppScriptHost::Screenshot does.
bool GameSession::ok() const { return def_.headless || (renderer_ && renderer_->ok()); }

// Sixty frames make one second of game time; a count of zero or less runs none.
void GameSession::Frames(int count) {
    for (int i = 0; i < count; ++i) runtime_->Frame(kFrameSeconds);
}

// Uses GameManager's instance unchecked, so the session must have built the game's own scene. The
// level number is set before the view is shown, so the view opens on it.
void GameSession::OpenGameplay(int number) {
    Frames(1);  // the controller's first frame comes before any level, as in the game
    GameManager::Instance()->SetCurrentPlayerLevel(number);
    GameManager::Instance()->GetViewController()->ShowGamePlay();
    Frames(1);
}

void GameSession::Down(engine::Vec2 world) { QueuePointer(engine::PointerEventType::Down, ToScreen(world)); }
void GameSession::Move(engine::Vec2 world) { QueuePointer(engine::PointerEventType::Move, ToScreen(world)); }
// Takes the position Input currently holds, so neither a world point nor a camera is needed.
void GameSession::Up() { QueuePointer(engine::PointerEventType::Up, engine::Input::mousePosition()); }

}  // namespace app
