// Registers the animation module's component kinds with ComponentRegistry.
#pragma once

namespace engine {

/// Registers SkeletonAnimation and ClipAnimation. Called by RegisterEngineComponents().
void RegisterAnimComponents();

}  // namespace engine
