// One way to assemble a game session: the preference store, the platform, the runtime, the component
// registries, the engine systems in the game's order and the main scene. The game binary, the tests,
// the benchmarks and the level tools all build theirs here, so each runs the systems the game runs.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/game_app.h"
#include "app/main_scene.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "services/services_settings.h"

struct SDL_Window;

namespace engine {
class Renderer;
class Runtime;
class UIRenderPass;
}  // namespace engine

namespace app {

struct GameSessionDef {
    /// No window and no audio device; the game steps exactly 1/60 s a frame (Frames()).
    bool headless = true;
    /// Headless: an offscreen renderer and the UI pass, for screenshots and pictures. Windowed
    /// sessions always draw, into `window`.
    bool renderer = false;
    /// Windowed: the window drawn into (not owned; it must outlive the session).
    SDL_Window* window = nullptr;
    /// Hears every log line while the session lives; removed with it.
    engine::Log::Sink logListener;
    /// Log lines also go to standard output (the game binary); tests and tools keep it quiet.
    bool logToStdout = false;
    /// Folder of the preference store; empty keeps the store in memory.
    std::string dataDir;
    /// How the stand-ins of the outside services behave; their event store lives in `dataDir`.
    services::ServicesSettings services;
    /// Seed of the random numbers; headless sessions use a fixed one without it.
    std::optional<unsigned> seed;
    /// The main scene's data, among it the arm limit (`scene.limitLengthTwoHands`).
    MainSceneDef scene;
    /// Builds another scene in place of the game's (the engine sample); null builds the game.
    SceneBuilder buildScene;
};

/// Lives as long as the game it holds; one session exists at a time (the runtime and the class-wide
/// references are process-wide). Creating one clears the references a previous one left.
class GameSession {
public:
    /// The seconds of one headless frame.
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit GameSession(GameSessionDef def);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// False when a windowed session could not make its renderer (logged); nothing can run then.
    bool ok() const;
    engine::Runtime& runtime() { return *runtime_; }
    /// Null unless the def asked for drawing.
    engine::Renderer* renderer() const { return renderer_; }
    /// What the built scene offers the script driver.
    const SceneHooks& hooks() const { return hooks_; }

    /// Runs `count` frames of kFrameSeconds.
    void Frames(int count);
    /// Opens the gameplay view on level `number` the way the loading screen hands over: one frame,
    /// then the level, then one frame. Game sessions only.
    void OpenGameplay(int number);

    /// The pointer at world coordinates through the game camera; each takes effect next frame.
    void Down(engine::Vec2 world);
    void Move(engine::Vec2 world);
    /// Lifts the pointer where it last was.
    void Up();

private:
    GameSessionDef def_;
    int listener_ = 0;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::UIRenderPass> uiPass_;
    SceneHooks hooks_;
};

}  // namespace app
