/*
 * Puts the game's component types into the engine's registry in one pass. RegisterGameComponents
 * names the level, item, feature, sound and rating types itself, and leaves the character, trap
 * and screen types to functions of their own. It holds no state: its whole effect is on the
 * registry. A new component type outside those three groups needs both its include and its line
 * here.
 */
#include "game/register_game_components.h"

#include "audio/sound_manager.h"
#include "character/register_character_components.h"
#include "engine/core/component_registry.h"
#include "game/check_win.h"
#include "game/game_controller.h"
#include "game/game_manager.h"
#include "game/hand_tutorial.h"
#include "game/hint_wait.h"
#include "game/level.h"
#include "game/level_loader.h"
#include "game/level_watch.h"
#include "game/node_mounts.h"
#include "game/rock_column.h"
#include "game/scenery_sprite.h"
#include "level_elements/features/feature_end.h"
#include "level_elements/features/feature_switch.h"
#include "level_elements/features/moving_platform.h"
#include "level_elements/items/item_different_group.h"
#include "level_elements/items/item_different_handler.h"
#include "level_elements/items/item_handler.h"
#include "level_elements/items/item_normal.h"
#include "level_elements/items/item_same_group.h"
#include "level_elements/traps/register_trap_components.h"
#include "ui/rating/rate_controller.h"
#include "ui/register_screen_components.h"

void RegisterGameComponents() {
    RegisterCharacterComponents();
    using engine::ComponentRegistry;
    ComponentRegistry::Register<GameController>();
    ComponentRegistry::Register<LoadLevel>();
    ComponentRegistry::Register<LevelWatch>();
    ComponentRegistry::Register<GameManager>();
    ComponentRegistry::Register<Level>();
    ComponentRegistry::Register<CheckWin>();
    ComponentRegistry::Register<HandTutorial>();
    ComponentRegistry::Register<HintWait>();
    // SceneryArt is a component type and so needs registering; the picture table behind
    // FindSceneryArt, despite the similar name, is plain functions and does not.
    ComponentRegistry::Register<SceneryArt>();
    ComponentRegistry::Register<NodeMounts>();
    ComponentRegistry::Register<RockColumn>();
    ComponentRegistry::Register<FeatureEnd>();
    ComponentRegistry::Register<FeatureSwitch>();
    ComponentRegistry::Register<MovingPlatform>();
    ComponentRegistry::Register<ItemNormal>();
    ComponentRegistry::Register<ItemSameGroup>();
    ComponentRegistry::Register<ItemHandler>();
    ComponentRegistry::Register<ItemDifferentGroup>();
    ComponentRegistry::Register<ItemDifferentHandler>();
    // Trap types are listed in this function, so a new trap is added there and not in the list
    // above.
    RegisterTrapComponents();
    ComponentRegistry::Register<SoundManager>();
    ComponentRegistry::Register<RateController>();
    RegisterScreenComponents();
}
