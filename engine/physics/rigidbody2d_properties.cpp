// Rigidbody2D's settable properties, motion and forces; each applies to the live body at once and is
// kept for the body to be created with.
#include <box2d/box2d.h>

#include "engine/core/object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

using physics_detail::NonNegative;
using physics_detail::ToB2;
using physics_detail::ToVec2;

// A call with the current type returns before touching the body, so it does not wake it. Without a
// body only the field changes.
void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    b2Body* b = state_.body;
    if (!b) return;
    b->SetType(type == RigidbodyType2D::Static      ? b2_staticBody
               : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                    : b2_dynamicBody);
    // Box2D's SetType recomputes mass data from the fixtures' densities, so ApplyMass has to come
    // after it.
    ApplyMass();
    // The world pointer is used unchecked: a body must never exist without state_.world being set.
    state_.world->kinematicTriggers().MarkBodyDirty(*b);
}

// Passing false makes a static body dynamic too, not just a kinematic one.
void Rigidbody2D::SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    // BodyEnabled() also requires the component to be live, so setting true on a disabled one
    // stores the flag but leaves the body out of the world.
    if (state_.body) state_.body->SetEnabled(BodyEnabled());
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (!state_.body) return;
    state_.body->SetGravityScale(scale);
    // Box2D skips sleeping bodies when it integrates, so one at rest would hang in place under its
    // new gravity until something else woke it.
    if (bodyType_ == RigidbodyType2D::Dynamic) state_.body->SetAwake(true);
}

float Rigidbody2D::mass() const {
    // Box2D gives static and kinematic bodies a mass of 0, so those report the stored value
    // instead.
    if (useAutoMass_ && state_.body && bodyType_ == RigidbodyType2D::Dynamic) return state_.body->GetMass();
    return mass_;
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = NonNegative(*this, "mass", mass, 1);
    ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool autoMass) {
    useAutoMass_ = autoMass;
    ApplyMass();
}

void Rigidbody2D::SetLinearDrag(float drag) {
    linearDrag_ = NonNegative(*this, "linearDrag", drag);
    if (state_.body) state_.body->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = NonNegative(*this, "angularDrag", drag);
    if (state_.body) state_.body->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!state_.body) return;
    state_.body->SetFixedRotation(freeze);
    // A change of fixed rotation makes Box2D zero the spin and recompute the mass data, hence the
    // mass is applied again.
    ApplyMass();
}

Vec2 Rigidbody2D::position() const {
    return state_.body ? ToVec2(state_.body->GetPosition()) : transform().position().xy();
}

void Rigidbody2D::SetPosition(Vec2 position) {
    if (!state_.body) {
        // The 2D position has no depth, so the transform's own z is carried over.
        transform().SetPosition({position.x, position.y, transform().position().z});
        return;
    }
    // The angle is read back from the body so that only the position changes; WritePose then shows
    // the result without waiting for a step.
    Teleport(position, rotation());
    WritePose();
}

float Rigidbody2D::rotation() const {
    return state_.body ? state_.body->GetAngle() * kRadToDeg : transform().rotation();
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!state_.body) {
        transform().SetRotation(degrees);
        return;
    }
    Teleport(position(), degrees);
    WritePose();
}

Vec2 Rigidbody2D::velocity() const {
    return state_.body ? ToVec2(state_.body->GetLinearVelocity()) : state_.velocity;
}

// The stored velocity serves only while there is no body; once one exists, the value lives in
// Box2D and state_.velocity is left alone.
void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (state_.body) {
        state_.body->SetLinearVelocity(ToB2(velocity));
    } else {
        state_.velocity = velocity;
    }
}

float Rigidbody2D::angularVelocity() const {
    return state_.body ? state_.body->GetAngularVelocity() * kRadToDeg : state_.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (state_.body) {
        // Box2D works in radians: 180 degrees per second is passed on as about 3.14.
        state_.body->SetAngularVelocity(degreesPerSecond * kDegToRad);
    } else {
        state_.angularVelocity = degreesPerSecond;
    }
}

void Rigidbody2D::MovePosition(Vec2 position) {
    if (!state_.body || bodyType_ == RigidbodyType2D::Static) {
        SetPosition(position);
        return;
    }
    // Position and rotation have separate flags, so one of each can be pending for the same step;
    // a repeated call overwrites the earlier target.
    state_.hasMovePosition = true;
    state_.movePosition = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!state_.body || bodyType_ == RigidbodyType2D::Static) {
        SetRotation(degrees);
        return;
    }
    state_.hasMoveRotation = true;
    state_.moveRotation = degrees;
}

// Without a body the push is dropped, not kept as a velocity is. On a 2 kg dynamic body, 10 as a
// Force adds 10 / 2 / 60, about 0.083 m/s, over a 1/60 s step, while 10 as an Impulse adds 5 m/s
// at once. Box2D ignores both on static and kinematic bodies.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!state_.body) return;
    if (mode == ForceMode2D::Impulse) {
        state_.body->ApplyLinearImpulseToCenter(ToB2(force), true);
    } else {
        state_.body->ApplyForceToCenter(ToB2(force), true);
    }
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!state_.body) return;
    if (mode == ForceMode2D::Impulse) {
        state_.body->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    } else {
        // Off the centre of mass this also turns the body: 10 N upward, applied 2 m to the right
        // of it, adds a torque of 20 N·m.
        state_.body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!state_.body) return;
    if (mode == ForceMode2D::Impulse) {
        state_.body->ApplyAngularImpulse(torque, true);
    } else {
        state_.body->ApplyTorque(torque, true);
    }
}

void Rigidbody2D::WakeUp() {
    if (state_.body) state_.body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    // Putting a body to sleep also zeroes its velocities and clears the forces gathered for the
    // next step, so waking it does not resume the motion.
    if (state_.body) state_.body->SetAwake(false);
}

bool Rigidbody2D::IsAwake() const { return state_.body && state_.body->IsAwake(); }

}  // namespace engine
