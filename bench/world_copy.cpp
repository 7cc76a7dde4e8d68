/*
 * Rebuilds a Box2D world as a separate one that plain Box2D can step, reading the source through
 * its getters and creating everything anew from definitions. Bodies and their fixtures come first,
 * and each fixture is noted beside its copy; those pairs fill the fixture map and let the source
 * filter's decisions be carried over. Joints come last, since they need the copies of both their
 * bodies. Contacts and the solver's accumulated impulses are not carried over, so the copy's first
 * step starts without them.
 */
#include "bench/world_copy.h"

#include <unordered_map>

namespace bench {

namespace {

/// Pairs of a source fixture and its copy.
using FixturePairs = std::vector<std::pair<b2Fixture*, b2Fixture*>>;

b2Body* CopyBody(b2World& world, const b2Body& b, FixturePairs& fixtures) {
    b2BodyDef def;
    def.type = b.GetType();
    def.position = b.GetPosition();
    def.angle = b.GetAngle();
    def.linearVelocity = b.GetLinearVelocity();
    def.angularVelocity = b.GetAngularVelocity();
    def.linearDamping = b.GetLinearDamping();
    def.angularDamping = b.GetAngularDamping();
    def.gravityScale = b.GetGravityScale();
    def.fixedRotation = b.IsFixedRotation();
    def.bullet = b.IsBullet();
    def.awake = b.IsAwake();
    def.enabled = b.IsEnabled();
    def.allowSleep = b.IsSleepingAllowed();
    b2Body* copy = world.CreateBody(&def);
    for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
        b2FixtureDef fd;
        // CreateFixture clones the shape, so the copy does not depend on the source's fixture
        // afterwards.
        fd.shape = f->GetShape();
        fd.density = f->GetDensity();
        fd.friction = f->GetFriction();
        fd.restitution = f->GetRestitution();
        fd.isSensor = f->IsSensor();
        fd.filter = f->GetFilterData();
        fixtures.emplace_back(const_cast<b2Fixture*>(f), copy->CreateFixture(&fd));
    }
    // Has to follow the fixtures: creating one with density recomputes the body's mass from its
    // shapes, which would overwrite a mass set by hand. Box2D ignores SetMassData on bodies that
    // are not dynamic.
    if (b.GetType() == b2_dynamicBody) {
        b2MassData mass;
        b.GetMassData(&mass);
        copy->SetMassData(&mass);
    }
    return copy;
}

/// What the anchored joint kinds share: the two bodies, their anchors and whether they collide.
template <class Def, class Joint>
Def Anchored(const Joint& j, b2Body* a, b2Body* b) {
    Def d;
    d.bodyA = a;
    d.bodyB = b;
    // Local anchors are copied as they are; deriving them from a world point, as the definitions'
    // Initialize does, would depend on the bodies' current poses.
    d.localAnchorA = j.GetLocalAnchorA();
    d.localAnchorB = j.GetLocalAnchorB();
    d.collideConnected = j.GetCollideConnected();
    return d;
}

void CopyJoint(b2World& world, b2Joint& j, b2Body* a, b2Body* b) {
    switch (j.GetType()) {
        case e_revoluteJoint: {
            auto& r = static_cast<b2RevoluteJoint&>(j);
            auto d = Anchored<b2RevoluteJointDef>(r, a, b);
            // Box2D measures the joint angle and its limits from this angle: with bodies 0.7 apart
            // and a reference of 0.5, the joint stands at 0.2. Left at 0, the limits would shift
            // by 0.5.
            d.referenceAngle = r.GetReferenceAngle();
            d.enableLimit = r.IsLimitEnabled();
            d.lowerAngle = r.GetLowerLimit();
            d.upperAngle = r.GetUpperLimit();
            world.CreateJoint(&d);
            break;
        }
        case e_weldJoint: {
            auto& w = static_cast<b2WeldJoint&>(j);
            auto d = Anchored<b2WeldJointDef>(w, a, b);
            d.referenceAngle = w.GetReferenceAngle();
            d.stiffness = w.GetStiffness();
            d.damping = w.GetDamping();
            world.CreateJoint(&d);
            break;
        }
        case e_distanceJoint: {
            auto& s = static_cast<b2DistanceJoint&>(j);
            auto d = Anchored<b2DistanceJointDef>(s, a, b);
            d.length = s.GetLength();
            d.minLength = s.GetMinLength();
            d.maxLength = s.GetMaxLength();
            d.stiffness = s.GetStiffness();
            d.damping = s.GetDamping();
            world.CreateJoint(&d);
            break;
        }
        case e_mouseJoint: {
            // Built without Anchored, as a mouse joint's definition takes a world target instead
            // of local anchors.
            auto& m = static_cast<b2MouseJoint&>(j);
            b2MouseJointDef d;
            d.bodyA = a;
            d.bodyB = b;
            d.target = m.GetTarget();
            d.maxForce = m.GetMaxForce();
            d.stiffness = m.GetStiffness();
            d.damping = m.GetDamping();
            world.CreateJoint(&d);
            break;
        }
        // Other joint kinds are left out without a report; one that the copy should hold needs its
        // own case here.
        default: break;
    }
}

/// Every pair of fixtures on two bodies that `source`'s contact filter refuses, refused in the copy.
void CopyRefusals(const b2World& source, const FixturePairs& fixtures, RefusedPairs& into) {
    // Box2D's default filter also sits here, so category, mask and group decisions are asked for
    // in the same way as custom ones.
    b2ContactFilter* filter = source.GetContactManager().m_contactFilter;
    if (!filter) return;
    for (size_t i = 0; i < fixtures.size(); ++i) {
        // Each pair is asked about once, 6 calls for 4 fixtures, so the cost grows with the square
        // of the count. The answers are fixed at the time of copying.
        for (size_t j = i + 1; j < fixtures.size(); ++j) {
            // Box2D never collides fixtures of one body, so these pairs need no entry.
            if (fixtures[i].first->GetBody() == fixtures[j].first->GetBody()) continue;
            if (!filter->ShouldCollide(fixtures[i].first, fixtures[j].first)) {
                into.Refuse(fixtures[i].second, fixtures[j].second);
            }
        }
    }
}

}  // namespace

WorldCopy CopyWorld(const b2World& source) {
    WorldCopy out;
    out.filter = std::make_unique<RefusedPairs>();
    out.world = std::make_unique<b2World>(source.GetGravity());
    std::unordered_map<const b2Body*, b2Body*>& copies = out.bodies;
    FixturePairs fixtures;
    for (const b2Body* b = source.GetBodyList(); b; b = b->GetNext()) copies[b] = CopyBody(*out.world, *b, fixtures);
    for (const auto& [from, to] : fixtures) out.fixtures.emplace(from, to);
    CopyRefusals(source, fixtures, *out.filter);
    // The world keeps only a plain pointer to the filter. The filter lives on the heap, so its
    // address holds when `out` is moved, but it must outlive the world's use of it.
    out.world->SetContactFilter(out.filter.get());
    // Box2D's lists run newest first; joints are made in the order they were.
    std::vector<b2Joint*> joints;
    for (b2Joint* j = const_cast<b2World&>(source).GetJointList(); j; j = j->GetNext()) joints.push_back(j);
    // CreateJoint puts each joint at the head of the list, so going backwards gives the copy the
    // source's order. The solver works through joints in sequence, so another order could change
    // the result.
    for (auto it = joints.rbegin(); it != joints.rend(); ++it) {
        CopyJoint(*out.world, **it, copies[(*it)->GetBodyA()], copies[(*it)->GetBodyB()]);
    }
    return out;
}

}  // namespace bench
