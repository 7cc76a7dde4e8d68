// The whole game scene for benchmarks: a headless game session (no renderer, silent) with the gameplay
// view opened on a level.
#pragma once

#include <memory>

#include "engine/core/math.h"

class GameController;
namespace app {
class GameSession;
}
namespace engine {
class Runtime;
}

namespace bench {

class GameScene {
public:
    /// Builds the main scene (with the ads and their stand-ins when `ads`) and runs its first frame.
    /// Logging to standard output is off meanwhile.
    explicit GameScene(bool ads = false);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    /// Opens the gameplay view on level `number` and runs one frame.
    void Open(int number);
    void Frames(int n);
    /// The pointer, in world coordinates through the game camera; each takes effect next frame.
    void Down(engine::Vec2 world);
    void Move(engine::Vec2 world);

    engine::Runtime& runtime();
    app::GameSession& session() { return *session_; }
    GameController& controller() const;

private:
    std::unique_ptr<app::GameSession> session_;
};

}  // namespace bench
