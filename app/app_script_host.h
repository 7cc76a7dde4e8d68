// The script driver's view of a running app: pointer at world positions, taps, screenshots, dumps.
#pragma once

#include "app/game_app.h"
#include "app/script/script_host.h"

namespace engine {
class Renderer;
class Runtime;
}  // namespace engine

namespace app {

// Holds the session's parts by reference and pointer without owning them, so the session must
// outlive it; RunApp declares the host after the session, which destroys it first.
class AppScriptHost final : public ScriptHost {
public:
    AppScriptHost(engine::Runtime& runtime, engine::Renderer* renderer, SceneHooks hooks)
        : runtime_(runtime), renderer_(renderer), hooks_(std::move(hooks)) {}

    std::string PointerDown(engine::Vec2 world) override;
    std::string PointerMove(engine::Vec2 world) override;
    std::string PointerUp() override;
    std::string Tap(const std::string& objectName) override;
    std::string Screenshot(const std::string& file) override;
    std::string DumpLevel(std::string& json) override;
    std::string DumpScreen(std::string& json) override;
    void SetFocus(bool focused) override;

private:
    std::string QueuePointer(int type, engine::Vec2 world);

    engine::Runtime& runtime_;
    // May be null when the session draws nothing; Screenshot then returns an error text.
    engine::Renderer* renderer_;
    SceneHooks hooks_;
    // Written by each successful QueuePointer and read by PointerUp, which is given no position.
    engine::Vec2 lastScreen_{};
};

}  // namespace app
