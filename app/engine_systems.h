// The engine systems a game session runs, added in the order the frame hooks rely on.
#pragma once

#include <optional>

#include "engine/render/render_target.h"

namespace engine {
class Renderer;
class Runtime;
}  // namespace engine

namespace app {

struct EngineSystemsDef {
    bool openAudioDevice = false;
    /// Buttons and scroll lists take the pointer (the player's game); off for tools and logic tests.
    bool uiInput = false;
    /// None: nothing is drawn.
    std::optional<engine::RendererDef> renderer;
};

/// Input, UI input, physics, tweens, audio, the services' pump and the renderer; returns the renderer,
/// or null.
engine::Renderer* AddEngineSystems(engine::Runtime& runtime, const EngineSystemsDef& def);

}  // namespace app
