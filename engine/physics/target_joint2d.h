// Pulls a point of a dynamic body toward a world target with a bounded force, as a finger drags it.
#pragma once

#include "engine/physics/joint2d.h"

namespace engine {

class TargetJoint2D : public Joint2D {
    ENGINE_COMPONENT(TargetJoint2D)

    /// "enableCollision", "anchor", "target", "autoConfigureTarget", "maxForce", "frequency",
    /// "dampingRatio".
    void Fields(FieldVisitor& v) override;

    /// World point the anchor is pulled toward.
    Vec2 target() const { return target_; }
    void SetTarget(Vec2 target);
    /// Newtons.
    float maxForce() const { return maxForce_; }
    void SetMaxForce(float force);
    float frequency() const { return frequency_; }
    float dampingRatio() const { return dampingRatio_; }
    /// Stiffness as oscillations per second and damping ratio, from the body's current mass.
    void SetSpring(float hertz, float dampingRatio);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& other) override;

private:
    void ApplySpring();

    Vec2 target_{};
    bool autoConfigureTarget_ = true;
    float maxForce_ = 1000;
    float frequency_ = 5;
    float dampingRatio_ = 1;
};

}  // namespace engine
