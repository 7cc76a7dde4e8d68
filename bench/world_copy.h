// A plain Box2D copy of a running world: the same bodies in the same state, their shapes and
// joints, with no engine behind them, to time what Box2D alone spends on a level's bodies.
#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace bench {

/// The source world's word on which fixture pairs may touch, kept as the pairs of the copy's fixtures
/// it refused, so the copy makes the contacts the source makes and no more.
class RefusedPairs final : public b2ContactFilter {
public:
    void Refuse(const b2Fixture* a, const b2Fixture* b) { refused_.insert(Key(a, b)); }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return b2ContactFilter::ShouldCollide(a, b) && !refused_.contains(Key(a, b));
    }

private:
    struct PairHash {
        size_t operator()(const std::pair<const b2Fixture*, const b2Fixture*>& p) const {
            return std::hash<const void*>()(p.first) * 31 + std::hash<const void*>()(p.second);
        }
    };
    static std::pair<const b2Fixture*, const b2Fixture*> Key(const b2Fixture* a, const b2Fixture* b) {
        return a < b ? std::pair{a, b} : std::pair{b, a};
    }
    std::unordered_set<std::pair<const b2Fixture*, const b2Fixture*>, PairHash> refused_;
};

struct WorldCopy {
    /// Declared before the world, which refers to it until it goes.
    std::unique_ptr<RefusedPairs> filter;
    std::unique_ptr<b2World> world;
    /// Each body of the source and its copy.
    std::unordered_map<const b2Body*, b2Body*> bodies;
    /// Each fixture of the source and its copy.
    std::unordered_map<const b2Fixture*, b2Fixture*> fixtures;
};

/// Copies every body (type, pose, velocities, damping, gravity scale), fixture (shape, density,
/// friction, restitution, sensor flag, filter) and revolute, weld, distance and mouse joint of
/// `source`, with its gravity and its contact filter's verdicts. Other joint kinds are left out.
WorldCopy CopyWorld(const b2World& source);

}  // namespace bench
