/*
 * Welds two bodies through a Box2D weld joint whose angular softness is worked out from a
 * frequency and a damping ratio. CreateJoint turns the stored fields into a joint definition.
 * Later changes go from the setters through ApplySoftness to the live joint, which is altered
 * without being rebuilt.
 */
#include "engine/physics/fixed_joint2d.h"

#include <box2d/box2d.h>

#include "engine/physics/physics_detail.h"

namespace engine {

using physics_detail::NonNegative;

void FixedJoint2D::Fields(FieldVisitor& v) {
    Joint2D::Fields(v);
    ConnectedFields(v);
    Field(v, "frequency", frequency_);
    Field(v, "dampingRatio", dampingRatio_);
}

void FixedJoint2D::SetFrequency(float hertz) {
    frequency_ = NonNegative(*this, "frequency", hertz);
    ApplySoftness();
}

void FixedJoint2D::SetDampingRatio(float ratio) {
    dampingRatio_ = NonNegative(*this, "dampingRatio", ratio);
    ApplySoftness();
}

void FixedJoint2D::ApplySoftness() {
    auto* weld = static_cast<b2WeldJoint*>(joint());
    if (!weld) return;
    float stiffness = 0, damping = 0;
    // At 0 Hz both values stay 0, which Box2D takes as a rigid weld, so the damping ratio then has
    // no effect.
    if (frequency_ > 0) {
        b2AngularStiffness(stiffness, damping, frequency_, dampingRatio_, weld->GetBodyA(), weld->GetBodyB());
    }
    weld->SetStiffness(stiffness);
    weld->SetDamping(damping);
}

b2Joint* FixedJoint2D::CreateJoint(b2World& world, b2Body& own, b2Body& other) {
    // Fields can write these members without passing through the setters, so they are checked
    // again here.
    frequency_ = NonNegative(*this, "frequency", frequency_);
    dampingRatio_ = NonNegative(*this, "dampingRatio", dampingRatio_);
    const Anchors a = ResolveAnchors(own, other);
    b2WeldJointDef def;
    def.bodyA = &own;
    def.bodyB = &other;
    def.localAnchorA = a.localOwn;
    def.localAnchorB = a.localOther;
    def.referenceAngle = other.GetAngle() - own.GetAngle();
    def.collideConnected = enableCollision();
    if (frequency_ > 0) b2AngularStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, &own, &other);
    return world.CreateJoint(&def);
}

}  // namespace engine
