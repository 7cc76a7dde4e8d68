/*
 * Joins two bodies at a shared point with a Box2D revolute joint that can have limits and a motor.
 * The fields hold the settings in degrees and outlive any one joint: CreateJoint copies them all
 * into a new joint, and each setter also passes its change to a live one. Angles are converted
 * where they cross into Box2D, which works in radians.
 */
#include "engine/physics/hinge_joint2d.h"

#include <box2d/box2d.h>

#include <utility>

#include "engine/physics/physics_detail.h"

namespace engine {

namespace {
// The cast is unchecked; it holds because this class's CreateJoint makes nothing but revolute
// joints.
b2RevoluteJoint* Revolute(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }
}  // namespace

void HingeJoint2D::Fields(FieldVisitor& v) {
    Joint2D::Fields(v);
    ConnectedFields(v);
    Field(v, "useLimits", useLimits_);
    Field(v, "lowerAngle", lowerAngle_);
    Field(v, "upperAngle", upperAngle_);
    Field(v, "useMotor", useMotor_);
    Field(v, "motorSpeed", motorSpeed_);
    Field(v, "maxMotorTorque", maxMotorTorque_);
}

void HingeJoint2D::SortLimits() {
    if (lowerAngle_ <= upperAngle_) return;
    physics_detail::WarnData(*this, "field \"lowerAngle\" is above \"upperAngle\"; swapping them");
    std::swap(lowerAngle_, upperAngle_);
}

void HingeJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    if (joint()) Revolute(joint())->EnableLimit(use);
}

void HingeJoint2D::SetLimits(float lower, float upper) {
    lowerAngle_ = lower;
    upperAngle_ = upper;
    // Sorting comes before the live update because Box2D asserts that lower <= upper:
    // SetLimits(30, -10) is stored and passed on as -10 to 30.
    SortLimits();
    if (joint()) Revolute(joint())->SetLimits(lowerAngle_ * kDegToRad, upperAngle_ * kDegToRad);
}

void HingeJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    if (joint()) Revolute(joint())->EnableMotor(use);
}

void HingeJoint2D::SetMotorSpeed(float degreesPerSecond) {
    motorSpeed_ = degreesPerSecond;
    if (joint()) Revolute(joint())->SetMotorSpeed(degreesPerSecond * kDegToRad);
}

void HingeJoint2D::SetMaxMotorTorque(float torque) {
    maxMotorTorque_ = physics_detail::NonNegative(*this, "maxMotorTorque", torque);
    if (joint()) Revolute(joint())->SetMaxMotorTorque(maxMotorTorque_);
}

float HingeJoint2D::jointAngle() const { return joint() ? Revolute(joint())->GetJointAngle() * kRadToDeg : 0; }

b2Joint* HingeJoint2D::CreateJoint(b2World& world, b2Body& own, b2Body& other) {
    // Values that came in through Fields have not been sorted or checked yet.
    SortLimits();
    maxMotorTorque_ = physics_detail::NonNegative(*this, "maxMotorTorque", maxMotorTorque_);
    const Anchors a = ResolveAnchors(own, other);
    b2RevoluteJointDef def;
    def.bodyA = &own;
    def.bodyB = &other;
    def.localAnchorA = a.localOwn;
    def.localAnchorB = a.localOther;
    // Makes the present pose angle 0. With own at 20° and other at 50° the reference is 30°, so
    // turning other to 65° reads as 15°.
    def.referenceAngle = other.GetAngle() - own.GetAngle();
    def.enableLimit = useLimits_;
    def.lowerAngle = lowerAngle_ * kDegToRad;
    def.upperAngle = upperAngle_ * kDegToRad;
    def.enableMotor = useMotor_;
    def.motorSpeed = motorSpeed_ * kDegToRad;
    def.maxMotorTorque = maxMotorTorque_;
    def.collideConnected = enableCollision();
    return world.CreateJoint(&def);
}

}  // namespace engine
