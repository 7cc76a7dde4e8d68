// Welds two bodies together at their present relative pose, rigidly or with an angular spring.
#pragma once

#include "engine/physics/joint2d.h"

namespace engine {

class FixedJoint2D : public Joint2D {
    ENGINE_COMPONENT(FixedJoint2D)

    /// "enableCollision", the connected fields, "frequency", "dampingRatio".
    void Fields(FieldVisitor& v) override;

    /// Oscillations per second of the angular spring; 0 is rigid.
    float frequency() const { return frequency_; }
    void SetFrequency(float hertz);
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& other) override;

private:
    void ApplySoftness();

    float frequency_ = 0;
    float dampingRatio_ = 0;
};

}  // namespace engine
