#include "tools/level_tools/route_elements.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>

#include "character/node.h"
#include "engine/core/object.h"
#include "game/check_win.h"
#include "game/level.h"
#include "level_elements/features/feature_switch.h"
#include "level_elements/features/moving_platform.h"
#include "level_elements/items/item.h"
#include "level_elements/items/item_normal.h"
#include "level_elements/items/item_piece.h"

namespace {

using engine::Vec2;

const MovingPlatform* CarriedBy(const engine::Object& o) {
    for (const engine::Object* p = o.parent(); p; p = p->parent()) {
        if (const auto* m = p->GetComponent<MovingPlatform>()) return m;
    }
    return nullptr;
}

Vec2 PlatformAt(const RouteMotion& m, float seconds) {
    const float length = Vec2::Distance(m.pos0, m.pos1);
    if (length <= 0 || m.speed <= 0) return m.pos0;
    float travelled = seconds * m.speed;
    if (m.noRepeat) travelled = std::min(travelled, length);
    travelled = std::fmod(travelled, 2 * length);
    const float t = travelled <= length ? travelled / length : 2 - travelled / length;
    return Vec2::Lerp(m.pos0, m.pos1, t);
}

/// How a state was best reached: by a wait (hand -1) or by a move, and with how many moves.
struct Visit {
    int64_t previous = -1;
    uint16_t moves = UINT16_MAX;
    int8_t hand = -1;
    int16_t from = -1, to = -1, other = -1;
    uint16_t collected = 0;  ///< the items this move took
    int16_t waitFor = -1;    ///< a moving trap whose gap the move waits for
    float apart = 0;
};

}  // namespace

bool RouteElements::AnyMotion() const {
    return std::any_of(motion.begin(), motion.end(), [](const RouteMotion& m) { return m.moves; });
}

RouteElements ElementsFromLevel(const Level& level, const RouteProblem& problem) {
    RouteElements elements;
    for (const auto& h : level.items) {
        const Item* item = h.Get();
        if (!item) continue;
        auto add = [&](const engine::Component& c) {
            const Vec2 p = c.transform().position().xy();
            elements.items.push_back({c.object().name(), {p.x, p.y + 0.25f}, 0.45f});
        };
        if (dynamic_cast<const ItemNormal*>(item)) add(*item);
        for (const auto& piece : item->allPieces) {
            if (const ItemPiece* p = piece.Get()) add(*p);
        }
    }
    // A switch whose bar lies over the win box at the start must be flipped on the way.
    std::vector<FeatureSwitch*> switches;
    level.object().GetComponentsInChildren<FeatureSwitch>(switches);
    std::vector<CheckWin*> boxes;
    level.object().GetComponentsInChildren<CheckWin>(boxes);
    for (const FeatureSwitch* sw : switches) {
        const engine::Object* bar = sw->thanhChan.Get();
        if (!bar) continue;
        const Vec2 b = bar->transform().position().xy();
        for (const CheckWin* box : boxes) {
            const Vec2 c = box->transform().position().xy();
            if (std::fabs(b.x - c.x) < 1.4f && b.y > c.y) {
                elements.items.push_back({sw->object().name() + " (its bar closes the win box)", sw->transform().position().xy(), 0.45f});
                break;
            }
        }
    }
    elements.motion.resize(problem.nodes.size());
    for (const auto& h : level.listNodes) {
        const Node* node = h.Get();
        if (!node) continue;
        const MovingPlatform* m = CarriedBy(node->object());
        if (!m || !m->pos0 || !m->pos1) continue;
        for (size_t i = 0; i < problem.nodes.size(); ++i) {
            if (problem.nodes[i].name != node->object().name() ||
                Vec2::Distance(problem.nodes[i].position, node->transform().position().xy()) > 1e-4f) {
                continue;
            }
            RouteMotion& motion = elements.motion[i];
            motion.moves = true;
            motion.pos0 = m->pos0->transform().position().xy();
            motion.pos1 = m->pos1->transform().position().xy();
            motion.offset = node->transform().position().xy() - m->transform().position().xy();
            motion.speed = m->speed;
            motion.noRepeat = m->noRepeat;
        }
    }
    return elements;
}

Vec2 NodeAt(const RouteProblem& problem, const RouteElements& elements, int i, float seconds) {
    const RouteMotion* m = static_cast<size_t>(i) < elements.motion.size() ? &elements.motion[i] : nullptr;
    if (!m || !m->moves) return problem.nodes[i].position;
    return PlatformAt(*m, seconds) + m->offset;
}

TimedResult SolveElementRoute(const RouteProblem& problem, const RouteElements& elements, const RouteRules& rules) {
    TimedResult result;
    const int count = static_cast<int>(problem.nodes.size());
    const int itemCount = static_cast<int>(elements.items.size());
    const bool timed = elements.AnyMotion();
    const int ticks = timed ? static_cast<int>(kLongestRoute / kTimeStep) + 1 : 1;
    const int moveTicks = static_cast<int>(std::lround(kMoveTime / kTimeStep));
    if (itemCount > 16) {
        result.tooLarge = true;
        return result;
    }
    const size_t masks = size_t(1) << itemCount;
    const size_t total = size_t(count) * size_t(count) * masks * size_t(ticks);
    if (total > 4'000'000) {
        result.tooLarge = true;
        return result;
    }
    const unsigned all = static_cast<unsigned>(masks - 1);
    struct State {
        int left, right;
        unsigned mask;
        int tick;
    };
    const auto key = [&](const State& s) {
        return ((size_t(s.tick) * masks + s.mask) * size_t(count) + size_t(s.left)) * size_t(count) + size_t(s.right);
    };
    const float letGo = LetGoDistance(rules);
    const auto seconds = [](int tick) { return static_cast<float>(tick) * kTimeStep; };
    // The held pair stays together from `from` to `to` seconds (checked every step).
    const auto holds = [&](int left, int right, float from, float to) {
        for (float t = from; t <= to + 1e-4f; t += kTimeStep / 2) {
            if (Vec2::Distance(NodeAt(problem, elements, left, t), NodeAt(problem, elements, right, t)) > letGo) return false;
        }
        return true;
    };

    std::vector<Visit> visits(total);
    // Zero-one breadth first: a wait costs no move, so the route found has the fewest moves.
    std::deque<State> queue{{problem.leftStart, problem.rightStart, 0u, 0}};
    if (!holds(problem.leftStart, problem.rightStart, 0, 0)) return result;
    visits[key(queue.front())].moves = 0;
    RouteProblem snapshot = problem;
    int64_t goal = -1;
    uint16_t best = UINT16_MAX;
    while (!queue.empty()) {
        const State s = queue.front();
        queue.pop_front();
        const Visit here = visits[key(s)];
        if (here.moves >= best) continue;
        if (problem.nodes[s.left].finish && problem.nodes[s.right].finish && s.mask == all) {
            best = here.moves;
            goal = static_cast<int64_t>(key(s));
            continue;
        }
        const float now = seconds(s.tick);
        auto relax = [&](const State& next, Visit v, bool isMove) {
            v.previous = static_cast<int64_t>(key(s));
            v.moves = static_cast<uint16_t>(here.moves + (isMove ? 1 : 0));
            Visit& known = visits[key(next)];
            if (known.moves <= v.moves) return;
            known = v;
            if (isMove) {
                queue.push_back(next);
            } else {
                queue.push_front(next);
            }
        };
        // Waiting one step, for a platform to come round.
        if (timed && s.tick + 1 < ticks && holds(s.left, s.right, now, seconds(s.tick + 1))) {
            relax({s.left, s.right, s.mask, s.tick + 1}, Visit{}, false);
        }
        if (timed && s.tick + moveTicks >= ticks) continue;
        const float release = now + kReleaseAfter;
        for (size_t i = 0; i < snapshot.nodes.size(); ++i) snapshot.nodes[i].position = NodeAt(problem, elements, int(i), release);
        for (RouteHand hand : {RouteHand::Left, RouteHand::Right}) {
            const int own = hand == RouteHand::Left ? s.left : s.right;
            const int other = hand == RouteHand::Left ? s.right : s.left;
            // The dragged hand sweeps anywhere within the arm limit of the other hand meanwhile, so
            // it takes every item in that reach.
            unsigned mask = s.mask;
            const Vec2 anchor = NodeAt(problem, elements, other, now);
            for (int k = 0; k < itemCount; ++k) {
                if (!((mask >> k) & 1u) &&
                    Vec2::Distance(elements.items[k].position, anchor) <= rules.armLimit + elements.items[k].reach) {
                    mask |= 1u << k;
                }
            }
            std::vector<int> targets = DropTargets(snapshot, rules, other, own);
            // Back onto its own node, when the sweep was for the items alone.
            if (mask != s.mask && Vec2::Distance(snapshot.nodes[own].position, snapshot.nodes[other].position) <=
                                      rules.armLimit + rules.deltaFocusLimit) {
                targets.push_back(own);
            }
            for (int to : targets) {
                const int left = hand == RouteHand::Left ? to : s.left;
                const int right = hand == RouteHand::Left ? s.right : to;
                const State next{left, right, mask, timed ? s.tick + moveTicks : 0};
                const float apart = Vec2::Distance(snapshot.nodes[to].position, snapshot.nodes[other].position);
                if (IsArmOverLimit(apart, rules.armLimit, rules.thresholds)) continue;
                if (timed && !holds(left, right, release, seconds(next.tick))) continue;
                // The move's hand path and the body hanging before and after it must miss the traps
                // (a moving one may leave it a gap to wait for).
                const auto at = [&](int i) { return snapshot.nodes[size_t(i)].position; };
                const MoveShape shape{at(own), at(to), {at(s.left), at(s.right)}, {at(left), at(right)}};
                int waitFor = -1;
                bool blocked = false;
                for (size_t h = 0; h < problem.hazards.size() && !blocked; ++h) {
                    const Clearance c = ClearanceOf(problem.hazards[h], shape);
                    blocked = c == Clearance::Blocked;
                    if (c == Clearance::Timed) waitFor = static_cast<int>(h);
                }
                if (blocked) continue;
                Visit v;
                v.waitFor = static_cast<int16_t>(waitFor);
                v.hand = static_cast<int8_t>(hand == RouteHand::Left ? 0 : 1);
                v.from = static_cast<int16_t>(own);
                v.to = static_cast<int16_t>(to);
                v.other = static_cast<int16_t>(other);
                v.collected = static_cast<uint16_t>(mask & ~s.mask);
                v.apart = apart;
                relax(next, v, true);
            }
        }
    }
    if (goal < 0) return result;
    result.found = true;
    for (int64_t at = goal; visits[size_t(at)].previous >= 0; at = visits[size_t(at)].previous) {
        const Visit& v = visits[size_t(at)];
        if (v.hand < 0) continue;
        TimedMove move;
        move.move.hand = v.hand == 0 ? RouteHand::Left : RouteHand::Right;
        move.move.from = v.from;
        move.move.to = v.to;
        move.move.other = v.other;
        move.move.handsApart = v.apart;
        move.move.waitFor = v.waitFor;
        move.move.grade = GradeArms(v.apart, rules.armLimit, rules.thresholds);
        const size_t previous = size_t(v.previous);
        move.start = seconds(static_cast<int>(previous / (masks * size_t(count) * size_t(count))));
        for (int k = 0; k < itemCount; ++k) {
            if ((v.collected >> k) & 1u) move.collects.push_back(k);
        }
        result.moves.push_back(move);
    }
    std::reverse(result.moves.begin(), result.moves.end());
    return result;
}
