/*
 * Steps a pool of particles through birth, motion and death, and draws the survivors as rotated
 * quads. The live ones fill the first `count_` entries of the array: Emit appends there and
 * Simulate compacts. Simulate ages what is alive before it emits, so newborns are first drawn at
 * age zero. Once emission has ended and no particle is left, Finish applies the stop action.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/builtin_textures.h"
#include "engine/render/resource_library.h"

namespace engine {

void ParticleSystem::Fields(FieldVisitor& v) {
    Field(v, "duration", duration);
    Field(v, "looping", looping);
    Field(v, "playOnAwake", playOnAwake);
    Field(v, "maxParticles", maxParticles);
    Field(v, "rateOverTime", rateOverTime);
    Field(v, "burstCount", burstCount);
    Field(v, "burstTime", burstTime);
    Field(v, "direction", direction);
    Field(v, "spreadAngle", spreadAngle);
    Field(v, "shapeRadius", shapeRadius);
    Field(v, "startSpeed", startSpeed);
    Field(v, "speedVariation", speedVariation);
    Field(v, "startLifetime", startLifetime);
    Field(v, "lifetimeVariation", lifetimeVariation);
    Field(v, "startRotation", startRotation);
    Field(v, "rotationVariation", rotationVariation);
    Field(v, "angularVelocity", angularVelocity);
    Field(v, "startColor", startColor);
    Field(v, "endColor", endColor);
    Field(v, "startSize", startSize);
    Field(v, "endSize", endSize);
    Field(v, "gravity", gravity);
    Field(v, "simulateInWorldSpace", simulateInWorldSpace);
    Field(v, "texture", textureName);
    Field(v, "blend", blend);
    Field(v, "stopAction", stopAction);
    Field(v, "randomSeed", randomSeed);
    Renderer2D::Fields(v);
}

void ParticleSystem::Awake() {
    if (!texture) texture = ResolveResourceField<Texture>(*this, "texture", textureName);
    EnsureCapacity();
}

void ParticleSystem::SetRandomSeed(int seed) {
    // Unsigned arithmetic wraps, so negative seeds work too.
    randomSeed = seed;
    // xorshift must not start at 0.
    rng_ = static_cast<uint32_t>(seed) * 2654435761u ^ 0x9E3779B9u;
    if (rng_ == 0) rng_ = 1;
    seeded_ = true;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

float ParticleSystem::Random01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result runs from 0 to 16777215/16777216 and
    // never reaches 1.
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::EnsureCapacity() {
    const size_t cap = static_cast<size_t>(std::clamp(maxParticles, 0, kMaxCapacity));
    if (particles_.size() == cap) return;
    particles_.resize(cap);
    // Shrinking cuts from the end, so the newest particles are lost.
    count_ = std::min(count_, static_cast<int>(cap));
}

void ParticleSystem::Play() {
    EnsureCapacity();
    // While emitting, another Play leaves the cycle time, carry and burst alone.
    if (!emitting_) {
        cycleTime_ = 0;
        emitCarry_ = 0;
        burstDone_ = false;
    }
    playing_ = emitting_ = true;
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { count_ = 0; }

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    EnsureCapacity();
    // Seeding waits for the first emission, so a randomSeed loaded before then counts.
    if (!seeded_) SetRandomSeed(randomSeed);
    const Transform& t = transform();
    const Vec2 origin = simulateInWorldSpace ? t.position().xy() : Vec2{};
    // The object's rotation acts at birth only: direction (0, 1) is 90 degrees, and an object
    // turned by 30 makes it 120. Draw later adds just the position.
    const float baseAngle = std::atan2(direction.y, direction.x) * kRadToDeg + t.rotation();
    for (int i = 0; i < count && count_ < static_cast<int>(particles_.size()); ++i) {
        // A particle takes four random numbers, plus two for a disc, even where a variation is
        // zero. Adding or reordering draws changes what a given seed produces.
        Particle& p = particles_[size_t(count_++)];
        const float angle = baseAngle + RandomSigned() * spreadAngle * 0.5f;
        const float speed = startSpeed * (1 + speedVariation * RandomSigned());
        p.velocity = Vec2{1, 0}.Rotated(angle) * speed;
        p.position = origin;
        if (shapeRadius > 0) {
            // sqrt keeps the disc evenly filled rather than crowded at the centre.
            const float r = shapeRadius * std::sqrt(Random01());
            p.position += Vec2{r, 0}.Rotated(Random01() * 360.0f);
        }
        p.age = 0;
        // The floor keeps the lifetime above zero, because Draw divides by it.
        p.lifetime = std::max(startLifetime * (1 + lifetimeVariation * RandomSigned()), 1e-3f);
        p.rotation = startRotation + rotationVariation * RandomSigned();
        p.angularVelocity = angularVelocity;
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    // Age and move; the dead drop out and the rest keep their order, oldest first.
    int kept = 0;
    for (int i = 0; i < count_; ++i) {
        Particle p = particles_[size_t(i)];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        // `kept` never passes `i`, so this can't overwrite a particle not yet read.
        particles_[size_t(kept++)] = p;
    }
    count_ = kept;

    if (emitting_) {
        // Tested before the time advances, so a burst at 0 comes out in the cycle's first step.
        if (!burstDone_ && cycleTime_ >= burstTime) {
            burstDone_ = true;
            Emit(burstCount);
        }
        // More than the capacity cannot come out in one step; the bound also keeps the cast in range.
        emitCarry_ = std::min(emitCarry_ + std::max(rateOverTime, 0.0f) * dt, float(particles_.size()));
        // Fractions carry over: at 10 a second and steps of 0.016 s the carry grows by 0.16, so
        // the seventh step reaches 1.12, emits one and keeps 0.12.
        const int due = static_cast<int>(emitCarry_);
        emitCarry_ -= float(due);
        Emit(due);
        cycleTime_ += dt;
        if (cycleTime_ >= duration) {
            if (looping && duration > 0) {
                // Keeping the overshoot holds the rhythm: 1.01 s in a 1 s cycle becomes 0.01 s of
                // the next.
                cycleTime_ -= duration;
                burstDone_ = false;
            } else {
                emitting_ = false;
            }
        }
    }
    // Finish clears `playing_`, so the stop action runs once per playback; particles from Emit
    // without Play don't trigger it.
    if (playing_ && !emitting_ && count_ == 0) Finish();
}

void ParticleSystem::Finish() {
    playing_ = false;
    switch (stopAction) {
        case ParticleStopAction::None: break;
        case ParticleStopAction::Disable: object().SetActive(false); break;
        case ParticleStopAction::Destroy: Destroy(&object()); break;
    }
}

void ParticleSystem::Draw(DrawContext& ctx) {
    if (count_ == 0) return;
    const Vec2 offset = simulateInWorldSpace ? Vec2{} : transform().position().xy();
    ctx.batch->SetState(ctx.TextureFor(texture ? texture.get() : SoftDotTexture().get()), blend);
    // Same corner order as `screen` below, with v = 1 on the low-y side.
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < count_; ++i) {
        const Particle& p = particles_[size_t(i)];
        // Stays below 1, because Simulate drops a particle once its age reaches its lifetime.
        const float life = p.age / p.lifetime;
        const Color c = Color::Lerp(startColor, endColor, life);
        if (c.a <= 0) continue;
        const float half = Lerp(startSize, endSize, life) * 0.5f;
        const Vec2 ax = Vec2{half, 0}.Rotated(p.rotation), ay{-ax.y, ax.x};
        const Vec2 center = p.position + offset;
        const Vec2 screen[4] = {
            ctx.view.WorldToScreen(center - ax - ay), ctx.view.WorldToScreen(center + ax - ay),
            ctx.view.WorldToScreen(center + ax + ay), ctx.view.WorldToScreen(center - ax + ay)};
        ctx.batch->Quad(screen, uv, ToRgba8(c));
    }
}

}  // namespace engine
