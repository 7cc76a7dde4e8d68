// Solid contacts: what the callbacks receive, safety while handlers destroy things, and filtering.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/physics/physics_fixture.h"

namespace engine::test {
namespace {

class PhysicsContacts : public PhysicsTest {
protected:
    // The centre at -0.5 and a height of 1 put the top at y = 0, so a unit crate at rest has its
    // centre at 0.5. The floor gets no Rigidbody2D.
    Object* Floor() {
        Object* floor = Make("Floor", {0, -0.5f});
        Box(floor, {20, 1});
        return floor;
    }
    Object* Crate(const char* name, Vec2 at) {
        Object* o = Make(name, at);
        Body(o, RigidbodyType2D::Dynamic);
        Box(o, {1, 1});
        return o;
    }
};

TEST_F(PhysicsContacts, LandingReportsOneEnterWithPointNormalAndRelativeVelocity) {
    Object* floor = Floor();
    auto* floorLog = floor->AddComponent<ContactLog>();
    Object* crate = Crate("Crate", {3, 2});
    auto* crateLog = crate->AddComponent<ContactLog>();
    Step(60);
    // The crate keeps touching the floor after landing, but the contact is reported only once to
    // each side.
    EXPECT_EQ(crateLog->lines, Lines({"collide Floor"}));
    EXPECT_EQ(floorLog->lines, Lines({"collide Crate"}));
    // The report is written from the receiver's side: otherCollider and otherRigidbody are the
    // crate's own, while rigidbody belongs to the floor.
    const Collision2D& c = crateLog->lastCollision;
    EXPECT_EQ(c.otherCollider, crate->GetComponent<Collider2D>());
    EXPECT_EQ(c.rigidbody, nullptr) << "the floor has no body";
    EXPECT_EQ(c.otherRigidbody, crate->GetComponent<Rigidbody2D>());
    EXPECT_NEAR(c.normal.x, 0, 1e-4f);
    EXPECT_NEAR(c.normal.y, 1, 1e-4f) << "from the floor toward the crate";
    // The tolerance covers the crate's half width of 0.5, since the contact point may lie anywhere
    // along its bottom face.
    EXPECT_NEAR(c.point.x, 3, 0.6f);
    EXPECT_NEAR(c.point.y, 0, 0.05f);
    EXPECT_GT(c.relativeVelocity.y, 4) << "the floor rises toward the falling crate";
    // The floor's report of the same contact is mirrored: velocity and normal both change sign.
    EXPECT_LT(floorLog->lastCollision.relativeVelocity.y, -4);
    EXPECT_NEAR(floorLog->lastCollision.normal.y, -1, 1e-4f);
}

TEST_F(PhysicsContacts, ContactsAlsoReachTheObjectOfTheBody) {
    Floor();
    Object* body = Make("Body", {0, 2});
    Body(body, RigidbodyType2D::Dynamic);
    auto* bodyLog = body->AddComponent<ContactLog>();
    Object* foot = Make("Foot", {0, 1.5f}, body);
    Box(foot, {0.5f, 0.5f});
    auto* footLog = foot->AddComponent<ContactLog>();
    // Checks the setup first: the collider is on the child and the body on the parent, so one
    // contact has two objects to reach.
    ASSERT_EQ(foot->GetComponent<Collider2D>()->attachedRigidbody(), body->GetComponent<Rigidbody2D>());
    Step(60);
    EXPECT_EQ(footLog->lines, Lines({"collide Floor"}));
    EXPECT_EQ(bodyLog->lines, Lines({"collide Floor"}));
}

/// Destroys the other side's object from its handler, at once or at the end of the frame.
class Destroyer : public Component {
    ENGINE_COMPONENT(Destroyer)
    bool immediate = false;
    // Points to a counter shared by both sides. It must be set before the first contact, because
    // the handler writes through it.
    int* calls = nullptr;
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++*calls;
        Object* other = &c.gameObject();
        if (immediate) {
            other->scene()->DestroyImmediate(other);
        } else {
            Destroy(other);
        }
    }
};

TEST_F(PhysicsContacts, AHandlerDestroyingTheOtherSideSkipsItsCallbacks) {
    // Both sides would destroy the other: whichever hears first wins, the other never hears.
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        // Removes the survivor of the previous round, so that each round starts with one floor and
        // one crate.
        runtime.scene().Clear();
        int calls = 0;
        // Handles rather than raw pointers, because one of the two objects will be gone when
        // IsAlive is asked.
        Handle<Object> floor = Floor();
        Handle<Object> crate = Crate("Crate", {0, 1});
        for (Object* o : {floor.Get(), crate.Get()}) {
            auto* d = o->AddComponent<Destroyer>();
            d->immediate = immediate;
            d->calls = &calls;
        }
        Step(60);
        EXPECT_EQ(calls, 1);
        // Exactly one of the two survives; for two bools, unequal means exclusive or.
        EXPECT_NE(floor.IsAlive(), crate.IsAlive());
    }
}

/// Changes the world from inside a contact handler, which Box2D forbids during its step.
class Spawner : public Component {
    ENGINE_COMPONENT(Spawner)
    int spawned = 0;
    // Creates a body and a collider and then turns the receiver's own collider into a trigger, all
    // of which needs the physics step to be over.
    void OnCollisionEnter2D(const Collision2D& c) override {
        Object* o = object().scene()->CreateObject("Spawned");
        o->AddComponent<Rigidbody2D>();
        o->AddComponent<CircleCollider2D>();
        c.otherCollider->SetIsTrigger(true);
        ++spawned;
    }
};

TEST_F(PhysicsContacts, HandlersRunAfterTheStepAndMayChangeTheWorld) {
    Floor();
    Object* crate = Crate("Crate", {0, 1});
    auto* spawner = crate->AddComponent<Spawner>();
    Step(60);
    // After the first landing the crate's collider is a trigger, so it has no further solid
    // contacts and the handler does not run again.
    EXPECT_EQ(spawner->spawned, 1);
    EXPECT_TRUE(crate->GetComponent<Collider2D>()->isTrigger());
    EXPECT_LT(crate->transform().position().y, -1) << "a trigger now, it falls through";
}

TEST_F(PhysicsContacts, IgnoreCollisionLetsACrateFallThroughTheFloor) {
    Object* floor = Floor();
    Object* crate = Crate("Crate", {0, 1});
    auto* log = crate->AddComponent<ContactLog>();
    Step(60);
    ASSERT_NEAR(crate->transform().position().y, 0.5f, 0.05f) << "resting on the floor";
    Physics2D::IgnoreCollision(*crate->GetComponent<Collider2D>(), *floor->GetComponent<Collider2D>());
    // Asks with the two colliders swapped: an ignored pair has no order.
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(*floor->GetComponent<Collider2D>(), *crate->GetComponent<Collider2D>()));
    Step(60);
    EXPECT_LT(crate->transform().position().y, -3);
    // The crate was already resting on the floor, so ignoring the pair must also end that contact
    // and report its end.
    EXPECT_EQ(log->lines, Lines({"collide Floor", "uncollide Floor"}));
}

TEST_F(PhysicsContacts, IgnoredLayersDoNotCollide) {
    Object* floor = Floor();
    floor->GetComponent<Collider2D>()->SetLayer(3);
    Object* crate = Crate("Crate", {0, 1});
    crate->GetComponent<Collider2D>()->SetLayer(4);
    // Keeps its default layer and serves as the control: it must still land while the crate on
    // layer 4 falls through.
    Object* other = Crate("Other", {4, 1});
    Physics2D::IgnoreLayerCollision(3, 4);
    Step(60);
    EXPECT_LT(crate->transform().position().y, -1);
    EXPECT_NEAR(other->transform().position().y, 0.5f, 0.05f);
    // Turns the pair of layers back on, so the setting does not stay behind in the static physics
    // state.
    Physics2D::IgnoreLayerCollision(3, 4, false);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(3, 4));
}

TEST_F(PhysicsContacts, CollidersOfOneIgnoringGroupStillMeetTheRest) {
    // A trap's solid body ignores the character's colliders one pair at a time.
    Floor();
    Object* trap = Crate("Trap", {0, 3});
    Object* part = Crate("Part", {0, 1});
    Physics2D::IgnoreCollision(*trap->GetComponent<Collider2D>(), *part->GetComponent<Collider2D>());
    Step(90);
    EXPECT_NEAR(part->transform().position().y, 0.5f, 0.05f);
    // Part and trap end at the same place and height, which is possible only if they overlap while
    // the floor still holds both.
    EXPECT_NEAR(trap->transform().position().y, 0.5f, 0.05f) << "passes through the part, lands on the floor";
    runtime.scene().DestroyImmediate(part);
    // With its partner destroyed, the trap is compared with itself: a collider does not count as
    // ignoring itself.
    EXPECT_FALSE(Physics2D::GetIgnoreCollision(*trap->GetComponent<Collider2D>(), *trap->GetComponent<Collider2D>()));
}

TEST_F(PhysicsTest, IgnoredPairsStayExactThroughManyIgnoresUnignoresAndADestroy) {
    // A character's parts ignore each other pairwise: hundreds of pairs, some given back, one part gone.
    constexpr int kParts = 40;
    std::vector<Collider2D*> parts;
    for (int i = 0; i < kParts; ++i) parts.push_back(Box(Make("Part" + std::to_string(i), {float(i), 0}), {0.5f, 0.5f}));
    // Tells which pairs stay ignored at the end. (1, 3) stays: the sum 4 is not a multiple of 3
    // and the product 3 leaves 3 modulo 7. (1, 2) is given back for its sum of 3, and (3, 5)
    // because 15 leaves 1 modulo 7.
    auto ignored = [](int i, int j) { return (i + j) % 3 != 0 && !((i * j) % 7 == 1); };
    for (int i = 0; i < kParts; ++i) {
        // Ignores every pair once, 40 * 39 / 2 = 780 in all.
        for (int j = i + 1; j < kParts; ++j) Physics2D::IgnoreCollision(*parts[i], *parts[j]);
    }
    for (int i = 0; i < kParts; ++i) {
        for (int j = i + 1; j < kParts; ++j) {
            // Gives pairs back with the arguments swapped, so removal must not depend on the order
            // used when adding.
            if (!ignored(i, j)) Physics2D::IgnoreCollision(*parts[j], *parts[i], false);
        }
    }
    constexpr int kGone = 17;
    // parts[17] dangles from here on, which is why each later loop skips that index.
    runtime.scene().DestroyImmediate(&parts[kGone]->object());
    int wrong = 0;
    for (int i = 0; i < kParts; ++i) {
        for (int j = 0; j < kParts; ++j) {
            if (i == kGone || j == kGone || i == j) continue;
            const bool expected = ignored(std::min(i, j), std::max(i, j));
            // Adds 1 for every mismatch, so a failure gives one total instead of a message for
            // each of the 39 * 38 ordered pairs checked.
            wrong += Physics2D::GetIgnoreCollision(*parts[i], *parts[j]) != expected;
        }
    }
    EXPECT_EQ(wrong, 0);
    // The gone part's pairs went with it: a new collider on the same slot ignores nothing.
    Collider2D* fresh = Box(Make("Fresh", {0, 5}), {0.5f, 0.5f});
    for (int i = 0; i < kParts; ++i) {
        if (i != kGone) {
            EXPECT_FALSE(Physics2D::GetIgnoreCollision(*fresh, *parts[i])) << i;
        }
    }
}

}  // namespace
}  // namespace engine::test
