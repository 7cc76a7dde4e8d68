// Grab node looks: the free ring follows the held flag every frame, the highlight, the landing
// burst and the end-of-game fade.
#include <gtest/gtest.h>

#include <memory>

#include "character/node.h"
#include "engine/core/engine.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Builds one node by hand: its own picture, a ring, a hidden highlight and a hidden landing
// effect. The raw pointers refer to components in the runtime's scene.
class NodeTest : public testing::Test {
protected:
    NodeTest() {
        rt.AddSystem(std::make_unique<engine::TweenManager>());
        engine::Object* o = rt.scene().CreateObject("Node");
        base = o->AddComponent<engine::SpriteRenderer>();
        ring = rt.scene().CreateObject("Ring", o)->AddComponent<engine::SpriteRenderer>();
        engine::Object* focus = rt.scene().CreateObject("Focus", o);
        focus->SetActive(false);
        engine::Object* handed = rt.scene().CreateObject("Handed", o);
        burst = rt.scene().CreateObject("Burst", handed)->AddComponent<engine::ParticleSystem>();
        // With no play on awake, no loop and no rate, particles can come only from the burst of 8,
        // so a particle seen in a test shows that the effect was started on purpose.
        burst->playOnAwake = false;
        burst->looping = false;
        burst->rateOverTime = 0;
        burst->burstCount = 8;
        handed->SetActive(false);
        // Added after the SpriteRenderer on the same object, because the node looks for that
        // renderer when it is created. The other references are set by hand.
        node = o->AddComponent<Node>();
        node->focus = focus;
        node->handed = handed;
        node->render = ring;
    }

    engine::Runtime rt;
    engine::SpriteRenderer* base = nullptr;
    engine::SpriteRenderer* ring = nullptr;
    engine::ParticleSystem* burst = nullptr;
    Node* node = nullptr;
};

TEST_F(NodeTest, FreeRingFollowsTheHeldFlagEveryFrame) {
    EXPECT_EQ(node->nodeRenderer.Get(), base) << "the node's own picture is found when it is created";
    // Going true, false, true covers both changes, so a ring that is hidden once and does not come
    // back would fail.
    for (bool held : {true, false, true}) {
        node->SetHasHand(held);
        node->ShowHandRenderer(held);  // overridden by the next frame's rule
        rt.Frame(kFrame);
        EXPECT_EQ(ring->enabled(), !held);
        EXPECT_TRUE(base->enabled()) << "the bolt stays, held or not";
    }
}

TEST_F(NodeTest, FocusShowsAndHidesTheHighlight) {
    node->Focus(true);
    EXPECT_TRUE(node->focus->activeSelf());
    node->Focus(false);
    EXPECT_FALSE(node->focus->activeSelf());
}

TEST_F(NodeTest, ShowHandedActivatesAndBurstsTheLandingEffect) {
    node->ShowHanded();
    EXPECT_TRUE(node->handed->activeSelf());
    // The effect's object is active at once, but its particles are counted after a frame has run.
    rt.Frame(kFrame);
    EXPECT_GT(burst->particleCount(), 0);
}

TEST_F(NodeTest, FadeoutHidesFocusAndClearsBothPicturesOverItsTime) {
    node->Focus(true);
    node->Fadeout(0.5f);
    EXPECT_FALSE(node->focus->activeSelf());
    // 15 frames are 0.25 s, half of the fade; the wide bounds leave the easing curve open. The 20
    // frames after that bring the total to about 0.58 s, past the 0.5 s asked for.
    for (int i = 0; i < 15; ++i) rt.Frame(kFrame);
    EXPECT_GT(base->GetColor().a, 0.05f);
    EXPECT_LT(base->GetColor().a, 0.95f);
    for (int i = 0; i < 20; ++i) rt.Frame(kFrame);
    EXPECT_FLOAT_EQ(base->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(ring->GetColor().a, 0.0f);
}

}  // namespace
