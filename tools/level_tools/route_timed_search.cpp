// SolveElementRoute: the cheapest route first, by moves and then by time, over the held pair, the
// items taken and the clock's tick. Every move and every wait is tested against the traps where they
// are during it.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <queue>
#include <vector>

#include "tools/level_tools/route_elements.h"

namespace {

using engine::Vec2;

/// Samples of the traps' paths per step of the clock.
constexpr long kSamplesPerStep = static_cast<long>(kHazardSampleRate * kTimeStep);
constexpr size_t kMostStates = 4'000'000;
constexpr int kMostItems = 16;

struct State {
    int left, right;
    unsigned mask;
    int tick;
};

/// How a state was best reached: by a wait (hand -1) or by a move, and at what cost.
struct Visit {
    int32_t previous = -1;
    uint32_t elapsed = 0;  ///< steps since the level loaded
    uint32_t starts = 0;   ///< the sum of the moves' start steps: of two routes as short, the one that
                           ///< moves first and waits last, right before the move that needs it
    uint16_t moves = UINT16_MAX;
    int8_t hand = -1;
    uint8_t steps = 0;       ///< the move's length
    int16_t from = -1, to = -1, other = -1;
    uint16_t collected = 0;  ///< the items this move took
    float apart = 0;
};

/// One move out of a state, before its cost is known.
struct Step {
    RouteHand hand;
    int own, other, to;
};

class TimedSearch {
public:
    TimedSearch(const RouteProblem& problem, const RouteElements& elements, const RouteRules& rules, float margin)
        : problem_(problem), elements_(elements), rules_(rules), clock_(ClockFor(problem, elements)),
          traps_(problem.hazards, margin), margin_(margin), count_(static_cast<int>(problem.nodes.size())),
          itemCount_(static_cast<int>(elements.items.size())), masks_(size_t(1) << std::min(itemCount_, kMostItems)),
          carried_(elements.AnyMotion()), letGo_(LetGoDistance(rules)), release_(problem.nodes.size()) {}

    TimedResult Run();

private:
    size_t Key(const State& s) const {
        return ((size_t(s.tick) * masks_ + s.mask) * size_t(count_) + size_t(s.left)) * size_t(count_) + size_t(s.right);
    }
    State FromKey(size_t key) const {
        State s{};
        s.right = static_cast<int>(key % size_t(count_));
        key /= size_t(count_);
        s.left = static_cast<int>(key % size_t(count_));
        key /= size_t(count_);
        s.mask = static_cast<unsigned>(key % masks_);
        s.tick = static_cast<int>(key / masks_);
        return s;
    }
    static float Seconds(int tick) { return static_cast<float>(tick) * kTimeStep; }
    Vec2 At(int node, float seconds) const { return NodeAt(problem_, elements_, node, seconds); }
    /// The held pair stays together from `from` to `to` seconds (checked every half step).
    bool Holds(int left, int right, float from, float to) const;
    /// The nodes the focus rule offers around `other` when a drag starting at `tick` lets go.
    const std::vector<int>& Targets(int other, int tick);
    /// The items within the dragged hand's reach while the other hand holds `anchor`, not yet taken.
    unsigned InReach(unsigned mask, Vec2 anchor) const;
    /// The first trap a move starting at `tick` and lasting `steps` meets with its hand's plain path
    /// (`item` -1) or on its sweep to item `item`; -1 when it meets none. Uses `release_`.
    int Meets(const Step& m, int item, int tick, int steps) const;
    int MoveSteps(unsigned taken) const;
    void Expand(const State& s);
    void Relax(const State& from, const State& next, Visit v);
    /// Both hands on finish nodes at `s`: the character hangs for the drop's delay, then lets go.
    bool HangsToTheDrop(const State& s) const;
    void PlaceNodes(int tick);
    TimedResult Walk(size_t start, size_t goal);

    const RouteProblem& problem_;
    const RouteElements& elements_;
    const RouteRules& rules_;
    const RouteClock clock_;
    const TrapField traps_;
    const float margin_;
    const int count_, itemCount_;
    const size_t masks_;
    const bool carried_;
    const float letGo_;
    std::vector<Visit> visits_;
    using Entry = std::pair<uint64_t, uint32_t>;  // CostOf; state key
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue_;
    std::vector<std::vector<int>> targets_;
    std::vector<bool> targetsKnown_;
    std::vector<Vec2> release_;  ///< every node where it is when the drag being expanded lets go
};

/// Fewest moves, then the earliest end, then the latest waits.
uint64_t CostOf(const Visit& v) {
    constexpr uint32_t kMost = (1u << 24) - 1;
    return (uint64_t(v.moves) << 48) | (uint64_t(std::min(v.elapsed, kMost)) << 24) | std::min(v.starts, kMost);
}

bool TimedSearch::Holds(int left, int right, float from, float to) const {
    if (!carried_) return true;
    for (float t = from; t <= to + 1e-4f; t += kTimeStep / 2) {
        if (Vec2::Distance(At(left, t), At(right, t)) > letGo_) return false;
    }
    return true;
}

const std::vector<int>& TimedSearch::Targets(int other, int tick) {
    const size_t at = (carried_ ? size_t(tick) * size_t(count_) : 0) + size_t(other);
    if (!targetsKnown_[at]) {
        RouteProblem snapshot = problem_;
        for (int i = 0; i < count_; ++i) snapshot.nodes[size_t(i)].position = release_[size_t(i)];
        targets_[at] = DropTargets(snapshot, rules_, other, -1);
        targetsKnown_[at] = true;
    }
    return targets_[at];
}

unsigned TimedSearch::InReach(unsigned mask, Vec2 anchor) const {
    unsigned reach = 0;
    for (int k = 0; k < itemCount_; ++k) {
        const RouteItem& item = elements_.items[size_t(k)];
        if (!((mask >> k) & 1u) && Vec2::Distance(item.position, anchor) <= rules_.armLimit + item.reach) reach |= 1u << k;
    }
    return reach;
}

int TimedSearch::Meets(const Step& m, int item, int tick, int steps) const {
    Vec2 path[3];
    int points = 0;
    path[points++] = release_[size_t(m.own)];
    const Vec2 other = release_[size_t(m.other)];
    if (item >= 0) path[points++] = SweepPoint(elements_.items[size_t(item)], other, rules_.armLimit);
    path[points++] = release_[size_t(m.to)];
    bool near = false;
    for (int i = 0; i + 1 < points && !near; ++i) near = traps_.Near({path[i], path[i + 1], {other, path[i]}, {other, path[i + 1]}});
    if (!near) return -1;
    // Where the finger is `seconds` into the drag: along each leg in turn, holding at each bend.
    const auto finger = [&](float seconds) {
        for (int i = 0; i + 1 < points; ++i) {
            const float start = static_cast<float>(i) * (kLegTime + kBendTime);
            if (seconds <= start) return path[i];
            if (seconds < start + kLegTime) return Vec2::Lerp(path[i], path[i + 1], (seconds - start) / kLegTime);
        }
        return path[points - 1];
    };
    // At every sample the hand is somewhere between where the finger is and where it was a trail
    // ago, and the body hangs from the other hand and it.
    const long first = long(tick) * kSamplesPerStep, last = first + long(steps) * kSamplesPerStep;
    const float dragged = static_cast<float>(points - 1) * kLegTime + static_cast<float>(points - 2) * kBendTime;
    for (long i = first; i <= last; ++i) {
        const float seconds = static_cast<float>(i - first) / kHazardSampleRate;
        if (seconds >= dragged + kTrailTime) {
            // The hand has arrived: the character hangs from the new pair for the rest of the move.
            return traps_.FirstMet(HangingShape(other, path[points - 1]), i, last);
        }
        const Vec2 hand = finger(seconds), trailing = finger(seconds - kTrailTime);
        const int met = traps_.FirstMet({trailing, hand, {other, trailing}, {other, hand}}, i, i);
        if (met >= 0) return met;
    }
    return -1;
}

int TimedSearch::MoveSteps(unsigned taken) const {
    return StepsFor(kMoveTime) + StepsFor(kSweepTime) * std::popcount(taken);
}

void TimedSearch::PlaceNodes(int tick) {
    for (int i = 0; i < count_; ++i) release_[size_t(i)] = At(i, Seconds(tick) + kReleaseAfter);
}

bool TimedSearch::HangsToTheDrop(const State& s) const {
    const long first = long(s.tick) * kSamplesPerStep;
    const float hang = std::max(0.0f, rules_.finishDelay - (kMoveTime - kReleaseAfter));
    const long last = first + static_cast<long>(std::ceil(hang * kHazardSampleRate));
    const MoveShape shape = HangingShape(At(s.left, Seconds(s.tick)), At(s.right, Seconds(s.tick)));
    return traps_.FirstMet(shape, first, last) < 0;
}

void TimedSearch::Relax(const State& from, const State& next, Visit v) {
    const Visit& here = visits_[Key(from)];
    v.previous = static_cast<int32_t>(Key(from));
    v.moves = static_cast<uint16_t>(here.moves + (v.hand >= 0 ? 1 : 0));
    v.elapsed = here.elapsed + (v.hand >= 0 ? v.steps : 1u);
    v.starts = here.starts + (v.hand >= 0 ? here.elapsed : 0u);
    Visit& known = visits_[Key(next)];
    if (CostOf(known) <= CostOf(v)) return;
    known = v;
    queue_.push({CostOf(v), static_cast<uint32_t>(Key(next))});
}

void TimedSearch::Expand(const State& s) {
    const float now = Seconds(s.tick);
    // Waiting one step, for a node to come round or a trap to pass, hanging where it is.
    if (clock_.Runs()) {
        const int later = clock_.Advance(s.tick, 1);
        const long first = long(s.tick) * kSamplesPerStep;
        if (later >= 0 && Holds(s.left, s.right, now, Seconds(s.tick + 1)) &&
            traps_.FirstMet(HangingShape(At(s.left, now), At(s.right, now)), first, first + kSamplesPerStep) < 0) {
            Relax(s, {s.left, s.right, s.mask, later}, Visit{});
        }
    }
    PlaceNodes(s.tick);
    for (RouteHand hand : {RouteHand::Left, RouteHand::Right}) {
        const int own = hand == RouteHand::Left ? s.left : s.right;
        const int other = hand == RouteHand::Left ? s.right : s.left;
        const unsigned reach = InReach(s.mask, At(other, now));
        const auto tryTarget = [&](int to) {
            const float apart = Vec2::Distance(release_[size_t(to)], release_[size_t(other)]);
            if (IsArmOverLimit(apart, rules_.armLimit, rules_.thresholds)) return;
            const Step m{hand, own, other, to};
            const int left = hand == RouteHand::Left ? to : s.left, right = hand == RouteHand::Left ? s.right : to;
            const auto offer = [&](unsigned taken) {
                const int steps = MoveSteps(taken);
                const int tick = clock_.Advance(s.tick, steps);
                if (tick < 0 || !Holds(left, right, now + kReleaseAfter, now + Seconds(steps))) return;
                // A sweep's own legs were tried with its items; a plain move goes straight.
                if (!taken && Meets(m, -1, s.tick, steps) >= 0) return;
                Visit v;
                v.hand = static_cast<int8_t>(hand == RouteHand::Left ? 0 : 1);
                v.steps = static_cast<uint8_t>(steps);
                v.from = static_cast<int16_t>(own);
                v.to = static_cast<int16_t>(to);
                v.other = static_cast<int16_t>(other);
                v.collected = static_cast<uint16_t>(taken);
                v.apart = apart;
                Relax(s, {left, right, s.mask | taken, tick}, v);
            };
            // The sweep takes every item in reach whose way misses the traps; without a clock it
            // costs nothing, so the plain move is only worth trying as well when time matters.
            unsigned taken = 0;
            const int sweepSteps = MoveSteps(reach);
            for (int k = 0; k < itemCount_; ++k) {
                if (((reach >> k) & 1u) && Meets(m, k, s.tick, sweepSteps) < 0) taken |= 1u << k;
            }
            if (taken) offer(taken);
            if (to != own && (!taken || clock_.Runs())) offer(0);
        };
        for (int to : Targets(other, s.tick)) {
            if (to != own) tryTarget(to);
        }
        // Back onto its own node, when the sweep is for the items alone.
        if (reach && Vec2::Distance(release_[size_t(own)], release_[size_t(other)]) <= rules_.armLimit + rules_.deltaFocusLimit) {
            tryTarget(own);
        }
    }
}

TimedResult TimedSearch::Run() {
    TimedResult result;
    const size_t total = size_t(count_) * size_t(count_) * masks_ * size_t(clock_.ticks);
    if (itemCount_ > kMostItems || total > kMostStates) {
        result.tooLarge = true;
        return result;
    }
    if (!Holds(problem_.leftStart, problem_.rightStart, 0, 0)) return result;
    visits_.assign(total, Visit{});
    targets_.assign(size_t(count_) * (carried_ ? size_t(clock_.ticks) : 1), {});
    targetsKnown_.assign(targets_.size(), false);
    const unsigned all = static_cast<unsigned>(masks_ - 1);
    const State start{problem_.leftStart, problem_.rightStart, 0u, 0};
    visits_[Key(start)].moves = 0;
    queue_.push({0, static_cast<uint32_t>(Key(start))});
    while (!queue_.empty()) {
        const auto [cost, key] = queue_.top();
        queue_.pop();
        const Visit here = visits_[key];
        if (CostOf(here) != cost) continue;  // reached more cheaply since
        const State s = FromKey(key);
        if (problem_.nodes[size_t(s.left)].finish && problem_.nodes[size_t(s.right)].finish) {
            // The character lets go after the delay, whatever is still missing.
            if (s.mask == all && HangsToTheDrop(s)) return Walk(Key(start), key);
            continue;
        }
        Expand(s);
    }
    return result;
}

TimedResult TimedSearch::Walk(size_t start, size_t goal) {
    TimedResult result;
    result.found = true;
    result.bladeMargin = margin_;
    std::vector<size_t> chain;
    for (size_t at = goal; at != start; at = size_t(visits_[at].previous)) chain.push_back(at);
    std::reverse(chain.begin(), chain.end());
    size_t idle = start;  // where the waits before the next move began
    for (size_t key : chain) {
        const Visit& v = visits_[key];
        if (v.hand < 0) continue;
        const Visit& before = visits_[size_t(v.previous)];
        TimedMove move;
        move.move.hand = v.hand == 0 ? RouteHand::Left : RouteHand::Right;
        move.move.from = v.from;
        move.move.to = v.to;
        move.move.other = v.other;
        move.move.handsApart = v.apart;
        move.move.grade = GradeArms(v.apart, rules_.armLimit, rules_.thresholds);
        move.start = Seconds(static_cast<int>(before.elapsed));
        move.duration = Seconds(v.steps);
        move.wait = Seconds(static_cast<int>(before.elapsed - visits_[idle].elapsed));
        for (int k = 0; k < itemCount_; ++k) {
            if ((v.collected >> k) & 1u) move.collects.push_back(k);
        }
        if (move.wait > 0) {
            // The trap the same move would have met without the wait.
            const State early = FromKey(idle);
            const Step m{move.move.hand, v.from, v.other, v.to};
            PlaceNodes(early.tick);
            int met = move.collects.empty() ? Meets(m, -1, early.tick, v.steps) : -1;
            for (size_t i = 0; i < move.collects.size() && met < 0; ++i) met = Meets(m, move.collects[i], early.tick, v.steps);
            move.move.waitFor = met;
        }
        result.moves.push_back(move);
        idle = key;
    }
    return result;
}

}  // namespace

TimedResult SolveElementRoute(const RouteProblem& problem, const RouteElements& elements, const RouteRules& rules) {
    const bool blades = std::any_of(problem.hazards.begin(), problem.hazards.end(), [](const RouteHazard& h) { return Moves(h); });
    TimedResult result;
    for (float margin : kBladeMargins) {
        result = TimedSearch(problem, elements, rules, blades ? margin : 0.0f).Run();
        if (result.found || result.tooLarge || !blades) break;
    }
    return result;
}
