#include "engine/register_engine_components.h"

#include "engine/audio/audio_source.h"
#include "engine/core/component_registry.h"

namespace engine {

void RegisterEngineComponents() {
    // Each module adds its registration call here as it gains data-file components.
    ComponentRegistry::Register<AudioSource>();
}

}  // namespace engine
