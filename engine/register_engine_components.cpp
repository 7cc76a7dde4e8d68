/*
 * Fills ComponentRegistry in one call: the audio, physics and render kinds are registered here
 * type by type, while the animation and UI modules add theirs through functions of their own.
 */
#include "engine/register_engine_components.h"

#include "engine/anim/register_anim_components.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component_registry.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "engine/ui/register_ui_components.h"

namespace engine {

void RegisterEngineComponents() {
    ComponentRegistry::Register<AudioSource>();

    ComponentRegistry::Register<Rigidbody2D>();
    ComponentRegistry::Register<BoxCollider2D>();
    ComponentRegistry::Register<CircleCollider2D>();
    ComponentRegistry::Register<PolygonCollider2D>();
    ComponentRegistry::Register<EdgeCollider2D>();
    ComponentRegistry::Register<HingeJoint2D>();
    ComponentRegistry::Register<SpringJoint2D>();
    ComponentRegistry::Register<DistanceJoint2D>();
    ComponentRegistry::Register<FixedJoint2D>();
    ComponentRegistry::Register<TargetJoint2D>();

    ComponentRegistry::Register<Camera>();
    ComponentRegistry::Register<SpriteRenderer>();
    ComponentRegistry::Register<LineRenderer>();
    ComponentRegistry::Register<ParticleSystem>();

    // Kinds of these two modules belong in the module's own function; a new kind of the modules
    // above needs its own line here.
    RegisterAnimComponents();
    RegisterUIComponents();
}

}  // namespace engine
