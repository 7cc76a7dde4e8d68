#include "app/engine_systems.h"

#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/ui_input.h"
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
    runtime.AddSystem(std::make_unique<services::ServicePump>());  // outside callbacks, every frame
    if (!def.renderer) return nullptr;
    return &runtime.AddSystem(std::make_unique<engine::Renderer>(runtime.scene(), *def.renderer));
}

}  // namespace app
