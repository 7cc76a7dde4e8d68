/*
 * Keeps a Box2D joint in step with its component. Enabling queues the component with the physics
 * world, and TryCreate later makes the joint through the derived class's CreateJoint, once both
 * bodies exist. Changing a body, an anchor or the collision flag goes through Recreate, which
 * destroys the joint and queues again. The state_ member holds the world and the joint that all
 * these steps share.
 */
#include "engine/physics/joint2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/physics_limits.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

using physics_detail::ToB2;
using physics_detail::ToVec2;

void Joint2D::Fields(FieldVisitor& v) { Field(v, "enableCollision", enableCollision_); }

void Joint2D::ConnectedFields(FieldVisitor& v) {
    Field(v, "connectedBody", connectedBody_);
    Field(v, "anchor", anchor_);
    Field(v, "connectedAnchor", connectedAnchor_);
    Field(v, "autoConfigureConnectedAnchor", autoConfigureConnectedAnchor_);
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return object().GetComponent<Rigidbody2D>(); }

void Joint2D::SetConnectedBody(Handle<Rigidbody2D> body) {
    connectedBody_ = body;
    Recreate();
}

void Joint2D::SetAnchor(Vec2 anchor) {
    anchor_ = anchor;
    Recreate();
}

void Joint2D::SetConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    // Left on, ResolveAnchors would overwrite the given point when the joint is next made.
    autoConfigureConnectedAnchor_ = false;
    Recreate();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
    autoConfigureConnectedAnchor_ = autoConfigure;
    Recreate();
}

void Joint2D::SetEnableCollision(bool enable) {
    if (enableCollision_ == enable) return;
    enableCollision_ = enable;
    Recreate();
}

void Joint2D::OnEnable() { Queue(); }

void Joint2D::OnDisable() {
    // Must come before the world is cleared, since DestroyJoint reaches Box2D through
    // state_.world.
    DestroyJoint();
    if (state_.world) state_.world->UnqueueJoint(*this);
    state_.world = nullptr;
}

void Joint2D::OnDestroy() { OnDisable(); }

void Joint2D::Queue() {
    if (state_.joint) return;
    if (!state_.world) state_.world = Physics();
    if (state_.world) state_.world->QueueJoint(*this);
}

void Joint2D::Recreate() {
    DestroyJoint();
    // A disabled joint is only torn down here; OnEnable queues it later with the new values.
    if (isActiveAndEnabled()) Queue();
}

void Joint2D::DestroyJoint() {
    if (!state_.joint) return;
    state_.world->world().DestroyJoint(state_.joint);
    state_.joint = nullptr;
}

// Wait means a body has not been built yet, so a later attempt can succeed. GiveUp covers the
// cases that waiting would not mend.
Joint2D::Attempt Joint2D::TryCreate() {
    Rigidbody2D* own = attachedRigidbody();
    if (!own) {
        physics_detail::WarnData(*this, "needs a Rigidbody2D on its object");
        return Attempt::GiveUp;
    }
    if (!own->body()) return Attempt::Wait;
    b2Body* other = &state_.world->groundBody();
    // Generation 0 means no body was ever set, and the ground stands in. A handle that was set but
    // no longer resolves must not fall through to the ground, or the object would be pinned to the
    // world.
    if (connectedBody_.id().generation != 0) {
        Rigidbody2D* c = connectedBody_.Get();
        if (!c) return Attempt::GiveUp;  // the connected body is gone for good
        if (!c->body()) return Attempt::Wait;
        other = c->body();
    }
    if (other == own->body()) {
        physics_detail::WarnData(*this, "field \"connectedBody\" is its own body");
        return Attempt::GiveUp;
    }
    b2Joint* j = CreateJoint(state_.world->world(), *own->body(), *other);
    if (!j) return Attempt::GiveUp;
    j->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    state_.joint = j;
    return Attempt::Made;
}

Vec2 Joint2D::WorldPoint(Vec2 local) const { return transform().TransformPoint(local); }

// Both anchors go through world space, because object space includes scale and body space does
// not. For an unrotated object at (2,0) with scale 2, anchor (1,0) lies at world (4,0); an
// unscaled, unrotated connected object at (5,0) then gets connected anchor (-1,0).
Joint2D::Anchors Joint2D::ResolveAnchors(const b2Body& own, const b2Body& other) {
    const Vec2 ownWorld = WorldPoint(anchor_);
    const Rigidbody2D* c = connectedBody_.Get();
    if (autoConfigureConnectedAnchor_) {
        connectedAnchor_ = c ? c->transform().InverseTransformPoint(ownWorld) : ownWorld;
    }
    const Vec2 otherWorld = c ? c->transform().TransformPoint(connectedAnchor_) : connectedAnchor_;
    return {own.GetLocalPoint(ToB2(ownWorld)), other.GetLocalPoint(ToB2(otherWorld)),
            Vec2::Distance(ownWorld, otherWorld)};
}

float Joint2D::FillDistanceDef(b2DistanceJointDef& def, b2Body& own, b2Body& other, float& distance,
                               bool autoConfigure) {
    const Anchors a = ResolveAnchors(own, other);
    if (autoConfigure) distance = a.distance;
    distance = physics_detail::NonNegative(*this, "distance", distance, 1);
    def.bodyA = &own;
    def.bodyB = &other;
    def.localAnchorA = a.localOwn;
    def.localAnchorB = a.localOther;
    def.collideConnected = enableCollision_;
    // Keeps the length above zero: a distance of 0 gives b2_linearSlop in the definition, while
    // the caller's `distance` is not raised.
    def.length = std::max(distance, b2_linearSlop);
    return def.length;
}

void Joint2D::CheckData(std::vector<DataProblem>& out) { physics_detail::CheckFieldRange(*this, out); }

}  // namespace engine
