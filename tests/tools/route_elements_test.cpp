// The route search for levels with collectibles and moving grab nodes.
#include <gtest/gtest.h>

#include "tools/level_tools/route_elements.h"

namespace {

using engine::Vec2;

/// Hands on N0 (-1, 0) and N1 (1, 0), a finish pair to the right.
RouteProblem Row(std::vector<RouteNode> more = {}) {
    RouteProblem p;
    p.nodes = {{"N0", {-1, 0}, false}, {"N1", {1, 0}, false}, {"A", {2.5f, 0}, false}, {"F0", {4, 0}, true}, {"F1", {5.4f, 0}, true}};
    p.nodes.insert(p.nodes.end(), more.begin(), more.end());
    p.leftStart = 0;
    p.rightStart = 1;
    return p;
}

TEST(RouteElements, EveryItemIsCollectedOnTheWayOrThereIsNoRoute) {
    struct Case {
        Vec2 item;
        bool found;
    };
    for (const Case& c : {Case{{0, 2.5f}, true}, Case{{2.5f, 3.2f}, true}, Case{{-1, 6}, false}}) {
        SCOPED_TRACE(c.item.y);
        const RouteProblem problem = Row();
        RouteElements elements;
        elements.items = {{"Star", c.item, 0.4f}};
        elements.motion.resize(problem.nodes.size());
        const TimedResult result = SolveElementRoute(problem, elements, RouteRules{});
        ASSERT_EQ(result.found, c.found);
        if (!c.found) continue;
        int taken = 0;
        for (const TimedMove& m : result.moves) taken += static_cast<int>(m.collects.size());
        EXPECT_EQ(taken, 1);
    }
}

// A grab node on a platform that starts far away and comes closer: the route waits for it.
TEST(RouteElements, WaitsForAPlatformsNodeToComeWithinReach) {
    RouteProblem problem;
    problem.nodes = {{"N0", {-1, 0}, false}, {"N1", {1, 0}, false}, {"P", {7, 0}, false}, {"F0", {6, 0}, true}, {"F1", {7.4f, 0}, true}};
    problem.leftStart = 0;
    problem.rightStart = 1;
    RouteElements elements;
    elements.motion.resize(problem.nodes.size());
    // The platform runs from x 7.7 to 3.7 at 2 a second; its node hangs 0.7 left of it.
    elements.motion[2] = {true, {7.7f, 0}, {3.7f, 0}, {-0.7f, 0}, 2, true};
    EXPECT_NEAR(NodeAt(problem, elements, 2, 1.0f).x, 5.0f, 1e-4f);
    EXPECT_NEAR(NodeAt(problem, elements, 2, 9.0f).x, 3.0f, 1e-4f) << "a single trip stays at its end";
    const TimedResult result = SolveElementRoute(problem, elements, RouteRules{});
    ASSERT_TRUE(result.found);
    ASSERT_FALSE(result.moves.empty());
    const TimedMove& onto = result.moves.front();
    EXPECT_EQ(onto.move.to, 2);
    // Within 3.2 of N1 at the release, 0.6 s after the drag starts: x 4.2 at 1.4 s.
    EXPECT_GE(onto.start + kReleaseAfter, 1.4f - 1e-4f);
    EXPECT_LE(onto.start, 1.0f + 1e-4f) << "and not later than needed";
}

// Held nodes that a platform carries apart past the let-go distance end that branch: a pair
// whose platform runs away at once leaves no route.
TEST(RouteElements, APairCarriedApartLetsGo) {
    RouteProblem problem;
    problem.nodes = {{"N0", {-1, 0}, false}, {"P", {1, 0}, false}, {"F0", {-1, 8}, true}, {"F1", {0.4f, 8}, true}};
    problem.leftStart = 0;
    problem.rightStart = 1;
    RouteElements elements;
    elements.motion.resize(problem.nodes.size());
    elements.motion[1] = {true, {1, 0}, {20, 0}, {0, 0}, 10, true};
    EXPECT_FALSE(SolveElementRoute(problem, elements, RouteRules{}).found);
}


TEST(RouteElements, NoMoveMeetsATrap) {
    RouteProblem problem = Row();
    problem.hazards.push_back({"Spikes", {{4, 0}}, {0, 0}, 0.5f});  // on the finish node F0
    RouteElements elements;
    elements.items = {{"Star", {0, 2.5f}, 0.4f}};
    elements.motion.resize(problem.nodes.size());
    EXPECT_FALSE(SolveElementRoute(problem, elements, RouteRules{}).found);
    problem.hazards.front().samples = {{4, -6}};
    EXPECT_TRUE(SolveElementRoute(problem, elements, RouteRules{}).found) << "the same trap out of the way";
}

}  // namespace

namespace {

/// A trap sampled 60 a second over a `cycle` of seconds: where it is at each moment.
RouteHazard MovingTrap(const char* name, float cycle, Vec2 (*at)(float), Vec2 halfAxis, float radius) {
    RouteHazard h{name, {}, halfAxis, radius};
    h.cycle = cycle;
    for (int i = 0; i < static_cast<int>(cycle * kHazardSampleRate); ++i) h.samples.push_back(at(static_cast<float>(i) / kHazardSampleRate));
    return h;
}

// A gate blade sits on the finish side for the first 5 s of a 20 s cycle, so crossing early is cut
// and the route must wait; a sweep under the whole row from 2 to 3 s cuts every low place to wait,
// so only a pocket up high (H0, H1) lets the character wait it out; without one there is no route.
TEST(RouteElements, MovesAndWaitsMissTheTrapsWhereTheyAreMeanwhile) {
    struct Case {
        const char* name;
        bool sweep, pocket, found;
    };
    for (const Case& c : {Case{"the gate alone: wait for it", false, false, true},
                          Case{"the sweep too: wait in the pocket", true, true, true},
                          Case{"the sweep and no pocket: nowhere to wait", true, false, false}}) {
        SCOPED_TRACE(c.name);
        RouteProblem problem;
        problem.nodes = {{"N0", {-1, 0}, false}, {"N1", {1, 0}, false}, {"A", {3, 0}, false}, {"F0", {5, 0}, true}, {"F1", {7, 0}, true}};
        if (c.pocket) problem.nodes.insert(problem.nodes.end(), {{"H0", {0, 2.6f}, false}, {"H1", {2, 2.6f}, false}});
        problem.leftStart = 0;
        problem.rightStart = 1;
        problem.hazards.push_back(MovingTrap("Gate", 20, [](float t) { return t < 5 ? Vec2{4, 0} : Vec2{4, 50}; }, {}, 0.5f));
        if (c.sweep) {
            problem.hazards.push_back(
                MovingTrap("Sweep", 20, [](float t) { return t >= 2 && t <= 3 ? Vec2{3, -1} : Vec2{3, -50}; }, {6, 0}, 0.3f));
        }
        RouteElements elements;
        elements.motion.resize(problem.nodes.size());
        const TimedResult result = SolveElementRoute(problem, elements, RouteRules{});
        ASSERT_EQ(result.found, c.found);
        if (!c.found) continue;
        float waited = 0;
        for (const TimedMove& m : result.moves) {
            waited += m.wait;
            if (m.move.to == 3) {
                EXPECT_GE(m.start, 4.5f) << "onto F0 only once the gate has gone";
            }
            // Whatever hangs through the sweep hangs from the pocket.
            const bool spansSweep = m.start + m.duration > 2 && m.start + m.duration < 4;
            if (c.sweep && spansSweep) {
                EXPECT_GE(m.move.to, 5) << "move " << m.move.from << " -> " << m.move.to;
            }
        }
        EXPECT_GT(waited, 0) << "the route lists its waits";
    }
}

}  // namespace
