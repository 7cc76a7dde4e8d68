// The benchmark scene, described once and built twice: through the engine's physics components and
// as a plain Box2D world with the same bodies, shapes and joints. A character hangs from two
// kinematic hands (ten dynamic parts, nine hinges, two springs) among 20 kinematic grab-node triggers
// and 5 static box triggers; the hands circle a little every step.
#pragma once

#include <box2d/box2d.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"

namespace bench {

using engine::Vec2;

struct PartDef {
    const char* name;
    Vec2 position;
    Vec2 box;      ///< zero for a circle
    float radius;  ///< for a circle
    bool kinematic;
};

struct HingeDef {
    int part, connected;
    Vec2 pivot;
    bool limited;
    float lower, upper;  ///< degrees
};

struct SpringDef {
    int part, hand;
    Vec2 partPoint;  ///< world point on the part at rest
};

inline constexpr int kHandL = 10, kHandR = 11;

inline const std::array<PartDef, 12> kParts{{
    {"Torso", {0, 0}, {0.6f, 1.0f}, 0, false},
    {"Head", {0, 0.8f}, {}, 0.25f, false},
    {"UpperArmL", {-0.375f, 0.75f}, {0.15f, 0.6f}, 0, false},
    {"UpperArmR", {0.375f, 0.75f}, {0.15f, 0.6f}, 0, false},
    {"ForearmL", {-0.5f, 1.35f}, {0.12f, 0.6f}, 0, false},
    {"ForearmR", {0.5f, 1.35f}, {0.12f, 0.6f}, 0, false},
    {"ThighL", {-0.15f, -0.8f}, {0.18f, 0.6f}, 0, false},
    {"ThighR", {0.15f, -0.8f}, {0.18f, 0.6f}, 0, false},
    {"ShinL", {-0.15f, -1.4f}, {0.15f, 0.6f}, 0, false},
    {"ShinR", {0.15f, -1.4f}, {0.15f, 0.6f}, 0, false},
    {"HandL", {-0.6f, 1.9f}, {}, 0.12f, true},
    {"HandR", {0.6f, 1.9f}, {}, 0.12f, true},
}};

inline const std::array<HingeDef, 9> kHinges{{
    {1, 0, {0, 0.55f}, true, -45, 45},
    {2, 0, {-0.3f, 0.45f}, false, 0, 0},
    {3, 0, {0.3f, 0.45f}, false, 0, 0},
    {4, 2, {-0.45f, 1.05f}, true, -120, 10},
    {5, 3, {0.45f, 1.05f}, true, -10, 120},
    {6, 0, {-0.15f, -0.5f}, true, -90, 90},
    {7, 0, {0.15f, -0.5f}, true, -90, 90},
    {8, 6, {-0.15f, -1.1f}, true, -5, 120},
    {9, 7, {0.15f, -1.1f}, true, -5, 120},
}};

inline const std::array<SpringDef, 2> kSprings{{{4, kHandL, {-0.55f, 1.65f}}, {5, kHandR, {0.55f, 1.65f}}}};

inline constexpr float kSpringFrequency = 5, kSpringDamping = 0.7f;
inline constexpr float kAngularDamping = 0.05f;
inline constexpr int kNodes = 20, kStaticTriggers = 5;

inline Vec2 NodePosition(int i) { return {-5.4f + float(i % 10) * 1.2f, 1.9f + float(i / 10) * 1.5f}; }
inline Vec2 StaticTriggerPosition(int i) { return {-6.0f + float(i) * 3.0f, -3.0f}; }
inline constexpr Vec2 kStaticTriggerSize{2, 1};

/// Where a hand is asked to be at step `n`: a slow circle of 0.3 m around its rest point.
inline Vec2 HandTarget(int hand, int n) {
    const float t = float(n) * 0.05f + (hand == kHandR ? 1.5f : 0.0f);
    const Vec2 rest = kParts[size_t(hand)].position;
    return {rest.x + 0.3f * std::cos(t) - 0.3f, rest.y + 0.3f * std::sin(t)};
}

/// The scene through the engine: a runtime, a physics world and components.
class EngineScene {
public:
    EngineScene();
    /// One headless frame: FixedUpdate (which moves the hands), the physics step, the rest of the frame.
    void Frame() { runtime_.Frame(1.0 / 60); }
    /// The physics layer alone: the hands' kinematic moves, then one PhysicsWorld step.
    void Step();
    engine::PhysicsWorld& physics() { return *physics_; }

private:
    engine::Runtime runtime_;
    engine::PhysicsWorld* physics_;
    engine::Handle<engine::Rigidbody2D> hands_[2];
    int steps_ = 0;
};

/// The same scene as a plain Box2D world.
class BareScene {
public:
    BareScene();
    /// Moves the hands as a kinematic move would, then steps the world.
    void Step();
    b2World& world() { return world_; }

private:
    b2World world_{b2Vec2(0, -9.81f)};
    std::array<b2Body*, kParts.size()> parts_{};
    int steps_ = 0;
};

}  // namespace bench
