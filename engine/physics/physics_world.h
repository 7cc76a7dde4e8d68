// The 2D physics system: owns the Box2D world and runs one physics step: bodies follow their
// transforms, the world steps, moving bodies write their poses back, then contacts are delivered.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/physics/contact_filter.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/contact_pairs.h"
#include "engine/physics/kinematic_triggers.h"

namespace engine {

class Collider2D;
class Joint2D;
class Rigidbody2D;

struct PhysicsWorldDef {
    Vec2 gravity{0, -9.81f};  ///< m/s²
    int velocityIterations = 8;
    int positionIterations = 3;
    bool allowSleeping = true;
};

/// Add it to the runtime before creating physics components; they find it through Physics().
/// Main thread only. Box2D's world is locked only inside the step, when no game code runs.
/// A transform moved by code reaches its body at the next step; queries made before then see the
/// body where it was.
class PhysicsWorld final : public System {
public:
    explicit PhysicsWorld(const PhysicsWorldDef& def = {});
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    /// One fixed step of `dt` seconds; the runtime calls it after the components' FixedUpdate.
    void PhysicsStep(float dt) override;

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);

    /// Layers `a` and `b` (0..31) stop (or start again) colliding; takes effect before the next step.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    /// The two colliders stop (or start again) touching each other; takes effect before the next step,
    /// ending a contact they have now.
    void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;
    /// Whether the two colliders touched as of the last step.
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;

    /// The Box2D world, for queries and tools. Do not destroy bodies or fixtures made by components.
    b2World& world() { return world_; }
    /// A static body at the origin: the far side of joints to the world.
    b2Body& groundBody() { return *ground_; }
    int64_t stepCount() const { return steps_; }

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    friend class Joint2D;

    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void Track(Collider2D& c, bool tracked);
    void TriggerBuilt(Collider2D& c, bool built) {
        triggerCount_ += built ? 1 : -1;
        triggers_.TriggerBuilt(c, built);
    }
    void QueueJoint(Joint2D& j);
    void UnqueueJoint(Joint2D& j);
    KinematicTriggers& kinematicTriggers() { return triggers_; }
    /// Refilters the contacts of a collider's fixtures (after its layer or ignore list changed).
    void Refilter(Collider2D& c);

    void CreateQueuedJoints();

    PhysicsWorldDef def_;
    b2World world_;
    b2Body* ground_ = nullptr;
    ContactFilter filter_;
    ContactListener listener_;
    ContactPairs pairs_;
    KinematicTriggers triggers_;
    std::vector<Rigidbody2D*> bodies_;   ///< by depth in the object tree, parents first
    std::vector<Collider2D*> tracked_;   ///< colliders whose pose or shape map is checked every step
    std::vector<Joint2D*> queuedJoints_;
    std::vector<ContactDelivery> deliveries_;
    std::vector<Handle<Collider2D>> rebuild_;
    int triggerCount_ = 0;
    int64_t steps_ = 0;
    bool delivering_ = false;  ///< the components are hearing this step's contacts
};

/// The runtime's physics world, or null when there is none.
PhysicsWorld* Physics();

}  // namespace engine
