// A level played by its own hint in a benchmark's game scene, one frame at a time through the finger's
// input path (the script driver, as the game binary plays a script), from its load to its win: every
// drag, glide, drop and fall a player's solution makes.
#pragma once

#include <memory>
#include <optional>

#include "bench/game_scene.h"

namespace app {
class AppScriptHost;
class ScriptDriver;
}  // namespace app

namespace bench {

class HintPlay {
public:
    /// Opens level `number` in a new game scene, ready to play its hint. One exists at a time (it
    /// holds the game session).
    explicit HintPlay(int number);
    ~HintPlay();
    HintPlay(const HintPlay&) = delete;
    HintPlay& operator=(const HintPlay&) = delete;

    /// Runs the play's next frame; false, running none, once the play is over.
    bool Frame();
    /// Whether the play ended with the level won (false while it goes on, or without a hint).
    bool won() const;
    GameScene& game() { return game_; }

private:
    GameScene game_;
    std::unique_ptr<app::AppScriptHost> host_;
    std::unique_ptr<app::ScriptDriver> driver_;
    std::optional<int> exit_;
};

}  // namespace bench
