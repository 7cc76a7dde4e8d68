/*
 * Works out how the timed search counts time. ClockFor reads the cycles of the moving traps and
 * platforms into a RouteClock, and Advance then steps through that clock, either wrapping within
 * the common cycle or ending at a limit. Both work in steps of kTimeStep, so cycles must fit whole
 * steps to be folded.
 */
#include "tools/level_tools/route_clock.h"

#include <cmath>
#include <numeric>

#include "tools/level_tools/route_elements.h"

namespace {

/// The cycle in whole steps, or 0 when it is no whole number of steps.
int CycleSteps(float seconds) {
    const float steps = seconds / kTimeStep;
    const float whole = std::round(steps);
    return whole >= 1 && std::fabs(steps - whole) < 1e-3f ? static_cast<int>(whole) : 0;
}

}  // namespace

// The small tolerance keeps a float just above a whole count from costing an extra step: 0.6 s is
// 2.4 steps and gives 3, while 1 s stays at 4.
int StepsFor(float seconds) { return std::max(0, static_cast<int>(std::ceil(seconds / kTimeStep - 1e-3f))); }

int RouteClock::Advance(int tick, int steps) const {
    const int at = tick + steps;
    if (period == 0) return at < ticks ? at : -1;
    // With `settle` 4 and `period` 8, tick 13 becomes 4 + 9 % 8 = 5.
    return at < settle ? at : settle + (at - settle) % period;
}

RouteClock ClockFor(const RouteProblem& problem, const RouteElements& elements) {
    const int horizon = static_cast<int>(kLongestRoute / kTimeStep) + 1;
    bool moving = false, folds = true;
    int settle = 0;
    long period = 1;
    const auto repeats = [&](float cycle) {
        const int steps = CycleSteps(cycle);
        if (steps == 0) folds = false;
        if (folds) period = std::lcm(period, static_cast<long>(steps));
        // Giving up here also stops the multiple from growing further, since later cycles skip the
        // lcm.
        if (period > horizon) folds = false;
    };
    for (const RouteHazard& h : problem.hazards) {
        if (!Moves(h)) continue;
        moving = true;
        if (h.once) {
            settle = std::max(settle, StepsFor(static_cast<float>(h.samples.size()) / kHazardSampleRate));
        } else {
            repeats(h.cycle > 0 ? h.cycle : static_cast<float>(h.samples.size()) / kHazardSampleRate);
        }
    }
    for (const RouteMotion& m : elements.motion) {
        const float length = engine::Vec2::Distance(m.pos0, m.pos1);
        if (!m.moves || length <= 0 || m.speed <= 0) continue;
        moving = true;
        if (m.noRepeat) {
            settle = std::max(settle, StepsFor(length / m.speed));
        } else {
            // A full cycle is there and back: 3 units at speed 2 take 3 s, or 12 steps.
            repeats(2 * length / m.speed);
        }
    }
    RouteClock clock;
    if (!moving) return clock;
    if (folds && settle + period <= horizon) {
        clock.settle = settle;
        clock.period = static_cast<int>(period);
        clock.ticks = settle + clock.period;
    } else {
        clock.settle = horizon;
        clock.period = 0;
        clock.ticks = horizon;
    }
    return clock;
}
