/*
 * Carries a trap from contact to defeat: a qualifying touch marks it activated, halts its
 * movement, shows the hit effect, runs ActiveTrap and finally hands the trap to the current level
 * as the cause of the loss. Derived kinds change the outcome by overriding Pause and ActiveTrap,
 * which are called in that order. Effects and the loss need a GameController with a current level;
 * without them the other steps still run.
 */
#include "level_elements/traps/trap.h"

#include "character/hand_controller.h"
#include "engine/core/log.h"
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

void Trap::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& toucher = other.object();
    const bool isHand = toucher.CompareTag("Hand");
    // Body parts pass whether or not the trap is activated; a hand passes only before activation,
    // and other tags are ignored.
    if (!toucher.CompareTag("Player") && !(isHand && !isTrapActivated)) return;
    engine::Log::Info("Cham vao trap | collider name = " + toucher.name());
    isTrapActivated = true;
    Pause(true);
    const GameController* gc = GameController::Instance.Get();
    const engine::Vec2 hit = other.ClosestPoint(transform().position().xy());
    if (gc) SpawnEffect(gc->trapHitVfx, {hit.x, hit.y, 0});
    ActiveTrap();
    if (isHand) {
        engine::Log::Info("Tay cham trap");
        if (auto* hand = toucher.GetComponent<HandController>()) hand->SetHandHitTrap(true);
    }
    if (Level* level = gc ? gc->GetCurrentLevel() : nullptr) level->LoseByTrap(this);
}

void Trap::ActiveTrap() {
    if (engine::Collider2D* c = _collider2D.Get()) c->SetEnabled(false);
}

void Trap::Deactivate() {
    if (engine::Collider2D* c = _collider2D.Get()) c->SetEnabled(false);
}

void Trap::Broken() {
    if (hasBroken) return;
    if (const GameController* gc = GameController::Instance.Get()) SpawnEffect(gc->brokenTrapVfx, transform().position());
    object().SetActive(false);
    hasBroken = true;
}

void Trap::SpawnEffect(const engine::Handle<engine::Object>& effect, engine::Vec3 at) {
    const GameController* gc = GameController::Instance.Get();
    const Level* level = gc ? gc->GetCurrentLevel() : nullptr;
    const engine::Object* original = effect.Get();
    // A missing controller, level or template means no effect is spawned, and the caller carries
    // on.
    if (original && level) level->object().scene()->Instantiate(*original, at, &level->object());
}
