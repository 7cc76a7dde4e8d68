/*
 * Builds a Box2D distance joint from the spring's fields and retunes it as they change. A
 * frequency above 0 gives a spring with separate length bounds, and 0 gives a rod whose two bounds
 * are equal. Changes that touch the bounds go through Recreate, while frequency and damping
 * changes within the springy form only need UpdateStiffness.
 */
#include "engine/physics/spring_joint2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/physics_detail.h"

namespace engine {

using physics_detail::NonNegative;

namespace {
// The cast is unchecked and holds because CreateJoint makes nothing but distance joints.
b2DistanceJoint* Distance(b2Joint* j) { return static_cast<b2DistanceJoint*>(j); }
}  // namespace

void SpringJoint2D::Fields(FieldVisitor& v) {
    Joint2D::Fields(v);
    ConnectedFields(v);
    Field(v, "autoConfigureDistance", autoConfigureDistance_);
    Field(v, "distance", distance_);
    Field(v, "frequency", frequency_);
    Field(v, "dampingRatio", dampingRatio_);
    Field(v, "minLength", minLength_);
    Field(v, "maxLength", maxLength_);
}

void SpringJoint2D::SetDistance(float distance) {
    distance_ = NonNegative(*this, "distance", distance, 1);
    // Cleared so that a later CreateJoint passes this distance on as fixed instead of
    // auto-configured.
    autoConfigureDistance_ = false;
    if (joint()) Distance(joint())->SetLength(distance_);
}

void SpringJoint2D::SetFrequency(float hertz) {
    // Must be read before the field is overwritten: going from 0 to 3 Hz remakes the joint, 3 to 5
    // Hz only retunes it.
    const bool wasRigid = frequency_ <= 0;
    frequency_ = NonNegative(*this, "frequency", hertz);
    // Rigid and springy joints differ in their length bounds; switching between them remakes it.
    if (wasRigid != (frequency_ <= 0)) {
        Recreate();
    } else {
        UpdateStiffness();
    }
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    dampingRatio_ = NonNegative(*this, "dampingRatio", ratio);
    UpdateStiffness();
}

void SpringJoint2D::SetLengthBounds(float minLength, float maxLength) {
    minLength_ = NonNegative(*this, "minLength", minLength);
    maxLength_ = NonNegative(*this, "maxLength", maxLength);
    Recreate();
}

void SpringJoint2D::UpdateStiffness() {
    if (!joint() || frequency_ <= 0) return;
    float stiffness = 0, damping = 0;
    // Stiffness is mass * (2 * pi * frequency)^2, so it depends on the bodies: a 2 kg body on a
    // static one at 1 Hz gets about 79 N/m.
    b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, joint()->GetBodyA(), joint()->GetBodyB());
    Distance(joint())->SetStiffness(stiffness);
    Distance(joint())->SetDamping(damping);
}

b2Joint* SpringJoint2D::CreateJoint(b2World& world, b2Body& own, b2Body& other) {
    // Fields hands the members straight to the visitor, past the setters' checks, so they are
    // checked again before use.
    frequency_ = NonNegative(*this, "frequency", frequency_);
    dampingRatio_ = NonNegative(*this, "dampingRatio", dampingRatio_);
    minLength_ = NonNegative(*this, "minLength", minLength_);
    maxLength_ = NonNegative(*this, "maxLength", maxLength_);
    b2DistanceJointDef def;
    const float length = FillDistanceDef(def, own, other, distance_, autoConfigureDistance_);
    if (frequency_ > 0) {
        b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, &own, &other);
        def.minLength = minLength_;
        // The upper bound never drops below the lower one: a minimum of 3 with a maximum of 2
        // gives 3 for both.
        def.maxLength = maxLength_ > 0 ? std::max(maxLength_, minLength_) : b2_maxFloat;
    } else {
        def.minLength = def.maxLength = length;
    }
    return world.CreateJoint(&def);
}

}  // namespace engine
