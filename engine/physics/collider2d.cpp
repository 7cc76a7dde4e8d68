#include "engine/physics/collider2d.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/assert.h"
#include "engine/physics/physics_limits.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape_builder.h"

namespace engine {

using physics_detail::NonNegative;
using physics_detail::ToB2;
using physics_detail::ToVec2;

namespace {
/// The version of a transform whose world pose is computed now, so that any later change shows.
uint32_t ComputedVersion(const Transform& t) {
    (void)t.lossyScale();
    return t.version();
}
}  // namespace

void Collider2D::CheckData(std::vector<DataProblem>& out) {
    physics_detail::CheckFieldRange(*this, out);
    physics_detail::CheckWorldExtent(*this, offset_.Length() + LocalExtent(), ExtentField(), out);
}

void Collider2D::Fields(FieldVisitor& v) {
    Field(v, "isTrigger", isTrigger_);
    Field(v, "density", density_);
    Field(v, "friction", friction_);
    Field(v, "bounciness", bounciness_);
    Field(v, "offset", offset_);
    Field(v, "layer", layer_);
}

// --- setters ------------------------------------------------------------------------------------

void Collider2D::FieldChanged() {
    if (state_.live) Rebuild();
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    FieldChanged();
}

void Collider2D::SetDensity(float density) {
    density_ = density;
    FieldChanged();
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    FieldChanged();
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    FieldChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    FieldChanged();
}

void Collider2D::SetLayer(int layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    if (state_.world) state_.world->Refilter(*this);
}

// --- lifecycle ----------------------------------------------------------------------------------

void Collider2D::OnEnable() {
    state_.live = true;
    Build();
}

void Collider2D::OnDisable() {
    state_.live = false;
    Teardown();
}

void Collider2D::OnDestroy() {
    Teardown();
    if (state_.ignoredPairs > 0) {
        if (PhysicsWorld* w = Physics()) w->filter_.Forget(*this);
    }
}

void Collider2D::Rebuild() {
    Teardown();
    Build();
}

Rigidbody2D* Collider2D::FindRigidbody() const {
    for (const Object* o = &object(); o; o = o->parent()) {
        Rigidbody2D* rb = o->GetComponent<Rigidbody2D>();
        if (rb && rb->body()) return rb;
    }
    return nullptr;
}

void Collider2D::Build() {
    if (!state_.live || state_.world) return;
    PhysicsWorld* w = Physics();
    if (!w) return;
    if (unsigned(layer_) >= unsigned(kLayerCount)) {
        physics_detail::WarnData(*this, "field \"layer\" must be 0..31; using 0");
        layer_ = 0;
    }
    density_ = NonNegative(*this, "density", density_, 1);
    friction_ = NonNegative(*this, "friction", friction_, 0.4f);
    bounciness_ = NonNegative(*this, "bounciness", bounciness_);

    Rigidbody2D* rb = FindRigidbody();
    b2Body* body;
    if (rb) {
        body = rb->body();
        state_.xf = ComputeShapeXf(object(), rb->object());
    } else {
        const Transform& t = transform();
        const Vec2 p = t.position().xy();
        const float r = t.rotation();
        b2BodyDef def;
        def.type = b2_staticBody;
        if (std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(r)) {
            def.position = ToB2(p);
            def.angle = r * kDegToRad;
        }
        ENGINE_ASSERT(!w->world().IsLocked(), "a collider's body is made outside the world step");
        body = w->world().CreateBody(&def);
        state_.syncedPos = p;
        state_.syncedRot = r;
        state_.xf = ComputeShapeXf(object(), object());
    }
    state_.world = w;
    state_.body = body;
    state_.rigidbody = rb;
    state_.seenVersion = ComputedVersion(transform());

    b2FixtureDef material;
    material.density = density_;
    material.friction = friction_;
    material.restitution = bounciness_;
    material.isSensor = isTrigger_;
    material.userData.pointer = reinterpret_cast<uintptr_t>(this);
    ShapeBuilder builder(*this, *body, state_.xf, material);
    BuildShapes(builder);

    if (state_.fixtures.empty()) {
        // Bad data was reported by the kind; leave nothing half made.
        if (!rb) w->world().DestroyBody(body);
        state_.world = nullptr;
        state_.body = nullptr;
        state_.rigidbody = nullptr;
        return;
    }
    state_.builtTrigger = isTrigger_;
    if (isTrigger_) w->TriggerBuilt(*this, true);
    // Own bodies follow their transform; shapes on a child of the body follow their local pose.
    w->Track(*this, !rb || &rb->object() != &object());
    w->kinematicTriggers().MarkDirty(*this);
    if (rb) rb->ApplyMass();
}

void Collider2D::Teardown() {
    PhysicsWorld* w = state_.world;
    if (!w) return;
    if (w->delivering_) state_.offInDelivery = w->steps_;
    w->kinematicTriggers().MarkDirty(*this);
    if (state_.builtTrigger) w->TriggerBuilt(*this, false);
    w->Track(*this, false);
    b2Body* body = state_.body;
    Rigidbody2D* rb = state_.rigidbody;
    // Box2D reports the end of every contact these fixtures have, while the collider still exists.
    for (b2Fixture* f : state_.fixtures) body->DestroyFixture(f);
    state_.fixtures.clear();
    state_.world = nullptr;
    state_.body = nullptr;
    state_.rigidbody = nullptr;
    state_.builtTrigger = false;
    if (rb) {
        rb->ApplyMass();
    } else {
        w->world().DestroyBody(body);
    }
}

bool Collider2D::isInStepContacts() const {
    if (isBuilt()) return true;
    const PhysicsWorld* w = Physics();
    return w && w->delivering_ && state_.offInDelivery == w->steps_;
}

void Collider2D::ForgetFixture(b2Fixture* f) { std::erase(state_.fixtures, f); }

// --- per step -----------------------------------------------------------------------------------


void Collider2D::Moved() {
    b2Body* b = state_.body;
    if (b->GetType() == b2_staticBody) {
        physics_detail::WakeWhereContactMayChange(*b);
    } else {
        b->SetAwake(true);
    }
    state_.world->kinematicTriggers().MarkDirty(*this);
}

bool Collider2D::SyncPose() {
    const Object& o = object();
    if (o.transform().version() == state_.seenVersion) return true;
    ShapeXf now;
    if (!state_.rigidbody) {
        const Transform& t = o.transform();
        const Vec2 p = t.position().xy();
        const float r = t.rotation();
        if (p.x != state_.syncedPos.x || p.y != state_.syncedPos.y || r != state_.syncedRot) {
            state_.syncedPos = p;
            state_.syncedRot = r;
            state_.body->SetTransform(ToB2(p), r * kDegToRad);
            Moved();
        }
        const Vec3 s = t.lossyScale();
        now = ShapeXf{{}, 0, {s.x, s.y}};
    } else {
        now = ComputeShapeXf(o, state_.rigidbody->object());
    }
    state_.seenVersion = ComputedVersion(o.transform());
    if (now == state_.xf) return true;
    state_.xf = now;
    if (!UpdateShapesInPlace()) return false;
    ShapesMoved();
    return true;
}

void Collider2D::ShapesMoved() {
    b2Body* b = state_.body;
    // Setting the same transform refreshes the broad-phase boxes of every fixture on the body.
    b->SetTransform(b->GetPosition(), b->GetAngle());
    Moved();
}

// --- queries ------------------------------------------------------------------------------------

namespace {

/// Distance from `p` to the core of `f` (its shape without rounding) and the nearest core point.
float CoreDistance(const b2Fixture& f, b2Vec2 p, b2Vec2& nearest) {
    b2DistanceInput in;
    in.proxyA.Set(f.GetShape(), 0);
    in.proxyB.Set(&p, 1, 0);
    in.transformA = f.GetBody()->GetTransform();
    in.transformB.SetIdentity();
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    nearest = out.pointA;
    return out.distance;
}

}  // namespace

Vec2 Collider2D::ClosestPoint(Vec2 point) const {
    Vec2 best = point;
    float bestGap = std::numeric_limits<float>::max();
    const b2Vec2 p = ToB2(point);
    for (const b2Fixture* f : state_.fixtures) {
        b2Vec2 core;
        const float d = CoreDistance(*f, p, core);
        const float radius = f->GetType() == b2Shape::e_circle ? f->GetShape()->m_radius : QueryRadius();
        if (d <= radius) return point;
        if (d - radius < bestGap) {
            bestGap = d - radius;
            best = ToVec2(core + (radius / d) * (p - core));
        }
    }
    return best;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    const b2Vec2 p = ToB2(point);
    for (const b2Fixture* f : state_.fixtures) {
        b2Vec2 core;
        const float radius = f->GetType() == b2Shape::e_circle ? f->GetShape()->m_radius : QueryRadius();
        if (CoreDistance(*f, p, core) <= radius + 1e-5f) return true;
    }
    return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return state_.world && state_.world->IsTouching(*this, other);
}

// --- shape builder ------------------------------------------------------------------------------

void ShapeBuilder::Add(const b2Shape& shape) {
    b2FixtureDef def = material_;
    def.shape = &shape;
    collider_.state_.fixtures.push_back(body_.CreateFixture(&def));
}

}  // namespace engine
