#include "character/hand_controller.h"

#include <algorithm>

#include "character/game_link.h"
#include "character/node.h"
#include "engine/core/engine.h"

void HandController::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "HandMode", HandMode);
    engine::Field(v, "currentNode", currentNode);
    engine::Field(v, "pointMove", pointMove);
    engine::Field(v, "normalHand", normalHandName);
    engine::Field(v, "activeHand", activeHandName);
    engine::Field(v, "hitTraphand", hitTraphandName);
    engine::Field(v, "velocity", velocity);
    engine::Field(v, "activeScale", activeScale);
}

void HandController::Start() { velocity = game_link::HandVelocity(); }

void HandController::LateUpdate() {
    Node* node = currentNode.Get();
    if (node && node->HasHand() && !game_link::IsCurrentPlayerDropping()) SetHandToCurrentNodePos();
}

void HandController::MouseDown(engine::Vec2) {}
void HandController::MouseUp(engine::Vec2) {}

void HandController::MouseDrag(engine::Vec2 pos) {
    MovePointTo(pos);
    engine::Object* point = pointMove.Get();
    if (!point) return;
    const engine::Vec3 h = transform().position();
    const engine::Vec3 p = point->transform().position();
    const float t = std::clamp(velocity * engine::Time::deltaTime(), 0.0f, 1.0f);
    transform().SetPosition(h + (p - h) * t);
}

void HandController::SetHandToPos(engine::Vec2 pos) { PlaceAt(engine::Vec3(pos.x, pos.y, 0)); }

void HandController::SetHandToCurrentNodePos() { PlaceAt(currentNode->transform().position()); }

void HandController::RotateHand(engine::Vec2 direction) {
    // Local up (0, 1) turned by θ is (−sin θ, cos θ).
    transform().SetRotation(std::atan2(-direction.x, direction.y) * engine::kRadToDeg);
}

void HandController::SetActiveHand(bool value) {
    if (value) {
        if (Node* node = currentNode.Get()) node->SetHasHand(false);
    }
}

void HandController::SetHandHitTrap(bool) {}

void HandController::MoveTarget(engine::Vec2 target, float time, NodeCallback callback) {
    engine::Runtime::Current().routines().Start(object(), SmoothLerp(target, time, std::move(callback)));
}

void HandController::SetRigidBodyKinematic(bool, float) {}

engine::Routine HandController::SmoothLerp(engine::Vec2 target, float time, NodeCallback callback) {
    const engine::Vec3 start = transform().position();
    MovePointTo(target);
    const engine::Vec3 final(target.x, target.y, 0);
    float elapsed = 0;
    while (elapsed <= time) {
        transform().SetPosition(engine::Vec3::Lerp(start, final, std::clamp(elapsed / time, 0.0f, 1.0f)));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    transform().SetPosition(final);
    if (callback) callback(currentNode.Get());
}

void HandController::MovePointTo(engine::Vec2) {}

void HandController::PlaceAt(engine::Vec3 pos) {
    if (auto* point = pointMove.Get()) point->transform().SetPosition(pos);
    transform().SetPosition(pos);
}
