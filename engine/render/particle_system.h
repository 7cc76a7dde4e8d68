// Simple particle effects: bursts and steady emission from a point or a disc, with gravity and
// colour, size and spin over each particle's life. Particles live in a fixed array; the random
// stream is seeded per system, so headless runs repeat exactly.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/renderer2d.h"
#include "engine/render/texture.h"

namespace engine {

/// What a system does to its object once it has stopped and its last particle has died.
enum class ParticleStopAction { None, Disable, Destroy };

template <>
struct EnumNames<ParticleStopAction> {
    static constexpr std::array<std::pair<int, const char*>, 3> kNames{{
        {static_cast<int>(ParticleStopAction::None), "None"},
        {static_cast<int>(ParticleStopAction::Disable), "Disable"},
        {static_cast<int>(ParticleStopAction::Destroy), "Destroy"},
    }};
};

class ParticleSystem : public Renderer2D {
    ENGINE_COMPONENT(ParticleSystem)

    /// Bounds the storage a `maxParticles` from data can ask for.
    static constexpr int kMaxCapacity = 100000;

    // Timing. Seconds of game time.
    float duration = 1;        ///< one emission cycle
    bool looping = true;       ///< start the cycle again when it ends
    bool playOnAwake = true;   ///< play whenever the component becomes enabled
    int maxParticles = 100;    ///< capacity, at most kMaxCapacity; emission beyond it is dropped

    // Emission.
    float rateOverTime = 10;   ///< particles per second while emitting
    int burstCount = 0;        ///< particles emitted at once at `burstTime` in each cycle
    float burstTime = 0;

    // Birth. Directions in the object's frame (they turn with it); speeds in world units per second.
    Vec2 direction{0, 1};
    float spreadAngle = 30;        ///< full width of the cone of directions, degrees (360: all around)
    float shapeRadius = 0;         ///< particles start anywhere in a disc of this radius, world units
    float startSpeed = 2;
    float speedVariation = 0;      ///< 0..1: each speed is startSpeed × (1 ± this)
    float startLifetime = 1;       ///< seconds
    float lifetimeVariation = 0;   ///< 0..1, as speedVariation
    float startRotation = 0;       ///< degrees
    float rotationVariation = 0;   ///< degrees either side of startRotation
    float angularVelocity = 0;     ///< degrees per second

    // Over each particle's life, from birth to death.
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float startSize = 0.2f;        ///< world units across
    float endSize = 0.2f;
    Vec2 gravity{0, 0};            ///< world units per second squared
    /// True: particles stay where they were born when the object moves; false: they move with it.
    bool simulateInWorldSpace = true;

    // Look and end.
    /// Null: a soft round dot. Data files name it ("texture", ResourceLibrary<Texture>).
    std::shared_ptr<Texture> texture;
    std::string textureName;
    BlendMode blend = BlendMode::Alpha;
    ParticleStopAction stopAction = ParticleStopAction::None;
    int randomSeed = 1;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Draw(DrawContext& ctx) override;

    /// Starts a new cycle unless already emitting.
    void Play();
    /// Ends emission; live particles finish their lives.
    void Stop();
    /// Removes every live particle at once.
    void Clear();
    /// Emits `count` particles now (up to the capacity).
    void Emit(int count);
    /// Restarts the random stream; the stream starts from `randomSeed` before the first emission.
    void SetRandomSeed(int seed);
    /// Advances the system by `dt` seconds; Update calls it with Time::deltaTime().
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return count_; }
    /// Emitting or still showing particles.
    bool IsAlive() const { return emitting_ || count_ > 0; }

    struct Particle {
        Vec2 position;  ///< world, or relative to the object when not simulating in world space
        Vec2 velocity;
        float age = 0, lifetime = 1;
        float rotation = 0, angularVelocity = 0;
    };
    /// The live particles, oldest first.
    const Particle* particles() const { return particles_.data(); }

private:
    float Random01();
    float RandomSigned() { return Random01() * 2 - 1; }
    void EnsureCapacity();
    void Finish();

    std::vector<Particle> particles_;
    int count_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool burstDone_ = false;
    float cycleTime_ = 0;
    float emitCarry_ = 0;
    uint32_t rng_ = 1;
    bool seeded_ = false;
};

}  // namespace engine
