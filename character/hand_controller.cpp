// A hand: its looks, its chase of the drag point, its glide onto a node and its pin to the node.
#include "character/hand_controller.h"

#include <algorithm>
#include <cmath>

#include "character/node.h"
#include "character/player_controller.h"
#include "engine/anim/clip_animation.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/resource_library.h"
#include "engine/render/sprite_renderer.h"
#include "game/game_tuning.h"

void HandController::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "HandMode", HandMode);
    engine::Field(v, "currentNode", currentNode);
    engine::Field(v, "pointMove", pointMove);
    // The data keys hold sprite names as strings; Start turns them into the sprite pointers,
    // passing the same keys along.
    engine::Field(v, "normalHand", normalHandName);
    engine::Field(v, "activeHand", activeHandName);
    engine::Field(v, "hitTraphand", hitTraphandName);
    engine::Field(v, "velocity", velocity);
    engine::Field(v, "activeScale", activeScale);
}

void HandController::Start() {
    render = object().GetComponentInChildren<engine::SpriteRenderer>();
    // Replaces whatever the velocity field held, so a follow rate set through that field does not
    // survive Start.
    velocity = CurrentTuning().handVelocity;
    if (render) initHandScale = render->transform().localScale();
    rigidbody = object().GetComponent<engine::Rigidbody2D>();
    animation = object().GetComponent<engine::ClipAnimation>();
    restScale_ = transform().localScale();
    normalHand = engine::ResolveResourceField<engine::Sprite>(*this, "normalHand", normalHandName);
    activeHand = engine::ResolveResourceField<engine::Sprite>(*this, "activeHand", activeHandName);
    hitTraphand = engine::ResolveResourceField<engine::Sprite>(*this, "hitTraphand", hitTraphandName);
}

void HandController::LateUpdate() {
    Node* node = currentNode.Get();
    // SetHandToCurrentNodePos dereferences currentNode unchecked, so this null test guards the
    // call below. A node whose flag is cleared, as SetActiveHand(true) does, no longer pins the
    // hand, which leaves a drag free to move it.
    if (!node || !node->HasHand()) return;
    const PlayerController* player = Player();
    // A hand without a character counts as not dropping and stays pinned. Once the character
    // drops, pinning must end or the hand would be put back on its node every frame.
    if (!player || !player->IsDropping()) SetHandToCurrentNodePos();
}

const PlayerController* HandController::Player() {
    // The hand's own character, which is the level's current one.
    engine::Object* character = object().parent();
    if (!character) return nullptr;
    // A look-up that finds no controller leaves player_ null, so it is repeated on the next call.
    if (playerOf_.Get() != character || !player_) {
        playerOf_ = character;
        player_ = character->GetComponent<PlayerController>();
    }
    return player_.Get();
}

void HandController::MouseDown(engine::Vec2) {}
void HandController::MouseUp(engine::Vec2) {}

void HandController::MouseDrag(engine::Vec2 pos) {
    MovePointTo(pos);
    engine::Object* point = pointMove.Get();
    if (!point) return;
    const engine::Vec3 h = transform().position();
    const engine::Vec3 p = point->transform().position();
    // At velocity 8 and a 1/60 s frame t is about 0.13, so the hand closes 13% of the remaining
    // gap. A 0.2 s frame would give 1.6; the clamp makes it 1, so the hand lands on the point
    // instead of overshooting.
    const float t = std::clamp(velocity * engine::Time::deltaTime(), 0.0f, 1.0f);
    transform().SetPosition(h + (p - h) * t);
}

void HandController::SetCurrentNode(Node* node) { currentNode = node; }

Node* HandController::GetCurrentNode() const { return currentNode.Get(); }

void HandController::SetHandToPos(engine::Vec2 pos) { PlaceAt(engine::Vec3(pos.x, pos.y, 0)); }

void HandController::SetHandToCurrentNodePos() { PlaceAt(currentNode->transform().position()); }

// Only the ratio of the components matters to the angle: (0, 1) gives 0 degrees and (1, 0) gives
// -90, a quarter turn clockwise.
void HandController::RotateHand(engine::Vec2 direction) {
    // Local up (0, 1) turned by θ counter-clockwise is (−sin θ, cos θ).
    transform().SetRotation(std::atan2(-direction.x, direction.y) * engine::kRadToDeg);
}

void HandController::SetActiveHand(bool value) {
    if (engine::SpriteRenderer* r = render.Get()) {
        r->SetSprite(value ? activeHand : normalHand);
        // Scales from the size stored in Start, not the current one, so repeated calls do not
        // compound the factor.
        r->transform().SetLocalScale(value ? initHandScale * activeScale : initHandScale);
    }
    if (value) {
        // Clearing the flag ends the pinning in LateUpdate and lets the node show its ring again.
        // Passing false does not set it back.
        if (Node* node = currentNode.Get()) node->SetHasHand(false);
    }
}

void HandController::SetHandHitTrap(bool value) {
    if (value) {
        if (engine::SpriteRenderer* r = render.Get()) r->SetSprite(hitTraphand);
        if (engine::ClipAnimation* clip = animation.Get()) clip->Play();
    } else if (engine::ClipAnimation* clip = animation.Get()) {
        clip->Stop();
        // The clip stops wherever it is; the hand goes back to its own size.
        transform().SetLocalScale(restScale_);
    }
}

void HandController::MoveTarget(engine::Vec2 target, float time, NodeCallback callback) {
    engine::Runtime::Current().routines().Start(object(), SmoothLerp(target, time, std::move(callback)));
}

void HandController::SetRigidBodyKinematic(bool enable, float gravityScale) {
    engine::Rigidbody2D* rb = rigidbody.Get();
    if (!rb) return;
    rb->SetIsKinematic(enable);
    if (!enable) rb->SetGravityScale(gravityScale);
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first co_await.
engine::Routine HandController::SmoothLerp(engine::Vec2 target, float time, NodeCallback callback) {
    const engine::Vec3 start = transform().position();
    MovePointTo(target);
    const engine::Vec3 final(target.x, target.y, 0);
    float elapsed = 0;
    // With time 0.25 and frames of 0.1 s the hand is placed at 0, 0.4 and 0.8 of the way, then the
    // loop ends at 0.3. The assignment after the loop covers the rest, so the hand ends exactly on
    // the target.
    while (elapsed <= time) {
        transform().SetPosition(engine::Vec3::Lerp(start, final, std::clamp(elapsed / time, 0.0f, 1.0f)));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    transform().SetPosition(final);
    if (callback) callback(currentNode.Get());
}

void HandController::MovePointTo(engine::Vec2 pos) {
    engine::Object* point = pointMove.Get();
    if (!point) return;
    // The point is moved through its body; a point without a Rigidbody2D stays where it is.
    if (auto* rb = point->GetComponent<engine::Rigidbody2D>()) rb->MovePosition(pos);
}

// Moves the drag point along with the hand, so no gap is left for the next drag to close.
void HandController::PlaceAt(engine::Vec3 pos) {
    if (engine::Object* point = pointMove.Get()) point->transform().SetPosition(pos);
    transform().SetPosition(pos);
}
