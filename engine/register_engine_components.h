// The one place that registers the component kinds of every engine module (see component_registry.h).
#pragma once

namespace engine {

/// Registers every component kind of the engine's modules with ComponentRegistry. Call once at
/// start-up, before loading templates; calling it again does no harm.
void RegisterEngineComponents();

}  // namespace engine
