/*
 * Builds a Box2D distance joint from the component's fields; both setters store their value and
 * then call Recreate, so a change takes effect through a new joint.
 */
#include "engine/physics/distance_joint2d.h"

#include <box2d/box2d.h>

#include "engine/physics/physics_detail.h"

namespace engine {

void DistanceJoint2D::Fields(FieldVisitor& v) {
    Joint2D::Fields(v);
    ConnectedFields(v);
    Field(v, "autoConfigureDistance", autoConfigureDistance_);
    Field(v, "distance", distance_);
    Field(v, "maxDistanceOnly", maxDistanceOnly_);
}

void DistanceJoint2D::SetDistance(float distance) {
    distance_ = physics_detail::NonNegative(*this, "distance", distance, 1);
    // An explicit distance ends automatic configuration, and must do so before Recreate reads the
    // flag.
    autoConfigureDistance_ = false;
    Recreate();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool maxOnly) {
    maxDistanceOnly_ = maxOnly;
    Recreate();
}

b2Joint* DistanceJoint2D::CreateJoint(b2World& world, b2Body& own, b2Body& other) {
    b2DistanceJointDef def;
    const float length = FillDistanceDef(def, own, other, distance_, autoConfigureDistance_);
    // Without stiffness Box2D holds the length exactly when both bounds meet, else only the bounds.
    def.stiffness = 0;
    def.damping = 0;
    // For a length of 2, a rope may range from 0 to 2, while a rod has both bounds at 2.
    def.minLength = maxDistanceOnly_ ? 0 : length;
    def.maxLength = length;
    return world.CreateJoint(&def);
}

}  // namespace engine
