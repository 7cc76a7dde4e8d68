// A level's play by its own hint, recorded for Box2D alone: a copy of the physics world once a second
// and the poses the game gave its kinematic bodies (hands, drag points, carried nodes, tweened traps)
// after every frame in between, so plain Box2D can step the same bodies moved the same way.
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

struct RecordedSecond {
    WorldCopy world;
    /// After each frame of the second: every kinematic body of `world` still in play, and its pose.
    std::vector<std::vector<std::pair<const b2Body*, BodyPose>>> poses;
};

/// Plays level `number` by its hint (HintPlay) and records it a second at a time; empty when the hint
/// does not win the level.
std::vector<RecordedSecond> RecordHintPlay(int number);

/// One recorded second stepped again by Box2D alone, from a fresh copy of its world: before each step
/// every recorded kinematic body gets the velocity that takes it to its next pose in one step (a jump
/// too long for one step is a teleport), as the engine moves them.
class BareSecond {
public:
    explicit BareSecond(const RecordedSecond& second);
    /// False, stepping nothing, once every frame of the second has been stepped.
    bool Step();

private:
    WorldCopy copy_;
    std::vector<std::vector<std::pair<b2Body*, BodyPose>>> poses_;
    size_t next_ = 0;
};

}  // namespace bench
