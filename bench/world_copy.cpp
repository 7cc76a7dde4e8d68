#include "bench/world_copy.h"

#include <unordered_map>

namespace bench {

namespace {

b2Body* CopyBody(b2World& world, const b2Body& b) {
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
        fd.shape = f->GetShape();
        fd.density = f->GetDensity();
        fd.friction = f->GetFriction();
        fd.restitution = f->GetRestitution();
        fd.isSensor = f->IsSensor();
        fd.filter = f->GetFilterData();
        copy->CreateFixture(&fd);
    }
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
        default: break;
    }
}

}  // namespace

WorldCopy CopyWorld(const b2World& source) {
    WorldCopy out;
    out.world = std::make_unique<b2World>(source.GetGravity());
    std::unordered_map<const b2Body*, b2Body*> copies;
    for (const b2Body* b = source.GetBodyList(); b; b = b->GetNext()) {
        b2Body* copy = CopyBody(*out.world, *b);
        copies[b] = copy;
        if (b->GetType() == b2_kinematicBody) out.kinematic.push_back(copy);
    }
    // Box2D's lists run newest first; joints are made in the order they were.
    std::vector<b2Joint*> joints;
    for (b2Joint* j = const_cast<b2World&>(source).GetJointList(); j; j = j->GetNext()) joints.push_back(j);
    for (auto it = joints.rbegin(); it != joints.rend(); ++it) {
        CopyJoint(*out.world, **it, copies[(*it)->GetBodyA()], copies[(*it)->GetBodyB()]);
    }
    return out;
}

}  // namespace bench
