/*
 * Ties one Box2D body to an object's transform, in both directions. Two records in state_ keep the
 * directions apart: the synced values are the transform as last seen, the written values the
 * body's pose as last seen. PreStep compares the first to find moves made by code and carries out
 * requested moves; PostStep compares the second to find moves made by the simulation. Whoever
 * changes a pose must update both records, or the change comes back as a new move. The body
 * outlives disabling and is removed in OnDestroy.
 */
#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/assert.h"
#include "engine/physics/physics_limits.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics_detail::ColliderOf;
using physics_detail::NonNegative;
using physics_detail::ToB2;
using physics_detail::ToVec2;

namespace {

// Box2D clamps a step's motion to these; a kinematic move beyond them is made as a teleport instead.
constexpr float kMaxMoveStep = 0.95f * b2_maxTranslation;
// With Box2D's default limits these come to 1.9 units and 85.5 degrees a step.
constexpr float kMaxTurnStep = 0.95f * b2_maxRotation;

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2BodyType ToB2Type(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        default: return b2_dynamicBody;
    }
}

void WakeTouching(b2Body& body) {
    // A sleeping neighbour would otherwise stay at rest on a body that is no longer under it.
    for (b2ContactEdge* e = body.GetContactList(); e; e = e->next) e->other->SetAwake(true);
}

/// Whether turning the body about its origin leaves every shape where it was: circles centred there
/// (a hand turned to follow its arm).
bool TurnsInPlace(const b2Body& body) {
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetType() != b2Shape::e_circle) return false;
        const b2Vec2 c = static_cast<const b2CircleShape*>(f->GetShape())->m_p;
        if (c.x != 0 || c.y != 0) return false;
    }
    // A body without fixtures also ends up here, as there is no shape to sweep.
    return true;
}

}  // namespace

void Rigidbody2D::Fields(FieldVisitor& v) {
    Field(v, "bodyType", bodyType_);
    Field(v, "simulated", simulated_);
    Field(v, "gravityScale", gravityScale_);
    Field(v, "mass", mass_);
    Field(v, "useAutoMass", useAutoMass_);
    Field(v, "linearDrag", linearDrag_);
    Field(v, "angularDrag", angularDrag_);
    Field(v, "freezeRotation", freezeRotation_);
}

// --- lifecycle ----------------------------------------------------------------------------------

void Rigidbody2D::OnEnable() {
    state_.live = true;
    if (!state_.body) {
        CreateBody();
        return;
    }
    // The transform may have moved while the body was disabled, so the pose is caught up before
    // the body takes part again.
    SyncFromTransform();
    state_.body->SetEnabled(BodyEnabled());
}

void Rigidbody2D::OnDisable() {
    state_.live = false;
    if (state_.body) state_.body->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() { DestroyBody(); }

void Rigidbody2D::CreateBody() {
    PhysicsWorld* w = Physics();
    // Without a world the body stays null, and the next OnEnable tries again.
    if (!w) return;
    const Transform& t = transform();
    Vec2 p = t.position().xy();
    float r = t.rotation();
    state_.syncedZ = t.position().z;
    if (!Finite(p) || !std::isfinite(r)) {
        physics_detail::WarnData(*this, "the transform is not finite; the body starts at the origin");
        p = {};
        r = 0;
    }
    // The cast turns a negative value into a huge one (-1 becomes 4294967295), so one comparison
    // rejects both ends. It relies on Static having the highest value of the three.
    if (unsigned(bodyType_) > unsigned(RigidbodyType2D::Static)) {
        physics_detail::WarnData(*this, "field \"bodyType\" is not Dynamic, Kinematic or Static; using Dynamic");
        bodyType_ = RigidbodyType2D::Dynamic;
    }
    // The corrected value is stored back, so making the body again does not repeat the warning.
    linearDrag_ = NonNegative(*this, "linearDrag", linearDrag_);
    angularDrag_ = NonNegative(*this, "angularDrag", angularDrag_);
    if (!std::isfinite(gravityScale_)) {
        physics_detail::WarnData(*this, "field \"gravityScale\" is not finite; using 1");
        gravityScale_ = 1;
    }

    b2BodyDef def;
    def.type = ToB2Type(bodyType_);
    def.position = ToB2(p);
    def.angle = r * kDegToRad;
    def.linearVelocity = ToB2(state_.velocity);
    def.angularVelocity = state_.angularVelocity * kDegToRad;
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.fixedRotation = freezeRotation_;
    def.gravityScale = gravityScale_;
    def.enabled = BodyEnabled();
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    state_.world = w;
    ENGINE_ASSERT(!w->world().IsLocked(), "a body is made outside the world step");
    state_.body = w->world().CreateBody(&def);
    // Both records start from the pose just given to the body, so the first step sees no move on
    // either side.
    state_.syncedPos = p;
    state_.syncedRot = r;
    state_.seenVersion = t.version();
    state_.writtenX = def.position.x;
    state_.writtenY = def.position.y;
    state_.writtenAngle = def.angle;
    w->AddBody(*this);
    AttachColliders();
    // Comes after the colliders are attached, since the mass is computed from the fixtures.
    ApplyMass();
    // Joints that gave up for want of this body try again.
    std::vector<Joint2D*> joints;
    object().GetComponents<Joint2D>(joints);
    for (Joint2D* j : joints) {
        if (j->isActiveAndEnabled()) j->Queue();
    }
}

void Rigidbody2D::AttachColliders() {
    std::vector<Collider2D*> found;
    object().GetComponentsInChildren<Collider2D>(found);
    for (Collider2D* c : found) {
        // Takes over only live colliders that belong to another body or none and whose search now
        // ends at this one; a collider under a nearer body is left alone.
        if (c->state_.live && c->state_.rigidbody != this && c->FindRigidbody() == this) c->Rebuild();
    }
}

void Rigidbody2D::DestroyBody() {
    b2Body* body = state_.body;
    if (!body) return;
    PhysicsWorld* w = state_.world;
    std::vector<Collider2D*> attached;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        Collider2D* c = ColliderOf(f);
        // A collider can own several fixtures, so each is listed once. The list is gathered before
        // any Teardown, so the walk does not run over fixtures being removed.
        if (std::find(attached.begin(), attached.end(), c) == attached.end()) attached.push_back(c);
    }
    for (Collider2D* c : attached) c->Teardown();
    w->RemoveBody(*this);
    // Cleared before the colliders are built again below, so that nothing can reach the old body
    // through this component.
    state_.body = nullptr;
    state_.world = nullptr;
    w->world().DestroyBody(body);
    // Colliders that stay live move to a body further up, or become static on their own.
    for (Collider2D* c : attached) {
        if (c->state_.live) c->Build();
    }
}

void Rigidbody2D::ApplyMass() {
    b2Body* b = state_.body;
    if (!b || bodyType_ != RigidbodyType2D::Dynamic) return;
    // Recomputes from the fixtures, undoing an earlier SetMassData; repeated calls therefore do
    // not scale an already scaled mass.
    b->ResetMassData();
    if (useAutoMass_) return;
    const float m = NonNegative(*this, "mass", mass_, 1);
    b2MassData md;
    b->GetMassData(&md);
    // A mass of 0 leaves the mass computed from the fixtures in place.
    if (m <= 0) return;
    const float cc = b2Dot(md.center, md.center);
    if (md.mass > 0) {
        // Keep the shape of the inertia, scaled to the given mass.
        const float centralI = md.I - md.mass * cc;
        const float scaled = centralI * (m / md.mass);
        // Box2D subtracts the offset share again and asserts that what is left is positive. A
        // remainder small enough to be lost in rounding is therefore given as 0, which means no
        // rotation by forces.
        md.I = scaled > 1e-6f * m * (cc + 1) ? scaled + m * cc : 0;
    } else {
        md.center.SetZero();
        md.I = 0;
    }
    md.mass = m;
    b->SetMassData(&md);
}

// --- the step -----------------------------------------------------------------------------------

void Rigidbody2D::Teleport(Vec2 position, float degrees) {
    b2Body* b = state_.body;
    const b2Vec2 to = ToB2(position);
    // Compared before SetTransform, which overwrites the old position.
    const bool moves = b->GetPosition() != to;
    b->SetTransform(to, degrees * kDegToRad);
    if (bodyType_ != RigidbodyType2D::Static) b->SetAwake(true);
    if (bodyType_ != RigidbodyType2D::Dynamic) {
        WakeTouching(*b);
        // The trigger pass looks again only where an overlap can have changed.
        if (moves || !TurnsInPlace(*b)) state_.world->kinematicTriggers().MarkBodyDirty(*b);
    }
}

void Rigidbody2D::SyncFromTransform() {
    const Transform& t = transform();
    const Vec3 p = t.position();
    const float r = t.rotation();
    // Noted even when the pose proves equal, so a change of z alone is not examined again next
    // step.
    state_.seenVersion = t.version();
    state_.syncedZ = p.z;
    if (p.x == state_.syncedPos.x && p.y == state_.syncedPos.y && r == state_.syncedRot) return;
    // Code moved the transform since the last step: the body jumps there.
    b2Body* b = state_.body;
    Teleport(p.xy(), r);
    state_.syncedPos = p.xy();
    state_.syncedRot = r;
    // Read back from the body, so PostStep compares with exactly what Box2D holds and does not
    // take this jump for simulated motion.
    state_.writtenX = b->GetPosition().x;
    state_.writtenY = b->GetPosition().y;
    state_.writtenAngle = b->GetAngle();
}

void Rigidbody2D::PreStep(float dt) {
    b2Body* b = state_.body;
    const Transform& t = transform();
    if (t.version() != state_.seenVersion) SyncFromTransform();
    if (!state_.hasMovePosition && !state_.hasMoveRotation) return;

    b2Vec2 pos = b->GetPosition();
    float angle = b->GetAngle();
    const b2Vec2 targetPos = state_.hasMovePosition ? ToB2(state_.movePosition) : pos;
    const float targetAngle = state_.hasMoveRotation ? state_.moveRotation * kDegToRad : angle;
    // A request lasts for one step only, whichever way it is carried out below.
    state_.hasMovePosition = state_.hasMoveRotation = false;
    if (bodyType_ != RigidbodyType2D::Kinematic || dt <= 0) {
        Teleport(ToVec2(targetPos), targetAngle * kRadToDeg);
        return;
    }
    const b2Vec2 v0 = b->GetLinearVelocity();
    // The move borrows the body's velocity; PostStep puts the saved one back when moving is set.
    state_.savedVx = v0.x;
    state_.savedVy = v0.y;
    state_.savedW = b->GetAngularVelocity();
    state_.moving = true;
    // The speed that covers the distance in this one step: 0.5 units at a dt of 0.02 gives 25
    // units per second. Box2D thus sees real motion and can push what is in the way.
    b2Vec2 v = (1.0f / dt) * (targetPos - pos);
    float w = (targetAngle - angle) / dt;
    bool jump = false;
    // Position and angle are judged separately. A move of 3 units with a turn of 10 degrees jumps
    // to the new place, then still turns there through w.
    if ((targetPos - pos).Length() > kMaxMoveStep) {
        pos = targetPos;
        v.SetZero();
        jump = true;
    }
    if (std::fabs(targetAngle - angle) > kMaxTurnStep) {
        angle = targetAngle;
        w = 0;
        jump = true;
    }
    if (jump) Teleport(ToVec2(pos), angle * kRadToDeg);
    b->SetLinearVelocity(v);
    b->SetAngularVelocity(w);
    // A zero velocity does not wake a body, so it is woken explicitly.
    b->SetAwake(true);
}

void Rigidbody2D::PostStep() {
    b2Body* b = state_.body;
    if (state_.moving) {
        b->SetLinearVelocity({state_.savedVx, state_.savedVy});
        b->SetAngularVelocity(state_.savedW);
        state_.moving = false;
    }
    if (bodyType_ == RigidbodyType2D::Static) return;
    const b2Vec2 p = b->GetPosition();
    const float a = b->GetAngle();
    // An exact comparison is right here: a body at rest keeps the same bits, and its transform and
    // version stay untouched.
    if (p.x == state_.writtenX && p.y == state_.writtenY && a == state_.writtenAngle) return;
    // The trigger pass runs after all PostStep calls, so it sees this mark in the same step.
    if (bodyType_ == RigidbodyType2D::Kinematic) state_.world->kinematicTriggers().MarkBodyDirty(*b);
    WritePose();
}

void Rigidbody2D::WritePose() {
    b2Body* b = state_.body;
    const b2Vec2 p = b->GetPosition();
    const float a = b->GetAngle();
    Transform& t = transform();
    t.SetPosition({p.x, p.y, state_.syncedZ});
    t.SetRotation(a * kRadToDeg);
    // Read back: for a child object the round trip through its parent may differ in the last bit.
    const Vec3 back = t.position();
    state_.syncedPos = back.xy();
    state_.syncedZ = back.z;
    state_.syncedRot = t.rotation();
    // Taken after both writes, so the next PreStep does not mistake them for a move made by code.
    state_.seenVersion = t.version();
    state_.writtenX = p.x;
    state_.writtenY = p.y;
    state_.writtenAngle = a;
}

// Tests size only: a drag of -5 passes here and is replaced by 0 when the body is made.
void Rigidbody2D::CheckData(std::vector<DataProblem>& out) { physics_detail::CheckFieldRange(*this, out); }

}  // namespace engine
