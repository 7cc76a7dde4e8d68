// A runtime with a physics world, stepped one headless frame (one physics step) at a time, and a
// component that records the contacts its object hears about.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"

namespace engine::test {

// Base for the physics tests: every test gets a fresh runtime and world, and the helpers return
// plain pointers to objects and components that the scene keeps.
class PhysicsTest : public ::testing::Test {
protected:
    Runtime runtime;
    // Must be declared after runtime, since members are initialised in order and this one uses it.
    // The runtime takes the world over, so the reference is good for as long as the runtime lives.
    PhysicsWorld& physics = runtime.AddSystem(std::make_unique<PhysicsWorld>());

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime.Frame(1.0 / 60);
    }
    Object* Make(const std::string& name, Vec2 position, Object* parent = nullptr) {
        Object* o = runtime.scene().CreateObject(name, parent);
        // The position is in world space even when there is a parent: a child made at (0, 11)
        // under a parent at (0, 10) ends up at y = 11, not 21.
        o->transform().SetPosition({position.x, position.y, 0});
        return o;
    }
    Rigidbody2D* Body(Object* o, RigidbodyType2D type) {
        auto* rb = o->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        return rb;
    }
    BoxCollider2D* Box(Object* o, Vec2 size, bool trigger = false) {
        auto* c = o->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return c;
    }
    CircleCollider2D* Circle(Object* o, float radius, bool trigger = false) {
        auto* c = o->AddComponent<CircleCollider2D>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        return c;
    }
};

/// Lines like "enter Other", "exit Other", "collide Other", "uncollide Other"; stays are counted.
class ContactLog : public Component {
    ENGINE_COMPONENT(ContactLog)

    std::vector<std::string> lines;
    // Stays repeat for as long as a contact lasts, so they are kept out of lines, where tests
    // compare the exact sequence.
    int stays = 0;
    Collision2D lastCollision;

    void OnTriggerEnter2D(Collider2D& other) override { lines.push_back("enter " + other.object().name()); }
    void OnTriggerStay2D(Collider2D&) override { ++stays; }
    void OnTriggerExit2D(Collider2D& other) override { lines.push_back("exit " + other.object().name()); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        lines.push_back("collide " + c.gameObject().name());
        // Kept by value so that a test can look at the contact after the callback has returned.
        lastCollision = c;
    }
    void OnCollisionExit2D(const Collision2D& c) override { lines.push_back("uncollide " + c.gameObject().name()); }
};

// Builds real strings, so that EXPECT_EQ compares text and not pointers, and prints both lists on
// a failure.
inline std::vector<std::string> Lines(std::initializer_list<const char*> l) { return {l.begin(), l.end()}; }

}  // namespace engine::test
