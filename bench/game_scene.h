// The whole game scene for benchmarks: the main scene with the systems of a headless run (input,
// physics, tweens, silent audio; no renderer) and the gameplay view opened on a level.
#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/runtime.h"

class GameController;

namespace bench {

class GameScene {
public:
    /// Builds the main scene and runs its first frame. Logging to standard output is off meanwhile.
    GameScene();
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    /// Opens the gameplay view on level `number` and runs one frame.
    void Open(int number);
    void Frames(int n);
    /// The pointer, in world coordinates through the game camera; each takes effect next frame.
    void Down(engine::Vec2 world);
    void Move(engine::Vec2 world);

    engine::Runtime& runtime() { return *runtime_; }
    GameController& controller() const;

private:
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace bench
