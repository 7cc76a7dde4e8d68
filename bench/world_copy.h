// A plain Box2D copy of a running world: the same bodies in the same state, their shapes and
// joints, with no engine behind them, to time what Box2D alone spends on a level's bodies.
#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

namespace bench {

struct WorldCopy {
    std::unique_ptr<b2World> world;
    /// The copies of the source's kinematic bodies, in the source's body order.
    std::vector<b2Body*> kinematic;
};

/// Copies every body (type, pose, velocities, damping, gravity scale), fixture (shape, density,
/// friction, restitution, sensor flag, filter) and revolute, weld, distance and mouse joint of
/// `source`, with its gravity. Other joint kinds are left out.
WorldCopy CopyWorld(const b2World& source);

}  // namespace bench
