/*
 * Runs particle systems in a real scene and checks how many particles live, where they go and when
 * the system ends. Time moves either through whole runtime frames or through Simulate with a step
 * of the test's choosing. Settings are changed right after Make, before the first frame, so they
 * hold from the start of the emission.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/runtime.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem* Make(const char* name = "Fx") {
        Object* o = runtime.scene().CreateObject(name);
        o->transform().SetPosition({1, 2, 0});
        return o->AddComponent<ParticleSystem>();
    }
    void RunFrames(int n) {
        // Steps are fixed at 1/60 s, so frame counts stand for exact times: 60 frames are one
        // second.
        for (int i = 0; i < n; ++i) runtime.Frame(1.0 / 60);
    }
    Runtime runtime;
};

TEST_F(ParticleSystemTest, EmitsItsRateAndBurstsEachCycle) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 30;
    ps->burstCount = 5;
    ps->startLifetime = 10;
    ps->duration = 1;
    ps->looping = true;
    RunFrames(60);  // one full cycle
    // The lifetime of 10 s outlasts both cycles, so nothing dies and the live count equals the
    // emitted one. The tolerance allows for an emission that falls on the edge of a cycle.
    EXPECT_NEAR(ps->particleCount(), 30 + 5, 1);
    RunFrames(60);
    EXPECT_NEAR(ps->particleCount(), 2 * (30 + 5), 2);
}

TEST_F(ParticleSystemTest, CapacityBoundsTheLiveParticles) {
    ParticleSystem* ps = Make();
    ps->maxParticles = 8;
    ps->playOnAwake = false;
    ps->Emit(50);
    EXPECT_EQ(ps->particleCount(), 8);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);

    // Absurd numbers from data neither allocate without bound nor overflow the emission count.
    ParticleSystem* wild = Make("Wild");
    wild->maxParticles = 2000000000;
    // One frame at this rate asks for about 1.7e28 particles, far more than an int can hold, so
    // the count has to be limited before it is converted.
    wild->rateOverTime = 1e30f;
    wild->startLifetime = 10;
    RunFrames(2);
    EXPECT_EQ(wild->particleCount(), ParticleSystem::kMaxCapacity);
}

TEST_F(ParticleSystemTest, ParticlesMoveUnderGravityAndAgeOut) {
    ParticleSystem* ps = Make();
    ps->playOnAwake = false;
    ps->rateOverTime = 0;
    ps->startSpeed = 3;
    ps->direction = {1, 0};
    ps->spreadAngle = 0;
    ps->gravity = {0, -10};
    ps->startLifetime = 0.5f;
    ps->Emit(1);
    ps->Simulate(0.25f);
    const auto& p = ps->particles()[0];
    EXPECT_NEAR(p.position.x, 1 + 3 * 0.25f, 1e-4f);
    EXPECT_LT(p.position.y, 2);
    // The age is now 0.55 s, past the lifetime of 0.5 s. The reference p is not used after this
    // call, since the particle is gone.
    ps->Simulate(0.3f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, SameSeedRepeatsExactly) {
    auto run = [&](int seed) {
        ParticleSystem* ps = Make();
        ps->randomSeed = seed;
        ps->spreadAngle = 360;
        ps->speedVariation = 0.5f;
        ps->shapeRadius = 0.3f;
        ps->startLifetime = 5;
        ps->burstCount = 12;
        ps->rateOverTime = 0;
        RunFrames(10);
        std::vector<Vec2> out;
        for (int i = 0; i < ps->particleCount(); ++i) out.push_back(ps->particles()[i].position);
        // Each run removes its system at once, after copying the positions out, so the next run
        // starts alone and only the seed differs.
        runtime.scene().DestroyImmediate(&ps->object());
        return out;
    };
    const auto a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleSystemTest, OneShotDestroysItsObjectWhenDone) {
    ParticleSystem* ps = Make("Once");
    ps->looping = false;
    ps->duration = 0.1f;
    ps->rateOverTime = 0;
    ps->burstCount = 3;
    ps->startLifetime = 0.5f;
    ps->stopAction = ParticleStopAction::Destroy;
    // The handle can be asked whether the object still exists; ps can't, and must not be touched
    // once the object has destroyed itself.
    Handle<Object> obj = &ps->object();
    // 20 frames are 0.33 s: emission ended at 0.1 s, but the burst lives until 0.5 s, so the
    // object has to wait. At 40 frames, 0.67 s, it is gone.
    RunFrames(20);
    EXPECT_TRUE(obj.IsAlive());
    EXPECT_FALSE(ps->isEmitting());
    RunFrames(20);  // the last particle dies at 0.5 s
    EXPECT_FALSE(obj.IsAlive());
}

TEST_F(ParticleSystemTest, StopLetsParticlesFinishAndPlayStartsAgain) {
    ParticleSystem* ps = Make();
    ps->rateOverTime = 60;
    ps->startLifetime = 0.2f;
    RunFrames(30);
    ps->Stop();
    const int live = ps->particleCount();
    EXPECT_GT(live, 0);
    // 15 frames are 0.25 s, longer than the 0.2 s lifetime, so the last particle emitted before
    // Stop has died as well.
    RunFrames(15);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    RunFrames(10);
    EXPECT_GT(ps->particleCount(), 0);
}

}  // namespace
}  // namespace engine
