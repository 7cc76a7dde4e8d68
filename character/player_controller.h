// The stick-figure character: draws and grades its two stretchy arms every frame, turns the head
// toward the moving hand, lets go and falls as a ragdoll, and shows the trap hit.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "character/arm_state.h"
#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/routine/routine.h"

namespace engine {
class Object;
class LineRenderer;
class EdgeCollider2D;
class BoxCollider2D;
class Rigidbody2D;
class SkeletonAnimation;
struct Material;
}  // namespace engine

class HandController;

class PlayerController : public engine::Component {
    ENGINE_COMPONENT(PlayerController)

    engine::Handle<HandController> leftHand, rightHand;
    /// The drawn arms: two world-space points each.
    engine::Handle<engine::LineRenderer> leftRenderer, rightRenderer;
    /// The arms' colliders; their objects must sit at the world origin unrotated and unscaled.
    engine::Handle<engine::EdgeCollider2D> leftEdgeCollider2D, rightEdgeCollider2D;
    /// Each arm's end point at its hand.
    engine::Handle<engine::Object> nodeLeftHand, nodeRightHand;
    /// The arms' common start point on the body (the shoulders).
    engine::Handle<engine::Object> body;
    /// The animated head; its own object carries the mirror scale.
    engine::Handle<engine::SkeletonAnimation> skeletonHead;
    /// Material names in data files: [0] at rest, [1] while warning. At least 2.
    std::vector<std::string> materialNames;
    std::vector<std::shared_ptr<engine::Material>> materials;
    /// Leg parts, each with a Rigidbody2D; lower legs and feet hinge on the part above.
    engine::Handle<engine::Object> rightUpperLeg, rightLowerLeg, rightFoot;
    engine::Handle<engine::Object> leftUpperLeg, leftLowerLeg, leftFoot;
    /// The torso's collider, off while hanging and switched on at the drop.
    engine::Handle<engine::BoxCollider2D> bodyBoxCollider2D;
    /// Fraction of the arm limit L where warning starts.
    float limit1 = 0.8f;
    /// Fraction of L where the second warning starts.
    float limit2 = 0.95f;
    /// Minimum body-to-hand distance (world units) for turning a hand.
    float deltaRotate = 0.5f;
    /// Distance between the visible hands, measured every frame (world units).
    float distanceTwoHands = 0;
    /// The character has let go, or is about to (two finish nodes); never cleared.
    bool isDropping = false;
    /// A trap struck and no revive has happened since.
    bool isHitTrap = false;
    ArmState armState = ArmState::NORMAL;
    /// The grade of the previous evaluation.
    ArmState prevArmState = ArmState::NORMAL;
    /// Fraction of L beyond limit2 past which the character lets go.
    float deltaLimitDrop = 0.25f;
    /// Tint the arms approach from the first warning to the drop point (multiplies the material).
    engine::Color strainColor{1.0f, 0.3f, 0.28f, 1.0f};

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    /// Redraws both arms and their colliders from body to hands and turns the hands away from the body.
    void UpdateArm();
    /// Drops the character when the hands are too far apart (not while dropping).
    void CheckOverLimit();
    /// Picks the arm material and grades armState from distanceTwoHands.
    void SetHandReachLimit(bool value);
    /// Requests the head animation of armState.
    void SetHeadAnimBasedOnArm();
    /// Asks the head to play `animationName` on track 0, then sets its loop flag.
    void SetHeadAnimation(std::string_view animationName, bool loop);
    /// Does nothing.
    void SetAnimation(std::string_view animationName, bool loop);
    /// Mirrors the head so that it looks toward `handmove`.
    void HeadFolowMovingHand(HandController* handmove);
    /// Lets go: "Player" bodies and hands dynamic, legs straightened, the level's fall check started.
    void DropCharacter();
    /// Starts the delayed drop when both hands hold finish nodes.
    void CheckAutoReleaseHand();
    /// Marks the drop at once, waits the finish delay, then drops.
    engine::Routine DelayDropCharacter();
    /// Marks the trap hit and plays the hit sound.
    void HandleHitTrap();
    /// Clears the trap hit.
    void OnRevive();
    /// Every collected body tagged "Player": kinematic = value, gravity scale = gravityScale.
    void SetKinematicAll(bool value, float gravityScale);
    /// SetRigidBodyKinematic on both hands.
    void SetHandKinematic(bool enable, float gravityScale);
    void EnableBoxCollider(bool value);
    /// Upper legs turned to ±25° and held; lower legs freed from their limits, upright and held.
    void FixLeg();
    /// Straightens the feet; only while dropping.
    void FixFoot();
    HandController* GetLeftHandController() const;
    HandController* GetRightHandController() const;
    bool IsDropping() const { return isDropping; }

    /// The grading thresholds as currently set.
    ArmThresholds Thresholds() const { return {limit1, limit2, deltaLimitDrop}; }
    const std::vector<engine::Handle<engine::Rigidbody2D>>& RigidBodies() const { return _rigidbody2Ds; }

private:
    /// L, world units.
    float ArmLimit() const;
    void SetArmMaterial(size_t index);
    void ShowArmStrain(float armLimit);

    engine::Color restColor_{1, 1, 1, 1};
    std::vector<engine::Handle<engine::Rigidbody2D>> _rigidbody2Ds;
};
