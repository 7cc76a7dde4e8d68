#include "app/engine_systems.h"

#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_input.h"
#include "services/ad_stand_ins.h"
#include "services/service_pump.h"

namespace app {

engine::Renderer* AddEngineSystems(engine::Runtime& runtime, const EngineSystemsDef& def) {
    runtime.AddSystem(std::make_unique<engine::Input>());
    if (def.uiInput) runtime.AddSystem(std::make_unique<engine::UIInput>());  // reads what Input just made
    runtime.AddSystem(std::make_unique<engine::PhysicsWorld>());
    runtime.AddSystem(std::make_unique<engine::TweenManager>());
    engine::AudioSystemDef audio;
    audio.openDevice = def.openAudioDevice;
    runtime.AddSystem(std::make_unique<engine::AudioSystem>(audio));
    // The ad stand-ins step before the pump, so what they raise lands in the same frame.
    auto& ads = runtime.AddSystem(std::make_unique<services::AdStandInsTick>());
    runtime.AddSystem(std::make_unique<services::ServicePump>());  // outside callbacks, every frame
    if (!def.renderer) return nullptr;
    engine::Renderer& renderer = runtime.AddSystem(std::make_unique<engine::Renderer>(runtime.scene(), *def.renderer));
    if (!def.renderer->headless) ads.redraw = [&renderer] { renderer.Render(); };
    return &renderer;
}

}  // namespace app
