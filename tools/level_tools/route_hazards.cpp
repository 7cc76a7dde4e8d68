#include "tools/level_tools/route_hazards.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "game/level.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "level_elements/traps/trap_physics.h"
#include "level_elements/traps/trap_saw_blade.h"
#include "level_elements/traps/trap_saw_blade2.h"

namespace {

using engine::Vec2;

constexpr float kSampleRate = 60;
/// A move takes about this long, so a blade's gap must stay open so long.
constexpr float kMoveSeconds = 1.0f;
// The hanging character, from the middle of its held nodes: arms to the shoulders, the body below.
constexpr float kHandRadius = 0.16f;
constexpr float kShoulderDrop = 0.9f;
constexpr float kFeetDrop = 2.7f;
constexpr float kBodyRadius = 0.25f;
constexpr float kArmRadius = 0.1f;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Vec2 ClosestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = Dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

/// Distance between the segments ab and cd.
float SegmentDistance(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const Vec2 ab = b - a, cd = d - c;
    const float cross = ab.x * cd.y - ab.y * cd.x;
    if (std::fabs(cross) > 1e-9f) {
        const Vec2 ac = c - a;
        const float t = (ac.x * cd.y - ac.y * cd.x) / cross, u = (ac.x * ab.y - ac.y * ab.x) / cross;
        if (t >= 0 && t <= 1 && u >= 0 && u <= 1) return 0;
    }
    return std::min({Vec2::Distance(a, ClosestOnSegment(a, c, d)), Vec2::Distance(b, ClosestOnSegment(b, c, d)),
                     Vec2::Distance(c, ClosestOnSegment(c, a, b)), Vec2::Distance(d, ClosestOnSegment(d, a, b))});
}

struct Capsule {
    Vec2 a, b;
    float radius;
};

/// The hand's path, and the arms and body hanging from both pairs of held nodes.
int MoveCapsules(const MoveShape& m, Capsule* out) {
    int n = 0;
    out[n++] = {m.handFrom, m.handTo, kHandRadius};
    for (const Vec2* held : {m.heldBefore, m.heldAfter}) {
        const Vec2 mid = (held[0] + held[1]) * 0.5f;
        const Vec2 shoulder = mid - Vec2{0, kShoulderDrop};
        out[n++] = {shoulder, mid - Vec2{0, kFeetDrop}, kBodyRadius};
        out[n++] = {held[0], shoulder, kArmRadius};
        out[n++] = {held[1], shoulder, kArmRadius};
    }
    return n;
}

bool Touches(const RouteHazard& h, Vec2 centre, const Capsule* parts, int count) {
    for (int i = 0; i < count; ++i) {
        const Capsule& c = parts[i];
        if (SegmentDistance(centre - h.halfAxis, centre + h.halfAxis, c.a, c.b) < h.radius + c.radius) return true;
    }
    return false;
}

/// The trigger's reach as a capsule around the trap's position; `offset` from that position to the
/// capsule's centre.
bool ShapeOf(const Trap& trap, RouteHazard& out, Vec2& offset) {
    const engine::Transform& t = trap.transform();
    const engine::Vec3 scale = t.lossyScale();
    const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    if (const auto* circle = trap.object().GetComponent<engine::CircleCollider2D>(); circle && circle->isTrigger()) {
        out.radius = circle->radius() * std::max(sx, sy);
        offset = t.TransformPoint(circle->offset()) - t.position().xy();
        return true;
    }
    const auto* box = trap.object().GetComponent<engine::BoxCollider2D>();
    if (!box || !box->isTrigger()) return false;
    offset = t.TransformPoint(box->offset()) - t.position().xy();
    const Vec2 half{box->size().x * sx / 2, box->size().y * sy / 2};
    const float angle = t.rotation() * 3.14159265f / 180;
    const Vec2 along{std::cos(angle), std::sin(angle)}, across{-along.y, along.x};
    if (half.x >= half.y) {
        out.radius = half.y;
        out.halfAxis = along * (half.x - half.y);
    } else {
        out.radius = half.x;
        out.halfAxis = across * (half.y - half.x);
    }
    return true;
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

/// Where a blade is over one cycle, from the level's first frame on.
std::vector<Vec2> BladePath(const Trap& trap, Vec2 at) {
    std::vector<Vec2> samples;
    if (const auto* saw = dynamic_cast<const TrapSawBlade*>(&trap); saw && saw->pos0 && saw->pos1 && saw->timeMove > 0) {
        const Vec2 a = saw->pos0->transform().position().xy(), b = saw->pos1->transform().position().xy();
        const int n = std::max(1, static_cast<int>(2 * saw->timeMove * kSampleRate));
        for (int i = 0; i < n; ++i) {
            const float leg = 2.0f * static_cast<float>(i) / static_cast<float>(n);
            samples.push_back(Lerp(a, b, leg <= 1 ? leg : 2 - leg));
        }
    } else if (const auto* saw2 = dynamic_cast<const TrapSawBlade2*>(&trap);
               saw2 && saw2->pos0 && saw2->pos1 && saw2->speed0 > 0 && saw2->speed1 > 0) {
        const Vec2 a = saw2->pos0->transform().position().xy(), b = saw2->pos1->transform().position().xy();
        const float d = Vec2::Distance(a, b), t0 = d / saw2->speed0, t1 = d / saw2->speed1;
        const float w0 = std::max(0.0f, saw2->delay0), w1 = std::max(0.0f, saw2->delay1);
        const float cycle = w0 + t0 + w1 + t1;
        const int n = std::max(1, static_cast<int>(cycle * kSampleRate));
        for (int i = 0; i < n; ++i) {
            float s = cycle * static_cast<float>(i) / static_cast<float>(n);
            Vec2 p;
            if (s < w0) {
                p = a;
            } else if ((s -= w0) < t0) {
                p = Lerp(a, b, s / t0);
            } else if ((s -= t0) < w1) {
                p = b;
            } else {
                p = Lerp(b, a, std::min(1.0f, (s - w1) / t1));
            }
            samples.push_back(p);
        }
    }
    if (samples.empty()) samples.push_back(at);
    return samples;
}

/// The top of the highest solid box of the level under `at` (x within its width), or `floor` when
/// there is none; boxes are taken as upright.
float SupportBelow(const engine::Object& root, const Trap& rock, Vec2 at, float floor) {
    std::vector<engine::BoxCollider2D*> boxes;
    root.GetComponentsInChildren<engine::BoxCollider2D>(boxes);
    float best = floor;
    for (const engine::BoxCollider2D* box : boxes) {
        if (box->isTrigger() || &box->object() == &rock.object()) continue;
        const engine::Transform& t = box->transform();
        const Vec2 c = t.TransformPoint(box->offset());
        const engine::Vec3 scale = t.lossyScale();
        const Vec2 half{box->size().x * std::fabs(scale.x) / 2, box->size().y * std::fabs(scale.y) / 2};
        if (std::fabs(at.x - c.x) > half.x || c.y + half.y > at.y) continue;
        best = std::max(best, c.y + half.y);
    }
    return best;
}

/// A rock's drop from where it starts, 1/60 s a sample, onto what holds it.
std::vector<Vec2> FallPath(const engine::Object& root, const TrapPhysics& rock, Vec2 at) {
    const engine::Collider2D* solid = rock.colliderPhysics.Get();
    const auto* body = rock.object().GetComponent<engine::Rigidbody2D>();
    const auto* circle = dynamic_cast<const engine::CircleCollider2D*>(solid);
    if (!body || body->bodyType() != engine::RigidbodyType2D::Dynamic) return {at};
    const float g = -engine::Physics2D::gravity().y * body->gravityScale();
    const float rest = SupportBelow(root, rock, at, -1e4f) + (circle ? circle->radius() : 0.0f);
    if (!(g > 0) || rest >= at.y) return {at};
    std::vector<Vec2> samples;
    for (float t = 0;; t += 1 / kSampleRate) {
        const float y = at.y - 0.5f * g * t * t;
        samples.push_back({at.x, std::max(y, rest)});
        if (y <= rest || samples.size() > 100000) break;
    }
    return samples;
}

}  // namespace

Clearance ClearanceOf(const RouteHazard& hazard, const MoveShape& move) {
    Capsule parts[7];
    const int count = MoveCapsules(move, parts);
    const size_t n = hazard.samples.size();
    if (hazard.once) {
        if (Touches(hazard, hazard.samples.back(), parts, count)) return Clearance::Blocked;
        for (const Vec2& p : hazard.samples) {
            if (Touches(hazard, p, parts, count)) return Clearance::Timed;
        }
        return Clearance::Clear;
    }
    // The longest run of clear samples, round the cycle's end.
    size_t run = 0, best = 0, touched = 0;
    for (size_t i = 0; i < 2 * n; ++i) {
        if (Touches(hazard, hazard.samples[i % n], parts, count)) {
            if (i < n) ++touched;
            run = 0;
        } else {
            best = std::max(best, ++run);
        }
    }
    if (touched == 0) return Clearance::Clear;
    if (n > 1 && static_cast<float>(std::min(best, n)) >= kMoveSeconds * kSampleRate) return Clearance::Timed;
    return Clearance::Blocked;
}

std::vector<RouteHazard> HazardsFromLevel(const Level& level) {
    std::vector<RouteHazard> hazards;
    for (const auto& h : level.traps) {
        const Trap* trap = h.Get();
        if (!trap || trap->hasBroken || !trap->object().activeInHierarchy()) continue;
        RouteHazard hazard;
        hazard.name = trap->object().name();
        Vec2 offset;
        if (!ShapeOf(*trap, hazard, offset)) continue;
        hazard.samples = BladePath(*trap, trap->transform().position().xy());
        if (const auto* rock = dynamic_cast<const TrapPhysics*>(trap)) {
            hazard.samples = FallPath(level.object(), *rock, trap->transform().position().xy());
            hazard.once = true;
        }
        for (Vec2& p : hazard.samples) p = p + offset;
        hazards.push_back(std::move(hazard));
    }
    return hazards;
}
