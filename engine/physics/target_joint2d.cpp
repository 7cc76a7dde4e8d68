/*
 * Drags a body by a Box2D mouse joint. CreateJoint checks the fields, grips the body at its anchor
 * and only then sets the target. The setters store their values whether or not a joint exists and
 * forward them to a live one, so values set earlier take effect at creation.
 */
#include "engine/physics/target_joint2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/physics_detail.h"

namespace engine {

using physics_detail::NonNegative;
using physics_detail::ToB2;

void TargetJoint2D::Fields(FieldVisitor& v) {
    Joint2D::Fields(v);
    Field(v, "anchor", anchor_);
    Field(v, "target", target_);
    Field(v, "autoConfigureTarget", autoConfigureTarget_);
    Field(v, "maxForce", maxForce_);
    Field(v, "frequency", frequency_);
    Field(v, "dampingRatio", dampingRatio_);
}

void TargetJoint2D::SetTarget(Vec2 target) {
    target_ = target;
    // Otherwise the next CreateJoint would replace this target with the anchor's position.
    autoConfigureTarget_ = false;
    if (joint()) static_cast<b2MouseJoint*>(joint())->SetTarget(ToB2(target));
}

void TargetJoint2D::SetMaxForce(float force) {
    maxForce_ = NonNegative(*this, "maxForce", force);
    if (joint()) static_cast<b2MouseJoint*>(joint())->SetMaxForce(maxForce_);
}

void TargetJoint2D::SetSpring(float hertz, float dampingRatio) {
    frequency_ = NonNegative(*this, "frequency", hertz);
    dampingRatio_ = NonNegative(*this, "dampingRatio", dampingRatio);
    ApplySpring();
}

void TargetJoint2D::ApplySpring() {
    auto* mouse = static_cast<b2MouseJoint*>(joint());
    if (!mouse) return;
    float stiffness = 0, damping = 0;
    // At 5 Hz and damping ratio 1, a 1 kg body against a static one gets a stiffness of about 987
    // N/m and a damping of about 63 N·s/m.
    b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, mouse->GetBodyA(), mouse->GetBodyB());
    mouse->SetStiffness(stiffness);
    mouse->SetDamping(damping);
}

b2Joint* TargetJoint2D::CreateJoint(b2World& world, b2Body& own, b2Body& other) {
    maxForce_ = NonNegative(*this, "maxForce", maxForce_);
    frequency_ = NonNegative(*this, "frequency", frequency_);
    dampingRatio_ = NonNegative(*this, "dampingRatio", dampingRatio_);
    const Vec2 anchorWorld = WorldPoint(anchor_);
    // Target and anchor then coincide, so the new joint starts without any pull.
    if (autoConfigureTarget_) target_ = anchorWorld;
    // Tested after the automatic case, so a non-finite anchor point copied into the target is
    // caught as well; no joint is made then.
    if (!std::isfinite(target_.x) || !std::isfinite(target_.y)) {
        physics_detail::WarnData(*this, "field \"target\" is not finite");
        return nullptr;
    }
    // Box2D fixes the pulled point where the target is at creation, then the target moves on.
    b2MouseJointDef def;
    // A mouse joint moves only its body B, so the component's own body has to be B.
    def.bodyA = &other;
    def.bodyB = &own;
    def.target = ToB2(anchorWorld);
    def.maxForce = maxForce_;
    def.collideConnected = enableCollision();
    b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, &other, &own);
    auto* mouse = static_cast<b2MouseJoint*>(world.CreateJoint(&def));
    // With the anchor at (1, 0) and the target at (4, 0), the joint grips (1, 0) and pulls it 3 m;
    // created at (4, 0) it would grip that point and pull nothing.
    mouse->SetTarget(ToB2(target_));
    return mouse;
}

}  // namespace engine
