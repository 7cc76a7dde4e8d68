#include "level_elements/traps/trap.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "game/game_controller.h"
#include "game/level.h"

void Trap::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "trapType", trapType);
    engine::Field(v, "isTrapActivated", isTrapActivated);
    engine::Field(v, "hasBroken", hasBroken);
}

void Trap::Awake() { _collider2D = object().GetComponent<engine::Collider2D>(); }

void Trap::ActiveTrap() {
    if (engine::Collider2D* c = _collider2D.Get()) c->SetEnabled(false);
}

void Trap::Deactivate() {
    if (engine::Collider2D* c = _collider2D.Get()) c->SetEnabled(false);
}

void Trap::Broken() {
    if (hasBroken) return;
    const GameController* gc = GameController::Instance.Get();
    const Level* level = gc ? gc->GetCurrentLevel() : nullptr;
    const engine::Object* vfx = gc ? gc->brokenTrapVfx.Get() : nullptr;
    if (vfx && level) object().scene()->Instantiate(*vfx, transform().position(), &level->object());
    object().SetActive(false);
    hasBroken = true;
}
