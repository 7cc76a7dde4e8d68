/*
 * Turns a loaded level into the data of the timed search and answers where a node is at a given
 * time. ElementsFromLevel collects the items and matches carried nodes to the problem's nodes,
 * filling a motion list that shares their indices. NodeAt relies on that shared index to pick a
 * node's motion, and computes its place directly from the time, without stepping the level.
 */
#include "tools/level_tools/route_elements.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>

#include "character/node.h"
#include "engine/core/object.h"
#include "game/check_win.h"
#include "game/drag_limit.h"
#include "game/level.h"
#include "level_elements/features/feature_switch.h"
#include "level_elements/features/moving_platform.h"
#include "level_elements/items/item.h"
#include "level_elements/items/item_normal.h"
#include "level_elements/items/item_piece.h"

namespace {

using engine::Vec2;

// The search starts at the parent, so a platform on the object itself does not count, and the
// nearest one above wins.
const MovingPlatform* CarriedBy(const engine::Object& o) {
    for (const engine::Object* p = o.parent(); p; p = p->parent()) {
        if (const auto* m = p->GetComponent<MovingPlatform>()) return m;
    }
    return nullptr;
}

Vec2 PlatformAt(const RouteMotion& m, float seconds) {
    const float length = Vec2::Distance(m.pos0, m.pos1);
    // Without a distance or a speed there is nothing to divide by, so the platform stays at its
    // start.
    if (length <= 0 || m.speed <= 0) return m.pos0;
    float travelled = seconds * m.speed;
    // Capping at one length makes `t` stay at 1, so a platform that does not repeat rests at
    // `pos1`.
    if (m.noRepeat) travelled = std::min(travelled, length);
    travelled = std::fmod(travelled, 2 * length);
    // The second half of the cycle runs backwards: with length 3 and speed 2, 2 s give 4 travelled
    // and t = 2 - 4/3, about 0.67, on the way back.
    const float t = travelled <= length ? travelled / length : 2 - travelled / length;
    return Vec2::Lerp(m.pos0, m.pos1, t);
}

}  // namespace

bool RouteElements::AnyMotion() const {
    return std::any_of(motion.begin(), motion.end(), [](const RouteMotion& m) { return m.moves; });
}

Vec2 SweepPoint(const RouteItem& item, Vec2 anchor, float armLimit) { return ClampToArmLimit(item.position, anchor, armLimit); }

bool NeedsTimedSearch(const RouteProblem& problem, const RouteElements& elements) {
    return !elements.items.empty() || elements.AnyMotion() ||
           std::any_of(problem.hazards.begin(), problem.hazards.end(), [](const RouteHazard& h) { return Moves(h); });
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
                // One blocked box is enough; going on could list the same switch twice.
                break;
            }
        }
    }
    // Sized to the nodes first, so entries without a match below stay fixed.
    elements.motion.resize(problem.nodes.size());
    for (const auto& h : level.listNodes) {
        const Node* node = h.Get();
        if (!node) continue;
        const MovingPlatform* m = CarriedBy(node->object());
        if (!m || !m->pos0 || !m->pos1) continue;
        for (size_t i = 0; i < problem.nodes.size(); ++i) {
            // The name alone may be shared by several nodes, so the position must agree too. The
            // level must therefore still stand as it did when the problem's positions were taken.
            if (problem.nodes[i].name != node->object().name() ||
                Vec2::Distance(problem.nodes[i].position, node->transform().position().xy()) > 1e-4f) {
                continue;
            }
            RouteMotion& motion = elements.motion[i];
            motion.moves = true;
            motion.pos0 = m->pos0->transform().position().xy();
            motion.pos1 = m->pos1->transform().position().xy();
            // Measured from where the platform stands now, which need not be `pos0`; NodeAt adds
            // it back to the platform's computed place.
            motion.offset = node->transform().position().xy() - m->transform().position().xy();
            motion.speed = m->speed;
            motion.noRepeat = m->noRepeat;
        }
    }
    return elements;
}

Vec2 NodeAt(const RouteProblem& problem, const RouteElements& elements, int i, float seconds) {
    // A motion list shorter than the nodes, even an empty one, leaves the node fixed; `i` itself
    // must be a valid node index.
    const RouteMotion* m = static_cast<size_t>(i) < elements.motion.size() ? &elements.motion[i] : nullptr;
    if (!m || !m->moves) return problem.nodes[i].position;
    return PlatformAt(*m, seconds) + m->offset;
}
