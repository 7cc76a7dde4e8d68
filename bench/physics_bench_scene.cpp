/*
 * Builds one hanging character twice from the shared tables, as engine components and as raw Box2D
 * bodies, so that a step of each can be timed against the other. Parts are made first and kept in
 * kParts order, because hinges and springs name them by index. Stepping raises the step count
 * before asking HandTarget, so the hands follow the same path in both scenes. Sizes and numbers
 * that are not in the tables must be changed on both sides together.
 */
#include "bench/physics_bench_scene.h"

namespace bench {

using namespace engine;

namespace {

/// Drives the two hands the way the game's drag does: one kinematic move per physics step.
class HandDriver : public Component {
    ENGINE_COMPONENT(HandDriver)
    Handle<Rigidbody2D> hands[2];
    // Points at the owning scene's count, which EngineScene::Step also advances; it must be set
    // before the first FixedUpdate, which does not check it.
    int* steps = nullptr;
    void FixedUpdate() override {
        ++*steps;
        hands[0]->MovePosition(HandTarget(kHandL, *steps));
        hands[1]->MovePosition(HandTarget(kHandR, *steps));
    }
};

constexpr float kDt = 1.0f / 60;

}  // namespace

EngineScene::EngineScene() {
    physics_ = &runtime_.AddSystem(std::make_unique<PhysicsWorld>());
    Scene& scene = runtime_.scene();
    Object* character = scene.CreateObject("Character");
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    for (const PartDef& p : kParts) {
        Object* o = scene.CreateObject(p.name, character);
        o->transform().SetPosition({p.position.x, p.position.y, 0});
        auto* rb = o->AddComponent<Rigidbody2D>();
        rb->SetBodyType(p.kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
        rb->SetUseAutoMass(true);
        rb->SetAngularDrag(kAngularDamping);
        if (p.radius > 0) {
            o->AddComponent<CircleCollider2D>()->SetRadius(p.radius);
        } else {
            o->AddComponent<BoxCollider2D>()->SetSize(p.box);
        }
        bodies.push_back(rb);
        colliders.push_back(o->GetComponent<Collider2D>());
    }
    // The character's parts never collide with each other.
    for (size_t i = 0; i < colliders.size(); ++i) {
        for (size_t j = i + 1; j < colliders.size(); ++j) Physics2D::IgnoreCollision(*colliders[i], *colliders[j]);
    }
    for (const HingeDef& h : kHinges) {
        Rigidbody2D* rb = bodies[size_t(h.part)];
        auto* hinge = rb->object().AddComponent<HingeJoint2D>();
        hinge->SetConnectedBody(bodies[size_t(h.connected)]);
        // Subtracting the part's position gives a local anchor because the parts start unrotated:
        // the left forearm's pivot (-0.45, 1.05) less (-0.5, 1.35) is (0.05, -0.3), on its lower
        // end.
        hinge->SetAnchor(h.pivot - kParts[size_t(h.part)].position);
        hinge->SetUseLimits(h.limited);
        hinge->SetLimits(h.lower, h.upper);
    }
    for (const SpringDef& s : kSprings) {
        auto* spring = bodies[size_t(s.part)]->object().AddComponent<SpringJoint2D>();
        spring->SetConnectedBody(bodies[size_t(s.hand)]);
        spring->SetAnchor(s.partPoint - kParts[size_t(s.part)].position);
        spring->SetFrequency(kSpringFrequency);
        spring->SetDampingRatio(kSpringDamping);
    }
    hands_[0] = bodies[kHandL];
    hands_[1] = bodies[kHandR];
    auto* driver = character->AddComponent<HandDriver>();
    driver->hands[0] = hands_[0];
    driver->hands[1] = hands_[1];
    // The driver keeps the address of this member, so the scene must not be moved once built.
    driver->steps = &steps_;

    Object* level = scene.CreateObject("Level");
    for (int i = 0; i < kNodes; ++i) {
        Object* node = scene.CreateObject("Node", level);
        const Vec2 p = NodePosition(i);
        node->transform().SetPosition({p.x, p.y, 0});
        node->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* c = node->AddComponent<CircleCollider2D>();
        c->SetRadius(0.3f);
        c->SetIsTrigger(true);
    }
    for (int i = 0; i < kStaticTriggers; ++i) {
        Object* trap = scene.CreateObject("Trap", level);
        const Vec2 p = StaticTriggerPosition(i);
        trap->transform().SetPosition({p.x, p.y, 0});
        auto* c = trap->AddComponent<BoxCollider2D>();
        c->SetSize(kStaticTriggerSize);
        c->SetIsTrigger(true);
    }
}

// Makes the same hand moves as HandDriver, but directly, so that the rest of a frame is not timed.
void EngineScene::Step() {
    ++steps_;
    hands_[0]->MovePosition(HandTarget(kHandL, steps_));
    hands_[1]->MovePosition(HandTarget(kHandR, steps_));
    physics_->PhysicsStep(kDt);
}

BareScene::BareScene() {
    for (size_t i = 0; i < kParts.size(); ++i) {
        const PartDef& p = kParts[i];
        b2BodyDef bd;
        bd.type = p.kinematic ? b2_kinematicBody : b2_dynamicBody;
        bd.position.Set(p.position.x, p.position.y);
        bd.angularDamping = kAngularDamping;
        parts_[i] = world_.CreateBody(&bd);
        b2FixtureDef fd;
        fd.density = 1;
        fd.friction = 0.4f;
        fd.filter.groupIndex = -1;  // the character's parts never collide with each other
        b2CircleShape circle;
        b2PolygonShape box;
        circle.m_radius = p.radius;
        box.SetAsBox(p.box.x / 2, p.box.y / 2);
        fd.shape = p.radius > 0 ? static_cast<b2Shape*>(&circle) : &box;
        // Box2D clones the shape, so the local ones may go out of scope; density times area also
        // sets the mass here, which the spring stiffness below needs.
        parts_[i]->CreateFixture(&fd);
    }
    for (const HingeDef& h : kHinges) {
        b2RevoluteJointDef jd;
        b2Body* own = parts_[size_t(h.part)];
        b2Body* other = parts_[size_t(h.connected)];
        // Initialize turns the world pivot into local anchors and takes the current angle
        // difference as zero, so the bodies must still be in their rest pose.
        jd.Initialize(own, other, b2Vec2(h.pivot.x, h.pivot.y));
        jd.enableLimit = h.limited;
        jd.lowerAngle = h.lower * kDegToRad;
        jd.upperAngle = h.upper * kDegToRad;
        jd.maxMotorTorque = 10000;
        world_.CreateJoint(&jd);
    }
    for (const SpringDef& s : kSprings) {
        b2DistanceJointDef jd;
        b2Body* own = parts_[size_t(s.part)];
        b2Body* hand = parts_[size_t(s.hand)];
        jd.Initialize(own, hand, b2Vec2(s.partPoint.x, s.partPoint.y), hand->GetPosition());
        // Stiffness follows from frequency and mass; the kinematic hand has no mass, so only the
        // forearm counts: 0.072 kg at 5 Hz gives about 71 N/m.
        b2LinearStiffness(jd.stiffness, jd.damping, kSpringFrequency, kSpringDamping, own, hand);
        // Initialize sets both length limits to the rest length, which would make a rigid rod;
        // opening the range lets the spring stretch and shrink.
        jd.minLength = 0;
        jd.maxLength = b2_maxFloat;
        world_.CreateJoint(&jd);
    }
    for (int i = 0; i < kNodes; ++i) {
        b2BodyDef bd;
        bd.type = b2_kinematicBody;
        bd.position.Set(NodePosition(i).x, NodePosition(i).y);
        b2CircleShape circle;
        circle.m_radius = 0.3f;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.isSensor = true;
        world_.CreateBody(&bd)->CreateFixture(&fd);
    }
    for (int i = 0; i < kStaticTriggers; ++i) {
        b2BodyDef bd;
        bd.position.Set(StaticTriggerPosition(i).x, StaticTriggerPosition(i).y);
        b2PolygonShape box;
        box.SetAsBox(kStaticTriggerSize.x / 2, kStaticTriggerSize.y / 2);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.isSensor = true;
        world_.CreateBody(&bd)->CreateFixture(&fd);
    }
}

void BareScene::Step() {
    ++steps_;
    for (int hand : {kHandL, kHandR}) {
        b2Body* b = parts_[size_t(hand)];
        const Vec2 t = HandTarget(hand, steps_);
        // This velocity covers the whole distance in one step: 0.015 m to go in 1/60 s asks for
        // 0.9 m/s.
        b->SetLinearVelocity((1.0f / kDt) * (b2Vec2(t.x, t.y) - b->GetPosition()));
    }
    world_.Step(kDt, 8, 3);
    // A kinematic body keeps its velocity until it is changed; clearing it ends the move with the
    // step.
    for (int hand : {kHandL, kHandR}) parts_[size_t(hand)]->SetLinearVelocity(b2Vec2(0, 0));
}

}  // namespace bench
