// The character's per-frame grading of its arms, its head and its trap-hit state.
#include "character/player_controller.h"

#include "audio/sound_manager.h"
#include "character/animation_head.h"
#include "character/hand_controller.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/edge_collider2d.h"
#include "engine/render/line_renderer.h"
#include "game/game_tuning.h"

void PlayerController::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "leftHand", leftHand);
    engine::Field(v, "rightHand", rightHand);
    engine::Field(v, "leftRenderer", leftRenderer);
    engine::Field(v, "rightRenderer", rightRenderer);
    engine::Field(v, "leftEdgeCollider2D", leftEdgeCollider2D);
    engine::Field(v, "rightEdgeCollider2D", rightEdgeCollider2D);
    engine::Field(v, "nodeLeftHand", nodeLeftHand);
    engine::Field(v, "nodeRightHand", nodeRightHand);
    engine::Field(v, "body", body);
    engine::Field(v, "skeletonHead", skeletonHead);
    // The data key "materials" fills the list of names; Start resolves those into the materials
    // vector.
    engine::Field(v, "materials", materialNames);
    engine::Field(v, "rightUpperLeg", rightUpperLeg);
    engine::Field(v, "rightLowerLeg", rightLowerLeg);
    engine::Field(v, "rightFoot", rightFoot);
    engine::Field(v, "leftUpperLeg", leftUpperLeg);
    engine::Field(v, "leftLowerLeg", leftLowerLeg);
    engine::Field(v, "leftFoot", leftFoot);
    engine::Field(v, "bodyBoxCollider2D", bodyBoxCollider2D);
    engine::Field(v, "limit1", limit1);
    engine::Field(v, "limit2", limit2);
    engine::Field(v, "deltaRotate", deltaRotate);
    engine::Field(v, "deltaLimitDrop", deltaLimitDrop);
    engine::Field(v, "strainColor", strainColor);
}

HandController* PlayerController::GetLeftHandController() const { return leftHand.Get(); }

HandController* PlayerController::GetRightHandController() const { return rightHand.Get(); }

// The order matters: the distance is measured first, since the grading, the tint and the drop
// check all read it, and grading comes before the head and the scream, which read armState.
void PlayerController::Update() {
    UpdateArm();
    HandController* l = leftHand.Get();
    HandController* r = rightHand.Get();
    // If either hand is gone, the last measured distance stays in use.
    if (l && r) {
        distanceTwoHands =
            engine::Vec2::Distance(l->transform().position().xy(), r->transform().position().xy());
    }
    const float armLimit = ArmLimit();
    SetHandReachLimit(IsArmReachingLimit(distanceTwoHands, armLimit, Thresholds()));
    ShowArmStrain(armLimit);
    SetHeadAnimBasedOnArm();
    // Comes after the graded request so that the trap animation overrides it for as long as
    // isHitTrap is set.
    if (isHitTrap) SetHeadAnimation(AnimationHead::HIT_TRAP_2, true);
    // Fires only on the frame that enters the second warning, not on each frame spent in it.
    // Falling back to a lower grade and entering again screams again.
    if (armState != prevArmState && armState == ArmState::WARNING_2) {
        SoundManager* sound = SoundManager::Instance();
        sound->PlayRandomAudioClip(sound->screamSounds, 1);
    }
    CheckOverLimit();
}

float PlayerController::ArmLimit() const {
    return CurrentArmLimit();
}

void PlayerController::CheckOverLimit() {
    // The flag is also set during the delay before an automatic release, so overstretched arms
    // cannot trigger a second drop in that time.
    if (isDropping) return;
    if (IsArmOverLimit(distanceTwoHands, ArmLimit(), Thresholds())) DropCharacter();
}

void PlayerController::SetHandReachLimit(bool value) {
    // Must run once per frame: a second call would copy the new grade into prevArmState, and
    // Update would miss the change that triggers the scream.
    prevArmState = armState;
    SetArmMaterial(value ? 1 : 0);
    // Below the reach limit the grade is NORMAL without consulting GradeWarning, so material 0 and
    // the normal grade go together.
    armState = value ? GradeWarning(distanceTwoHands, ArmLimit(), Thresholds()) : ArmState::NORMAL;
}

void PlayerController::SetHeadAnimBasedOnArm() {
    // The request is repeated every frame, so the head returns to the graded animation by itself
    // once nothing overrides it.
    switch (armState) {
        case ArmState::NORMAL: SetHeadAnimation(AnimationHead::IDLE_1, true); break;
        case ArmState::WARNING_1: SetHeadAnimation(AnimationHead::WARNING_1, true); break;
        case ArmState::WARNING_2: SetHeadAnimation(AnimationHead::WARNING_2, true); break;
    }
}

void PlayerController::SetHeadAnimation(std::string_view animationName, bool loop) {
    engine::SkeletonAnimation* head = skeletonHead.Get();
    if (!head) return;
    head->SetAnimationName(animationName);
    head->loop = loop;
}

void PlayerController::SetAnimation(std::string_view, bool) {}

void PlayerController::HeadFolowMovingHand(HandController* handmove) {
    engine::SkeletonAnimation* head = skeletonHead.Get();
    if (!head || !handmove) return;
    // A hand exactly level with the head in x counts as right, so the scale is always 1 or -1 and
    // never 0.
    const bool toRight = handmove->transform().position().x >= head->transform().position().x;
    // Overwrites the whole local scale, so any other size set on the head's object is lost.
    head->transform().SetLocalScale(engine::Vec3(toRight ? 1.0f : -1.0f, 1, 1));
}

void PlayerController::HandleHitTrap() {
    // Update reads this flag and keeps requesting the trap animation until OnRevive clears it. The
    // sound is played here, once per call.
    isHitTrap = true;
    SoundManager* sound = SoundManager::Instance();
    sound->PlaySFX(sound->hitTrapSound, 1);
}

// No animation is requested here; the next Update picks one from armState.
void PlayerController::OnRevive() { isHitTrap = false; }
