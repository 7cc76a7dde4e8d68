/*
 * Copies each Box2D contact callback into a self-contained event, in the order Box2D reports them,
 * and passes word of joints and fixtures Box2D destroys to their owning components. Events hold
 * handle ids, so they can outlive the colliders they name.
 */
#include "engine/physics/contact_listener.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/joint2d.h"
#include "engine/physics/physics_detail.h"

namespace engine {

using physics_detail::ColliderOf;
using physics_detail::ToVec2;

void ContactListener::Record(b2Contact& contact, bool begin) {
    b2Fixture* fa = contact.GetFixtureA();
    b2Fixture* fb = contact.GetFixtureB();
    ContactEvent e;
    e.a = ColliderOf(fa)->handleId();
    e.b = ColliderOf(fb)->handleId();
    e.begin = begin;
    e.sensor = fa->IsSensor() || fb->IsSensor();
    if (!e.sensor) {
        b2Body* ba = fa->GetBody();
        b2Body* bb = fb->GetBody();
        // Fallback point for the velocity when there is no manifold to use, as on an end;
        // `e.point` itself stays zero then.
        b2Vec2 point = ba->GetWorldCenter();
        const int n = contact.GetManifold()->pointCount;
        if (begin && n > 0) {
            b2WorldManifold wm;
            contact.GetWorldManifold(&wm);
            point = wm.points[0];
            // Two contact points, as when a box lies flat, are reported as their midpoint.
            if (n > 1) point = 0.5f * (wm.points[0] + wm.points[1]);
            e.point = ToVec2(point);
            e.normal = ToVec2(wm.normal);
        }
        e.relativeVelocity =
            ToVec2(bb->GetLinearVelocityFromWorldPoint(point) - ba->GetLinearVelocityFromWorldPoint(point));
    }
    events_.push_back(e);
}

void ContactListener::SayGoodbye(b2Joint* joint) {
    if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->JointLost();
}

void ContactListener::SayGoodbye(b2Fixture* fixture) {
    if (Collider2D* c = ColliderOf(fixture)) c->ForgetFixture(fixture);
}

}  // namespace engine
