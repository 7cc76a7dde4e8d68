/*
 * Forwards settings and queries to the current PhysicsWorld, which is looked up afresh on each
 * call, and gives a neutral result when there is none. Raycast lets Box2D walk the ray and keeps
 * the closest hit. The overlap queries share FirstIn, which finds candidates by bounding box,
 * filters them by layer and then applies an exact test.
 */
#include "engine/physics/physics2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/physics_world.h"

namespace engine {

using physics_detail::ColliderOf;
using physics_detail::ToB2;
using physics_detail::ToVec2;

namespace {

bool InMask(const Collider2D& c, int layerMask) {
    // The unsigned comparison also catches negative layers; anything out of range counts as layer
    // 0. For layer 3 and mask 10 (binary 1010), the shift leaves 1, so the collider passes.
    const int layer = unsigned(c.layer()) < unsigned(kLayerCount) ? c.layer() : 0;
    return ((unsigned(layerMask) >> layer) & 1u) != 0;
}

struct ClosestRay final : b2RayCastCallback {
    int mask;
    RaycastHit2D hit;
    explicit ClosestRay(int m) : mask(m) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = ColliderOf(f);
        // Returning -1 makes Box2D ignore this fixture and carry on with the ray unchanged.
        if (!InMask(*c, mask)) return -1;
        hit = {c, ToVec2(point), ToVec2(normal), 0, fraction};
        // Cuts the ray off at this hit, so later reports can only be nearer and the last one
        // stored is the closest. Box2D does not report fixtures in order of distance.
        return fraction;
    }
};

/// Visits the colliders whose fixtures' boxes overlap `box` until `test` accepts one.
template <class Test>
Collider2D* FirstIn(b2World& world, const b2AABB& box, int mask, Test test) {
    struct Query final : b2QueryCallback {
        int mask;
        Test& test;
        Collider2D* found = nullptr;
        Query(int m, Test& t) : mask(m), test(t) {}
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            // True continues the query and false ends it, so the result is the first match in tree
            // order, not the nearest.
            if (!InMask(*c, mask) || !test(*f, *c)) return true;
            found = c;
            return false;
        }
    } q(mask, test);
    world.QueryAABB(&q, box);
    return q.found;
}

}  // namespace

Vec2 Physics2D::gravity() {
    PhysicsWorld* w = Physics();
    return w ? w->gravity() : Vec2{};
}

void Physics2D::SetGravity(Vec2 gravity) {
    if (PhysicsWorld* w = Physics()) w->SetGravity(gravity);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* w = Physics()) w->IgnoreLayerCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    PhysicsWorld* w = Physics();
    return w && w->GetIgnoreLayerCollision(a, b);
}

void Physics2D::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    if (PhysicsWorld* w = Physics()) w->IgnoreCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) {
    PhysicsWorld* w = Physics();
    return w && w->GetIgnoreCollision(a, b);
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    PhysicsWorld* w = Physics();
    const Vec2 dir = direction.Normalized();
    // Written as !(distance > 0) so that NaN is refused too; infinity would give an unusable end
    // point.
    if (!w || !(distance > 0) || !std::isfinite(distance) || dir.LengthSquared() == 0) return {};
    ClosestRay ray(layerMask);
    w->world().RayCast(&ray, ToB2(origin), ToB2(origin + dir * distance));
    // The callback knows only the fraction: 0.25 of an 8 m ray is 2 m. On a miss both stay 0.
    ray.hit.distance = ray.hit.fraction * distance;
    return ray.hit;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    PhysicsWorld* w = Physics();
    if (!w) return nullptr;
    b2AABB box;
    // Gives the point a tiny box for the broad phase; the collider's own OverlapPoint then
    // decides.
    box.lowerBound = ToB2(point) - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = ToB2(point) + b2Vec2(1e-4f, 1e-4f);
    return FirstIn(w->world(), box, layerMask, [&](b2Fixture&, Collider2D& c) { return c.OverlapPoint(point); });
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, int layerMask) {
    PhysicsWorld* w = Physics();
    if (!w || !(radius >= 0)) return nullptr;
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    // The circle's centre is already in world space, so its transform must add nothing.
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    circle.ComputeAABB(&box, identity, 0);
    return FirstIn(w->world(), box, layerMask, [&](b2Fixture& f, Collider2D&) {
        return b2TestOverlap(&circle, 0, f.GetShape(), 0, identity, f.GetBody()->GetTransform());
    });
}

}  // namespace engine
