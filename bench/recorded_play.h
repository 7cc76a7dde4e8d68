// A level's play by its own hint, recorded for Box2D alone: a copy of the physics world once a second
// and, after every frame in between, what the game moved outside the solver: the poses it gave its
// kinematic bodies (hands, drag points, carried nodes), the static colliders it placed (tweened traps
// and lifts) and the arms' edge shapes it redrew, so plain Box2D can step the same bodies moved the
// same way.
#pragma once

#include <box2d/box2d.h>

#include <utility>
#include <vector>

#include "bench/world_copy.h"

namespace bench {

/// Where a body is: its position and its angle, in radians, as Box2D counts it (not wrapped).
struct BodyPose {
    b2Vec2 position;
    float angle = 0;
};

/// An edge fixture's segment and rounding.
struct EdgeShape {
    b2Vec2 v1, v2;
    float radius = 0;
    bool operator==(const EdgeShape&) const = default;
};

/// What one frame of the play moved, the bodies and fixtures being those of its second's `world`.
template <class Body, class Fixture>
struct FrameMoves {
    /// Every kinematic body still in play and its pose after the frame's step.
    std::vector<std::pair<Body*, BodyPose>> kinematic;
    /// Static bodies the step found somewhere new, and where.
    std::vector<std::pair<Body*, BodyPose>> placed;
    /// Edge shapes redrawn after the frame's step, for the next one.
    std::vector<std::pair<Fixture*, EdgeShape>> edges;
};

struct RecordedSecond {
    WorldCopy world;
    std::vector<FrameMoves<const b2Body, const b2Fixture>> frames;
};

/// Plays level `number` by its hint (HintPlay) and records it a second at a time; empty when the hint
/// does not win the level.
std::vector<RecordedSecond> RecordHintPlay(int number);

/// One recorded second stepped again by Box2D alone, from a fresh copy of its world: before each step
/// every recorded kinematic body gets the velocity that takes it to its next pose in one step (a jump
/// too long for one step is a teleport), as the engine moves them, and moved static bodies jump to
/// their place; after it the edge shapes take their new points. A jump and a reshaped edge refresh the
/// body's broad-phase boxes and wake the bodies touching it, as the game's do.
class BareSecond {
public:
    explicit BareSecond(const RecordedSecond& second);
    /// False, stepping nothing, once every frame of the second has been stepped.
    bool Step();

private:
    WorldCopy copy_;
    std::vector<FrameMoves<b2Body, b2Fixture>> frames_;
    size_t next_ = 0;
};

}  // namespace bench
