/*
 * Makes the character's component types known to the registry by type, then has the character art
 * baked, all in one start-up call.
 */
#include "character/register_character_components.h"

#include "character/balance.h"
#include "character/character_art.h"
#include "character/foot_check.h"
#include "character/hand_controller.h"
#include "character/ignore_collision.h"
#include "character/line_outline.h"
#include "character/line_update.h"
#include "character/node.h"
#include "character/node_look.h"
#include "character/player_controller.h"
#include "character/pulse_glow.h"
#include "engine/core/component_registry.h"

void RegisterCharacterComponents() {
    using engine::ComponentRegistry;
    // Each kind is passed as a template argument, so a new one needs its header included above as
    // well as a line here.
    ComponentRegistry::Register<HandController>();
    ComponentRegistry::Register<Node>();
    ComponentRegistry::Register<NodeLook>();
    ComponentRegistry::Register<PlayerController>();
    ComponentRegistry::Register<PulseGlow>();
    ComponentRegistry::Register<Balance>();
    ComponentRegistry::Register<FootCheck>();
    ComponentRegistry::Register<LineUpdate>();
    ComponentRegistry::Register<LineOutline>();
    ComponentRegistry::Register<IgnoreCollision>();
    BakeCharacterArt();
}
