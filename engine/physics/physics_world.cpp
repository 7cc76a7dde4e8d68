/*
 * Runs the Box2D world in step with the component tree. Each step first brings bodies, colliders
 * and waiting joints up to date, then advances Box2D, writes poses back, and only then turns the
 * recorded contact events into deliveries. The body, collider and joint lists hold plain pointers,
 * so components must be taken out of them before they go. Filter changes go both to Box2D, by
 * refiltering fixtures, and to the separate trigger pass, by marking what it must look at again.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_delivery.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

using physics_detail::ColliderOf;
using physics_detail::ColliderPairKey;
using physics_detail::ToB2;
using physics_detail::ToVec2;

PhysicsWorld* Physics() { return Runtime::HasCurrent() ? Runtime::Current().GetSystem<PhysicsWorld>() : nullptr; }

PhysicsWorld::PhysicsWorld(const PhysicsWorldDef& def) : def_(def), world_(ToB2(def.gravity)) {
    world_.SetContactFilter(&filter_);
    world_.SetContactListener(&listener_);
    world_.SetDestructionListener(&listener_);
    world_.SetAllowSleeping(def.allowSleeping);
    b2BodyDef bd;
    // A default definition gives a static body at the origin with no user data, which is why the
    // destructor tests a body's pointer before using it.
    ground_ = world_.CreateBody(&bd);
}

PhysicsWorld::~PhysicsWorld() {
    // The runtime clears the scene first, so nothing should be left; whatever is must not reach back.
    for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) {
        if (auto* rb = reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer)) rb->state_.Reset();
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ColliderOf(f)->state_.Reset();
    }
    for (b2Joint* j = world_.GetJointList(); j; j = j->GetNext()) {
        if (auto* joint = reinterpret_cast<Joint2D*>(j->GetUserData().pointer)) joint->state_.Reset();
    }
    for (Joint2D* j : queuedJoints_) j->state_.Reset();
    // Members die in reverse order of declaration, so listener_ goes before world_; the world must
    // not keep a pointer to it.
    world_.SetDestructionListener(nullptr);
    world_.SetContactListener(nullptr);
}

Vec2 PhysicsWorld::gravity() const { return ToVec2(world_.GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) {
    world_.SetGravity(ToB2(gravity));
    // Box2D does not wake bodies when gravity changes, and a sleeping one would hang where it is.
    for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void PhysicsWorld::PhysicsStep(float dt) {
    ++steps_;
    for (Rigidbody2D* rb : bodies_) rb->PreStep(dt);
    // A rebuild changes the tracked list; run them after the walk.
    for (Collider2D* c : tracked_) {
        // Kept as handles because one rebuild may affect a later collider in the list; Get is
        // tested again before each use.
        if (!c->SyncPose()) rebuild_.push_back(Handle<Collider2D>(c));
    }
    for (const Handle<Collider2D>& h : rebuild_) {
        if (Collider2D* c = h.Get()) c->Rebuild();
    }
    rebuild_.clear();
    // Joints are made from the poses the bodies have just taken.
    CreateQueuedJoints();

    world_.Step(dt, def_.velocityIterations, def_.positionIterations);

    // Parents come first, so each write lands on an already placed parent.
    for (Rigidbody2D* rb : bodies_) rb->PostStep();

    // Contact events are only recorded during the step and applied here, once the poses are
    // written. The trigger pass then adds its results to the same pairs, so Sweep has to come
    // after both to collect the deliveries.
    pairs_.Apply(listener_.events());
    listener_.events().clear();
    triggers_.Run(world_, pairs_, filter_, triggerCount_ > 0);
    deliveries_.clear();
    pairs_.Sweep(deliveries_);
    delivering_ = true;
    DeliverContacts(deliveries_);
    delivering_ = false;
}

void PhysicsWorld::CreateQueuedJoints() {
    if (queuedJoints_.empty()) return;
    size_t w = 0;
    for (size_t r = 0; r < queuedJoints_.size(); ++r) {
        Joint2D* j = queuedJoints_[r];
        if (j->TryCreate() == Joint2D::Attempt::Wait) {
            // Compacts the queue in place, keeping its order: if A and C wait and B is done, C
            // moves into B's slot and the resize leaves A, C.
            queuedJoints_[w++] = j;
        } else {
            j->state_.queued = false;
        }
    }
    queuedJoints_.resize(w);
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    int depth = 0;
    for (const Object* p = rb.object().parent(); p; p = p->parent()) ++depth;
    rb.state_.depth = depth;
    // Inserts after bodies of equal depth: with depths 0, 1, 1, 2 a new body of depth 1 goes in at
    // index 3, ahead of the deeper one.
    auto at = std::upper_bound(bodies_.begin(), bodies_.end(), depth,
                               [](int d, const Rigidbody2D* b) { return d < b->state_.depth; });
    bodies_.insert(at, &rb);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) { std::erase(bodies_, &rb); }

void PhysicsWorld::Track(Collider2D& c, bool tracked) {
    if (c.state_.tracked == tracked) return;
    c.state_.tracked = tracked;
    if (tracked) {
        tracked_.push_back(&c);
    } else {
        std::erase(tracked_, &c);
    }
}

void PhysicsWorld::QueueJoint(Joint2D& j) {
    if (j.state_.queued) return;
    j.state_.queued = true;
    queuedJoints_.push_back(&j);
}

void PhysicsWorld::UnqueueJoint(Joint2D& j) {
    if (!j.state_.queued) return;
    j.state_.queued = false;
    std::erase(queuedJoints_, &j);
}

void PhysicsWorld::Refilter(Collider2D& c) {
    for (b2Fixture* f : c.state_.fixtures) f->Refilter();
    triggers_.MarkDirty(c);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Returns when nothing would change: layers that collide (true) and are to be ignored (true)
    // go on, while layers already ignored (false) stop here. This spares the walk over every
    // fixture.
    if (filter_.LayersCollide(a, b) != ignore) return;
    filter_.SetLayersCollide(a, b, !ignore);
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
        triggers_.MarkBodyDirty(*body);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const { return !filter_.LayersCollide(a, b); }

void PhysicsWorld::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    if (!filter_.SetIgnored(a, b, ignore)) return;
    // Refiltering one side ends a contact the pair has and lets Box2D pair them again; a body at rest
    // on the other must wake to notice.
    Refilter(a);
    triggers_.MarkDirty(b);
    for (Collider2D* c : {&a, &b}) {
        if (c->state_.body) c->state_.body->SetAwake(true);
    }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
    return filter_.IsIgnored(a, b);
}

bool PhysicsWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
    const ColliderPairKey key = ColliderPairKey::Of(a.handleId(), b.handleId());
    // Solid and trigger pairs are looked up separately under one key, and the key is unordered, so
    // the order of the arguments does not matter.
    for (bool trigger : {false, true}) {
        const ContactPair* p = pairs_.Find(key, trigger);
        if (p && (p->box2dTouches > 0 || p->manual)) return true;
    }
    return false;
}

}  // namespace engine
