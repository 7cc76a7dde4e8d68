#include "character/player_controller.h"

#include "character/animation_head.h"
#include "character/game_link.h"
#include "character/hand_controller.h"
#include "character/node.h"
#include "character/skeleton_animation.h"
#include "engine/core/engine.h"

void PlayerController::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "leftHand", leftHand);
    engine::Field(v, "rightHand", rightHand);
    engine::Field(v, "nodeLeftHand", nodeLeftHand);
    engine::Field(v, "nodeRightHand", nodeRightHand);
    engine::Field(v, "body", body);
    engine::Field(v, "skeletonHead", skeletonHead);
    engine::Field(v, "materials", materialNames);
    engine::Field(v, "rightUpperLeg", rightUpperLeg);
    engine::Field(v, "rightLowerLeg", rightLowerLeg);
    engine::Field(v, "rightFoot", rightFoot);
    engine::Field(v, "leftUpperLeg", leftUpperLeg);
    engine::Field(v, "leftLowerLeg", leftLowerLeg);
    engine::Field(v, "leftFoot", leftFoot);
    engine::Field(v, "limit1", limit1);
    engine::Field(v, "limit2", limit2);
    engine::Field(v, "deltaRotate", deltaRotate);
    engine::Field(v, "deltaLimitDrop", deltaLimitDrop);
}

void PlayerController::Start() { UpdateArm(); }

void PlayerController::Update() {
    UpdateArm();
    HandController* l = leftHand.Get();
    HandController* r = rightHand.Get();
    if (l && r) {
        distanceTwoHands = engine::Vec2::Distance(l->transform().position().xy(), r->transform().position().xy());
    }
    SetHandReachLimit(IsArmReachingLimit(distanceTwoHands, game_link::LimitArmLength(), Thresholds()));
    SetHeadAnimBasedOnArm();
    if (isHitTrap) SetHeadAnimation(AnimationHead::HIT_TRAP_2, true);
    if (armState != prevArmState && armState == ArmState::WARNING_2) game_link::PlayScreamSound();
    CheckOverLimit();
}

void PlayerController::UpdateArm() {}

void PlayerController::CheckOverLimit() {
    if (isDropping) return;
    if (IsArmOverLimit(distanceTwoHands, game_link::LimitArmLength(), Thresholds())) DropCharacter();
}

void PlayerController::SetHandReachLimit(bool value) {
    prevArmState = armState;
    if (value) {
        armState = distanceTwoHands >= game_link::LimitArmLength() * limit2 ? ArmState::WARNING_2 : ArmState::WARNING_1;
    } else {
        armState = ArmState::NORMAL;
    }
}

void PlayerController::SetHeadAnimBasedOnArm() {
    switch (armState) {
        case ArmState::NORMAL: SetHeadAnimation(AnimationHead::IDLE_1, true); break;
        case ArmState::WARNING_1: SetHeadAnimation(AnimationHead::WARNING_1, true); break;
        case ArmState::WARNING_2: SetHeadAnimation(AnimationHead::WARNING_2, true); break;
    }
}

void PlayerController::SetHeadAnimation(std::string_view animationName, bool loop) {
    SkeletonAnimation* head = skeletonHead.Get();
    if (!head) return;
    head->SetAnimation(0, animationName);
    head->loop = loop;
}

void PlayerController::SetAnimation(std::string_view, bool) {}

void PlayerController::HeadFolowMovingHand(HandController* handmove) {
    SkeletonAnimation* head = skeletonHead.Get();
    if (!head || !handmove) return;
    const bool right = handmove->transform().position().x >= head->transform().position().x;
    head->transform().SetLocalScale(engine::Vec3(right ? 1.0f : -1.0f, 1, 1));
}

void PlayerController::DropCharacter() {
    engine::Log::Info("Nhan vat drop");
    isDropping = true;
    SetKinematicAll(false, 2);
    SetHandKinematic(false, 5);
    EnableBoxCollider(true);
    FixLeg();
    game_link::CheckEnd();
    game_link::PlayDropHandSound();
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
    co_await engine::WaitSeconds{game_link::DelayAtNodeFinish()};
    DropCharacter();
}

void PlayerController::HandleHitTrap() {
    isHitTrap = true;
    game_link::PlayHitTrapSound();
}

void PlayerController::OnRevive() { isHitTrap = false; }

void PlayerController::SetKinematicAll(bool, float) {}

void PlayerController::SetHandKinematic(bool enable, float gravityScale) {
    if (auto* l = leftHand.Get()) l->SetRigidBodyKinematic(enable, gravityScale);
    if (auto* r = rightHand.Get()) r->SetRigidBodyKinematic(enable, gravityScale);
}

void PlayerController::EnableBoxCollider(bool) {}

void PlayerController::FixLeg() {}

void PlayerController::FixFoot() {}
