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

constexpr float kSampleRate = kHazardSampleRate;
// The hanging character. Two stiff springs of `kSpringLength` tie the shoulders to the hands, so the
// shoulders hang where they are that far from both hands, or on the line between hands held farther
// apart; the head sits above the shoulders, the torso and legs hang below them.
constexpr float kHandRadius = 0.16f;
constexpr float kSpringLength = 1.15f;
constexpr float kHeadRise = 0.37f;
constexpr float kHeadRadius = 0.34f;
constexpr float kLegsDrop = 1.64f;
constexpr float kBodyRadius = 0.21f;
constexpr float kArmRadius = 0.05f;
/// The hanging body is placed at points this far apart along the dragged hand's path, world units.
constexpr float kBodyStep = 0.4f;
/// Capsules of one shape at most: the hand's path, the whole body for both held pairs, and the body
/// and arms at up to `kMaxBodySteps` points of the path between them.
constexpr int kMaxBodySteps = 24;
constexpr int kMaxCapsules = 2 + 2 * 6 + 4 * kMaxBodySteps;

Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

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
    Vec2 lo, hi;  ///< the capsule's box
};

Capsule MakeCapsule(Vec2 a, Vec2 b, float radius) {
    return {a, b, radius, Vec2{std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius},
            Vec2{std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius}};
}

Vec2 ShoulderUnder(Vec2 a, Vec2 b) {
    const Vec2 mid = (a + b) * 0.5f;
    const float half = Vec2::Distance(a, b) / 2;
    if (half >= kSpringLength) return mid;
    Vec2 down = half > 0 ? Vec2{b.y - a.y, a.x - b.x} * (0.5f / half) : Vec2{0, -1};
    if (down.y > 0) down = down * -1.0f;
    return mid + down * std::sqrt(kSpringLength * kSpringLength - half * half);
}

/// Head, torso and legs, and the arm from each of `a` and `b`, hanging from the two hands there.
int BodyCapsules(Vec2 a, Vec2 b, Capsule* out) {
    const Vec2 shoulder = ShoulderUnder(a, b);
    const Vec2 head = shoulder + Vec2{0, kHeadRise};
    out[0] = MakeCapsule(head, head, kHeadRadius);
    out[1] = MakeCapsule(shoulder, shoulder - Vec2{0, kLegsDrop}, kBodyRadius);
    out[2] = MakeCapsule(a, shoulder, kArmRadius);
    out[3] = MakeCapsule(b, shoulder, kArmRadius);
    return 4;
}

/// The hand's path, the character hanging from both pairs of held nodes, and in between the body
/// following the dragged hand along its path while the other hand holds on.
int MoveCapsules(const MoveShape& m, Capsule* out) {
    int n = 0;
    const auto same = [](Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; };
    const bool still = same(m.heldBefore[0], m.heldAfter[0]) && same(m.heldBefore[1], m.heldAfter[1]);
    Vec2 path[3] = {m.handFrom, m.handTo, m.handTo};
    int legs = 1;
    if (m.detour) {
        path[1] = m.via;
        legs = 2;
    }
    for (int i = 0; i < legs; ++i) out[n++] = MakeCapsule(path[i], path[i + 1], kHandRadius);
    for (const Vec2* held : {m.heldBefore, m.heldAfter}) {
        n += BodyCapsules(held[0], held[1], out + n);
        for (int hand = 0; hand < 2; ++hand) out[n++] = MakeCapsule(held[hand], held[hand], kHandRadius);
        if (still) return n;
    }
    // The node the other hand holds through the move: the one both pairs share.
    const Vec2 other = same(m.heldBefore[0], m.heldAfter[0]) ? m.heldBefore[0] : m.heldBefore[1];
    float length = 0;
    for (int i = 0; i < legs; ++i) length += Vec2::Distance(path[i], path[i + 1]);
    const int steps = std::clamp(static_cast<int>(length / kBodyStep), 1, kMaxBodySteps);
    for (int k = 1; k < steps; ++k) {
        float along = length * static_cast<float>(k) / static_cast<float>(steps);
        int i = 0;
        for (; i + 1 < legs && along > Vec2::Distance(path[i], path[i + 1]); ++i) along -= Vec2::Distance(path[i], path[i + 1]);
        const float leg = Vec2::Distance(path[i], path[i + 1]);
        n += BodyCapsules(other, Lerp(path[i], path[i + 1], leg > 0 ? along / leg : 0), out + n);
    }
    return n;
}

bool Touches(const RouteHazard& h, float radius, Vec2 centre, const Capsule* parts, int count) {
    const float reach = radius + std::fabs(h.halfAxis.x) + std::fabs(h.halfAxis.y);
    for (int i = 0; i < count; ++i) {
        const Capsule& c = parts[i];
        if (centre.x + reach < c.lo.x || centre.x - reach > c.hi.x || centre.y + reach < c.lo.y ||
            centre.y - reach > c.hi.y) {
            continue;
        }
        if (SegmentDistance(centre - h.halfAxis, centre + h.halfAxis, c.a, c.b) < radius + c.radius) return true;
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

/// Where a blade is over one cycle, 1/60 s a sample from the level's first frame on; `cycle` gets
/// the cycle's length in seconds, 0 for a blade that does not move.
std::vector<Vec2> BladePath(const Trap& trap, Vec2 at, float& cycle) {
    std::vector<Vec2> samples;
    cycle = 0;
    const auto sample = [&](auto where) {
        const int n = std::max(1, static_cast<int>(std::ceil(cycle * kSampleRate - 1e-3f)));
        for (int i = 0; i < n; ++i) samples.push_back(where(static_cast<float>(i) / kSampleRate));
    };
    if (const auto* saw = dynamic_cast<const TrapSawBlade*>(&trap); saw && saw->pos0 && saw->pos1 && saw->timeMove > 0) {
        const Vec2 a = saw->pos0->transform().position().xy(), b = saw->pos1->transform().position().xy();
        cycle = 2 * saw->timeMove;
        sample([&](float s) {
            const float leg = s / saw->timeMove;
            return leg <= 1 ? Lerp(a, b, leg) : Lerp(b, a, leg - 1);
        });
    } else if (const auto* saw2 = dynamic_cast<const TrapSawBlade2*>(&trap);
               saw2 && saw2->pos0 && saw2->pos1 && saw2->speed0 > 0 && saw2->speed1 > 0) {
        const Vec2 a = saw2->pos0->transform().position().xy(), b = saw2->pos1->transform().position().xy();
        const float d = Vec2::Distance(a, b), t0 = d / saw2->speed0, t1 = d / saw2->speed1;
        const float w0 = std::max(0.0f, saw2->delay0), w1 = std::max(0.0f, saw2->delay1);
        cycle = w0 + t0 + w1 + t1;
        sample([&](float s) {
            if (s < w0) return a;
            if ((s -= w0) < t0) return Lerp(a, b, s / t0);
            if ((s -= t0) < w1) return b;
            return Lerp(b, a, std::min(1.0f, (s - w1) / t1));
        });
    }
    if (samples.size() < 2) {
        samples = {at};
        cycle = 0;
    }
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

bool Moves(const RouteHazard& hazard) { return hazard.samples.size() > 1; }

Vec2 HazardAt(const RouteHazard& hazard, long i) {
    const long n = static_cast<long>(hazard.samples.size());
    if (n <= 1 || i <= 0) return hazard.samples.empty() ? Vec2{} : hazard.samples.front();
    if (hazard.once) return hazard.samples[static_cast<size_t>(std::min(i, n - 1))];
    const double cycle = hazard.cycle > 0 ? hazard.cycle : static_cast<double>(n) / kSampleRate;
    if (std::fabs(cycle * kSampleRate - static_cast<double>(n)) < 1e-3) return hazard.samples[static_cast<size_t>(i % n)];
    // A cycle that is no whole number of samples: the sample nearest below the time within it.
    const long at = static_cast<long>(std::fmod(static_cast<double>(i) / kSampleRate, cycle) * kSampleRate);
    return hazard.samples[static_cast<size_t>(std::clamp(at, 0L, n - 1))];
}

MoveShape HangingShape(Vec2 a, Vec2 b) { return {a, a, {a, b}, {a, b}}; }

TrapField::TrapField(const std::vector<RouteHazard>& hazards, float movingMargin) : hazards_(hazards) {
    for (const RouteHazard& h : hazards) {
        Box box{h.samples.empty() ? Vec2{} : h.samples.front(), h.samples.empty() ? Vec2{} : h.samples.front()};
        for (Vec2 p : h.samples) {
            box.lo = {std::min(box.lo.x, p.x), std::min(box.lo.y, p.y)};
            box.hi = {std::max(box.hi.x, p.x), std::max(box.hi.y, p.y)};
        }
        radius_.push_back(h.radius + (Moves(h) ? movingMargin : 0.0f));
        const float reach = radius_.back() + std::fabs(h.halfAxis.x) + std::fabs(h.halfAxis.y);
        reach_.push_back({box.lo - Vec2{reach, reach}, box.hi + Vec2{reach, reach}});
    }
}

bool TrapField::Reaches(size_t trap, const void* capsules, int count) const {
    const Box& box = reach_[trap];
    const auto* parts = static_cast<const Capsule*>(capsules);
    return std::any_of(parts, parts + count, [&](const Capsule& c) {
        return c.lo.x <= box.hi.x && c.hi.x >= box.lo.x && c.lo.y <= box.hi.y && c.hi.y >= box.lo.y;
    });
}

bool TrapField::Near(const MoveShape& shape) const {
    Capsule parts[kMaxCapsules];
    const int count = MoveCapsules(shape, parts);
    for (size_t h = 0; h < hazards_.size(); ++h) {
        if (Reaches(h, parts, count)) return true;
    }
    return false;
}

int TrapField::FirstMet(const MoveShape& shape, long first, long last) const {
    // Everything of the character lies within this box: the shoulders hang at most a spring's length
    // below the hands, the head rises above them and the legs hang below.
    Vec2 lo = shape.handFrom, hi = shape.handFrom;
    for (Vec2 p : {shape.handTo, shape.heldBefore[0], shape.heldBefore[1], shape.heldAfter[0], shape.heldAfter[1],
                   shape.detour ? shape.via : shape.handFrom}) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    lo = lo - Vec2{kSpringLength + kHeadRadius, kSpringLength + kLegsDrop + kBodyRadius};
    hi = hi + Vec2{kSpringLength + kHeadRadius, kHeadRise + kHeadRadius};
    Capsule parts[kMaxCapsules];
    int count = -1;  // built when a trap first comes near
    for (size_t h = 0; h < hazards_.size(); ++h) {
        const Box& box = reach_[h];
        if (box.hi.x < lo.x || box.lo.x > hi.x || box.hi.y < lo.y || box.lo.y > hi.y) continue;
        const RouteHazard& hazard = hazards_[h];
        const float reach = radius_[h] + std::fabs(hazard.halfAxis.x) + std::fabs(hazard.halfAxis.y);
        // A still trap, or a rock at rest, is where it is at every sample.
        const long settled = hazard.once ? static_cast<long>(hazard.samples.size()) - 1 : (Moves(hazard) ? last : 0);
        for (long i = first; i <= std::min(last, std::max(first, settled)); ++i) {
            const Vec2 at = HazardAt(hazard, i);
            if (at.x + reach < lo.x || at.x - reach > hi.x || at.y + reach < lo.y || at.y - reach > hi.y) continue;
            if (count < 0) count = MoveCapsules(shape, parts);
            if (Touches(hazard, radius_[h], at, parts, count)) return static_cast<int>(h);
        }
    }
    return -1;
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
        hazard.samples = BladePath(*trap, trap->transform().position().xy(), hazard.cycle);
        if (const auto* rock = dynamic_cast<const TrapPhysics*>(trap)) {
            hazard.samples = FallPath(level.object(), *rock, trap->transform().position().xy());
            hazard.once = true;
        }
        for (Vec2& p : hazard.samples) p = p + offset;
        hazards.push_back(std::move(hazard));
    }
    return hazards;
}
