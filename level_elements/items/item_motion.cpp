/*
 * Holds the motion and effects the item kinds share, as free functions without state of their own.
 * An item starts its float on waking, a contact is tested, and then PlayCollectEffect ends the
 * float before a flight begins. That order matters because float and flight both drive the item's
 * position.
 */
#include "level_elements/items/item_motion.h"

#include "audio/sound_manager.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"
#include "game/game_controller.h"
#include "game/level.h"

namespace item_motion {

void StartFloat(engine::Object& target) {
    // A level loaded without the tween system (a bare loader) just does not bob.
    engine::TweenManager* tweens = engine::TweenManager::Find();
    if (!tweens) return;
    // The target height is fixed at the call: an item at y 2 swings between 2 and 2.5.
    tweens->MoveY(target, target.transform().position().y + 0.5f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

bool PassesContactTest(const engine::Collider2D& other, bool isActivated) {
    const engine::Object& o = other.object();
    return !isActivated && (o.CompareTag("Player") || o.CompareTag("Hand"));
}

void PlayCollectEffect(engine::Object& item, engine::Collider2D* trigger) {
    // Pausing comes before the caller starts a flight, so it halts the float and not the new
    // tween.
    engine::Tweens().Pause(item);
    if (trigger) trigger->SetEnabled(false);
    SoundManager* sm = SoundManager::Instance();
    sm->PlaySFX(sm->collectItemSound, 1);
    const GameController* gc = GameController::Instance.Get();
    const Level* level = gc ? gc->GetCurrentLevel() : nullptr;
    const engine::Object* vfx = gc ? gc->getItemVfx.Get() : nullptr;
    // The burst needs both the controller's template and a current level to hang it under; without
    // either, the sound still plays.
    if (vfx && level) item.scene()->Instantiate(*vfx, item.transform().position(), &level->object());
}

void Fly(engine::Object& item, const engine::Object& target, float seconds, std::function<void()> done) {
    auto& tweens = engine::Tweens();
    const engine::Transform& to = target.transform();
    engine::SequenceHandle fly = tweens.Sequence();
    // Append starts a step and each Join runs alongside it, so move, scale and rotation together
    // take `seconds`, not three times as long.
    fly.Append(tweens.Move(item, to.position(), seconds))
        .Join(tweens.Scale(item, to.localScale(), seconds))
        .Join(tweens.Rotate(item, to.rotation(), seconds, engine::RotateMode::Shortest))
        .SetTarget(item);
    if (done) fly.OnComplete(std::move(done));
}

}  // namespace item_motion
