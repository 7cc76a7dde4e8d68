// The base of the 2D joints: which bodies it joins and where, and when the Box2D joint exists.
#pragma once

#include <box2d/b2_math.h>

#include "engine/core/component.h"
#include "engine/physics/unshared.h"

class b2Body;
class b2Joint;
class b2World;
struct b2DistanceJointDef;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

/// A joint joins the Rigidbody2D on its own object to `connectedBody`, or to a fixed point of the
/// world when no body was ever set. The Box2D joint is made just before the first physics step at which
/// both bodies exist, and goes with either body or when the joint is disabled; a joint whose connected
/// body was destroyed stays inert. Anchors are in the local space of their object (scale applied).
class Joint2D : public Component {
public:
    static constexpr const char* kTypeName = "Joint2D";

    Joint2D() = default;
    Joint2D(const Joint2D&) = default;

    /// "enableCollision"; kinds add their own (see ConnectedFields).
    void Fields(FieldVisitor& v) override;

    /// The body on this joint's object, or null.
    Rigidbody2D* attachedRigidbody() const;
    const Handle<Rigidbody2D>& connectedBody() const { return connectedBody_; }
    /// Recreates the joint with the new body at the next step.
    void SetConnectedBody(Handle<Rigidbody2D> body);
    /// The joint's point in this object's space.
    Vec2 anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    /// The joint's point in the connected object's space (the world's without a connected body).
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    /// Also turns autoConfigureConnectedAnchor off.
    void SetConnectedAnchor(Vec2 anchor);
    /// When set, the connected anchor is placed on the anchor's world point as the joint is made.
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool autoConfigure);
    /// Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);
    /// The Box2D joint, or null while none exists.
    b2Joint* joint() const { return state_.joint; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Numbers past the physics range (physics_limits.h).
    void CheckData(std::vector<DataProblem>& out) override;

protected:
    /// Creates the Box2D joint; `own` is this object's body, `other` the connected body or the ground.
    virtual b2Joint* CreateJoint(b2World& world, b2Body& own, b2Body& other) = 0;
    /// Destroys the joint and queues a new one for the next step (a field Box2D cannot change live).
    void Recreate();
    /// "connectedBody", "anchor", "connectedAnchor", "autoConfigureConnectedAnchor".
    void ConnectedFields(FieldVisitor& v);

    struct Anchors {
        b2Vec2 localOwn, localOther;  ///< on `own` and on `other`, in their body spaces
        float distance;               ///< between the two world points, metres
    };
    /// Places `anchor` (this object's space) and `connectedAnchor` (the connected object's space, or the
    /// world without a connected body). With autoConfigureConnectedAnchor the connected anchor is first
    /// moved onto this anchor's world point, and kept.
    Anchors ResolveAnchors(const b2Body& own, const b2Body& other);
    /// Fills the bodies, anchors and collision flag of a distance joint; with `autoConfigure` first
    /// sets `distance` to the anchors' current separation. Returns the length to use (> 0).
    float FillDistanceDef(b2DistanceJointDef& def, b2Body& own, b2Body& other, float& distance, bool autoConfigure);
    /// The world point of a point in this object's space.
    Vec2 WorldPoint(Vec2 local) const;

    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool autoConfigureConnectedAnchor_ = true;

private:
    friend class PhysicsWorld;
    friend class ContactListener;
    friend class Rigidbody2D;

    struct State {
        PhysicsWorld* world = nullptr;
        b2Joint* joint = nullptr;
        bool queued = false;
    };

    enum class Attempt { Made, Wait, GiveUp };
    /// Called by the world before a step while queued.
    Attempt TryCreate();
    /// Box2D destroyed the joint with one of its bodies.
    void JointLost() { state_.joint = nullptr; }
    void DestroyJoint();
    void Queue();

    Handle<Rigidbody2D> connectedBody_;
    bool enableCollision_ = false;
    Unshared<State> state_;
};

}  // namespace engine
