// A spring between two anchor points, with a rest length, stiffness by frequency, and length bounds.
#pragma once

#include "engine/physics/joint2d.h"

namespace engine {

class SpringJoint2D : public Joint2D {
    ENGINE_COMPONENT(SpringJoint2D)

    /// The connected anchor defaults to the connected object's origin, not to this anchor.
    SpringJoint2D() { autoConfigureConnectedAnchor_ = false; }
    SpringJoint2D(const SpringJoint2D&) = default;

    /// "enableCollision", the connected fields, "autoConfigureDistance", "distance", "frequency",
    /// "dampingRatio", "minLength", "maxLength".
    void Fields(FieldVisitor& v) override;

    /// Rest length, metres.
    float distance() const { return distance_; }
    void SetDistance(float distance);
    /// Oscillations per second; 0 makes the spring a rigid rod.
    float frequency() const { return frequency_; }
    void SetFrequency(float hertz);
    /// 0 (no damping) .. 1 (critical).
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);
    /// Bounds on the length however the spring is pulled, metres; maxLength 0 means none.
    float minLength() const { return minLength_; }
    float maxLength() const { return maxLength_; }
    void SetLengthBounds(float minLength, float maxLength);
    /// Recomputes the stiffness from the bodies' current masses (after a body changed type or mass).
    void UpdateStiffness();

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& other) override;

private:
    bool autoConfigureDistance_ = true;
    float distance_ = 1;
    float frequency_ = 1;
    float dampingRatio_ = 0;
    float minLength_ = 0;
    float maxLength_ = 0;
};

}  // namespace engine
