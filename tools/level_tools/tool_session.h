// A headless copy of the game for the level tools: a game session with an in-memory preference store,
// no sound and the log kept off standard output.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/raster.h"

namespace app {
class GameSession;
}
namespace engine {
class Renderer;
}  // namespace engine

class GameController;
class Level;

struct ToolSessionDef {
    /// Adds the renderer (software, offscreen) for pictures of the level.
    bool render = false;
};

class ToolSession {
public:
    /// Builds the main scene over the current assets folder (engine::Resources::Root()).
    explicit ToolSession(const ToolSessionDef& def = {});
    ~ToolSession();
    ToolSession(const ToolSession&) = delete;
    ToolSession& operator=(const ToolSession&) = delete;

    /// The main scene's game controller, holding the gameplay tuning.
    GameController& controller() const;
    /// Null unless the def asked for it.
    engine::Renderer* renderer() const;

    /// A new copy of level `number` through the game's level loader, or null. `errors` receives every
    /// error line logged meanwhile, as logged (the loader's lines and its closing line).
    Level* LoadCopy(int number, std::vector<std::string>& errors);
    /// Destroys a copy made by LoadCopy now.
    void Unload(Level* level);
    /// Opens the gameplay view on level `number`, as the game does after its loading screen, and
    /// runs one frame; the loaded level (or null) is the controller's current level. `errors` as above.
    Level* Play(int number, std::vector<std::string>& errors);
    /// Play, then frames until the character hangs still (before the first level's own hint shows),
    /// then the frame drawn; empty when the level does not load (the errors say why), when there is
    /// no renderer or nothing could be drawn.
    engine::Raster Snapshot(int number, std::vector<std::string>& errors);
    /// Runs `count` frames of 1/60 s.
    void Frames(int count);

private:
    /// Runs `step`, collecting the error lines it logs into `errors`.
    template <class Step>
    void CollectErrors(std::vector<std::string>& errors, Step&& step);

    std::unique_ptr<app::GameSession> session_;
};
