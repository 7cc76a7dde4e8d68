// Letting go: the ragdoll switch-over, the straightened legs and feet, and the timed drop from two
// finish nodes.
#include <initializer_list>

#include "audio/sound_manager.h"
#include "character/hand_controller.h"
#include "character/node.h"
#include "character/player_controller.h"
#include "engine/core/engine.h"
#include "game/game_tuning.h"
#include "game/level.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/rigidbody2d.h"

namespace {

/// Sets a limb's angle and holds it there; `unlimit` also frees its hinge so the pose can be reached.
/// The rest of the leg below it (`below`, from the next joint down) moves along with the next
/// joint, so the turned leg does not come apart for the frames the joints would need to close it.
void StraightenLimb(engine::Object* limb, float degrees, bool unlimit, std::initializer_list<engine::Object*> below) {
    if (!limb) return;
    if (unlimit) {
        if (auto* hinge = limb->GetComponent<engine::HingeJoint2D>()) hinge->SetUseLimits(false);
    }
    auto* rb = limb->GetComponent<engine::Rigidbody2D>();
    if (!rb) return;
    engine::Object* next = below.size() > 0 ? *below.begin() : nullptr;
    const engine::Vec2 joint = next ? next->transform().position().xy() : engine::Vec2{};
    const engine::Vec2 local = limb->transform().InverseTransformPoint(joint);
    rb->SetRotation(degrees);
    rb->SetFreezeRotation(true);
    if (!next) return;
    const engine::Vec2 shift = limb->transform().TransformPoint(local) - joint;
    for (engine::Object* part : below) {
        auto* partBody = part ? part->GetComponent<engine::Rigidbody2D>() : nullptr;
        if (partBody) partBody->SetPosition(partBody->position() + shift);
    }
}

}  // namespace

void PlayerController::DropCharacter() {
    engine::Log::Info("Nhan vat drop");
    isDropping = true;
    SetKinematicAll(false, 2);
    SetHandKinematic(false, 5);
    EnableBoxCollider(true);
    FixLeg();
    if (Level* level = Level::Current()) level->CheckEnd();
    SoundManager* sound = SoundManager::Instance();
    sound->PlaySFX(sound->dropHandSound, 1);
}

void PlayerController::CheckAutoReleaseHand() {
    Node* l = leftHand ? leftHand->GetCurrentNode() : nullptr;
    Node* r = rightHand ? rightHand->GetCurrentNode() : nullptr;
    if (l && r && l->GetNodeType() == NodeType::Finish && r->GetNodeType() == NodeType::Finish) {
        engine::Runtime::Current().routines().Start(object(), DelayDropCharacter());
    }
}

engine::Routine PlayerController::DelayDropCharacter() {
    isDropping = true;
    co_await engine::WaitSeconds{CurrentTuning().delayAtNodeFinish};
    DropCharacter();
}

void PlayerController::SetKinematicAll(bool value, float gravityScale) {
    for (const auto& handle : _rigidbody2Ds) {
        engine::Rigidbody2D* rb = handle.Get();
        if (!rb || !rb->object().CompareTag("Player")) continue;
        rb->SetIsKinematic(value);
        rb->SetGravityScale(gravityScale);
    }
}

void PlayerController::SetHandKinematic(bool enable, float gravityScale) {
    if (HandController* l = leftHand.Get()) l->SetRigidBodyKinematic(enable, gravityScale);
    if (HandController* r = rightHand.Get()) r->SetRigidBodyKinematic(enable, gravityScale);
}

void PlayerController::EnableBoxCollider(bool value) {
    if (engine::BoxCollider2D* box = bodyBoxCollider2D.Get()) box->SetEnabled(value);
}

void PlayerController::FixLeg() {
    StraightenLimb(rightUpperLeg.Get(), 25, false, {rightLowerLeg.Get(), rightFoot.Get()});
    StraightenLimb(rightLowerLeg.Get(), 0, true, {rightFoot.Get()});
    StraightenLimb(leftUpperLeg.Get(), -25, false, {leftLowerLeg.Get(), leftFoot.Get()});
    StraightenLimb(leftLowerLeg.Get(), 0, true, {leftFoot.Get()});
}

void PlayerController::FixFoot() {
    if (!isDropping) return;
    StraightenLimb(rightFoot.Get(), 0, true, {});
    StraightenLimb(leftFoot.Get(), 0, true, {});
}
