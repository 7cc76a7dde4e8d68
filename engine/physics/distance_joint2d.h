// A rod or a rope: keeps two anchor points at a distance, or at most at that distance.
#pragma once

#include "engine/physics/joint2d.h"

namespace engine {

class DistanceJoint2D : public Joint2D {
    ENGINE_COMPONENT(DistanceJoint2D)

    /// The connected anchor defaults to the connected object's origin, not to this anchor.
    DistanceJoint2D() { autoConfigureConnectedAnchor_ = false; }
    DistanceJoint2D(const DistanceJoint2D&) = default;

    /// "enableCollision", the connected fields, "autoConfigureDistance", "distance", "maxDistanceOnly".
    void Fields(FieldVisitor& v) override;

    /// Metres.
    float distance() const { return distance_; }
    void SetDistance(float distance);
    /// true: a rope that only stops the anchors moving further apart.
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void SetMaxDistanceOnly(bool maxOnly);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& other) override;

private:
    bool autoConfigureDistance_ = true;
    float distance_ = 1;
    bool maxDistanceOnly_ = false;
};

}  // namespace engine
