// A hinge: the two bodies share a point and turn freely about it, within limits, or driven by a motor.
#pragma once

#include "engine/physics/joint2d.h"

namespace engine {

/// The joint angle is the connected body's rotation minus this body's, less the same difference when
/// the joint was made (so it starts at 0), in degrees. Limits bound that angle.
class HingeJoint2D : public Joint2D {
    ENGINE_COMPONENT(HingeJoint2D)

    /// "enableCollision", the connected fields, "useLimits", "lowerAngle", "upperAngle", "useMotor",
    /// "motorSpeed", "maxMotorTorque".
    void Fields(FieldVisitor& v) override;

    bool useLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    float lowerAngle() const { return lowerAngle_; }
    float upperAngle() const { return upperAngle_; }
    /// Degrees; `lower` <= `upper` (swapped otherwise).
    void SetLimits(float lower, float upper);
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    /// Degrees per second.
    float motorSpeed() const { return motorSpeed_; }
    void SetMotorSpeed(float degreesPerSecond);
    /// N·m.
    float maxMotorTorque() const { return maxMotorTorque_; }
    void SetMaxMotorTorque(float torque);
    /// Degrees, 0 without a joint.
    float jointAngle() const;

protected:
    b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& other) override;

private:
    void SortLimits();

    bool useLimits_ = false;
    float lowerAngle_ = 0;
    float upperAngle_ = 359;
    bool useMotor_ = false;
    float motorSpeed_ = 0;
    float maxMotorTorque_ = 10000;
};

}  // namespace engine
