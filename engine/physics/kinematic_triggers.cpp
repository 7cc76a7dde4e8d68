#include "engine/physics/kinematic_triggers.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/contact_filter.h"
#include "engine/physics/contact_pairs.h"

namespace engine {

using physics_detail::ColliderOf;
using physics_detail::ColliderPairKey;

namespace {
bool IsDynamic(const b2Body* b) { return b->GetType() == b2_dynamicBody; }
}  // namespace

struct KinematicTriggers::Query final : b2QueryCallback {
    const KinematicTriggers& self;
    ContactPairs& pairs;
    Collider2D& c;
    b2AABB box;  ///< around c's shapes as they are now
    uint32_t pass;

    Query(const KinematicTriggers& s, ContactPairs& p, Collider2D& col, const b2AABB& b, uint32_t n)
        : self(s), pairs(p), c(col), box(b), pass(n) {}

    bool ReportFixture(b2Fixture* f) override {
        // The tree holds enlarged boxes; the fixture's own box rejects most neighbours cheaply.
        if (!b2TestOverlap(box, f->GetAABB(0))) return true;
        Collider2D* o = ColliderOf(f);
        if (o == &c || !self.Candidate(c, *o, pairs)) return true;
        const b2Transform& xo = f->GetBody()->GetTransform();
        const b2Transform& xc = c.builtBody()->GetTransform();
        for (b2Fixture* fc : c.fixtures()) {
            if (!b2TestOverlap(fc->GetShape(), 0, f->GetShape(), 0, xc, xo)) continue;
            ContactPair& p = pairs.FindOrAdd(ColliderPairKey::Of(c.handleId(), o->handleId()), true);
            p.manual = true;
            p.manualPass = pass;
            break;
        }
        return true;
    }
};

void KinematicTriggers::MarkDirty(Collider2D& c) {
    if (c.state_.triggerDirty) return;
    c.state_.triggerDirty = true;
    dirty_.push_back(Handle<Collider2D>(&c));
}

void KinematicTriggers::TriggerBuilt(Collider2D& c, bool built) {
    if (built) {
        triggers_.emplace_back(&c);
    } else {
        std::erase_if(triggers_, [&c](const Handle<Collider2D>& t) { return t.id() == c.handleId(); });
    }
}

void KinematicTriggers::MarkBodyDirty(b2Body& body) {
    for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) MarkDirty(*ColliderOf(f));
}

bool KinematicTriggers::Candidate(const Collider2D& a, const Collider2D& b, const ContactPairs& pairs) const {
    if (!a.isTrigger() && !b.isTrigger()) return false;
    const b2Body* ba = a.builtBody();
    const b2Body* bb = b.builtBody();
    if (ba == bb || !ba->IsEnabled() || !bb->IsEnabled()) return false;
    if (IsDynamic(ba) || IsDynamic(bb)) {
        // Box2D reports pairs with a dynamic body itself; a pair found here keeps being tested after a
        // side turned dynamic, until Box2D reports it. Without such a pair, the arms and the body they
        // overlap every frame cost no lookup.
        if (!anyManualWithDynamic_) return false;
        const ContactPair* p = pairs.Find(ColliderPairKey::Of(a.handleId(), b.handleId()), true);
        if (!p || !p->manual || p->box2dTouches != 0) return false;
    }
    return filter_->ShouldCollide(a, b);
}

void KinematicTriggers::Run(b2World& world, ContactPairs& pairs, const ContactFilter& filter, bool anyTriggers) {
    filter_ = &filter;
    ++pass_;
    // Pairs turn manual in this pass only between bodies that are not dynamic.
    anyManualWithDynamic_ = false;
    if (manualPairs_ > 0) {
        for (ContactPair& p : pairs.pairs()) {
            if (!p.manual) continue;
            Collider2D* a = Handle<Collider2D>(p.key.first()).Get();
            Collider2D* b = Handle<Collider2D>(p.key.second()).Get();
            if (!a || !b || !a->isBuilt() || !b->isBuilt()) continue;
            if (!IsDynamic(a->builtBody()) && !IsDynamic(b->builtBody())) continue;
            if (p.box2dTouches > 0) {
                p.manual = false;  // Box2D has taken the pair over
            } else {
                anyManualWithDynamic_ = true;
                MarkDirty(*a);
                MarkDirty(*b);
            }
        }
    }
    if (dirty_.empty()) return;

    processing_.swap(dirty_);
    bool looked = false;
    for (const Handle<Collider2D>& h : processing_) {
        Collider2D* c = h.Get();
        if (!c || !c->state_.triggerDirty) continue;
        c->state_.triggerDirty = false;
        c->state_.triggerPass = pass_;
        looked = true;
        if (!anyTriggers || !c->isBuilt() || !c->builtBody()->IsEnabled()) continue;
        const b2Transform& xf = c->builtBody()->GetTransform();
        b2AABB box;
        bool first = true;
        for (b2Fixture* f : c->fixtures()) {
            b2AABB one;
            f->GetShape()->ComputeAABB(&one, xf, 0);
            if (first) {
                box = one;
                first = false;
            } else {
                box.Combine(one);
            }
        }
        Query q(*this, pairs, *c, box, pass_);
        if (c->isTrigger()) {
            world.QueryAABB(&q, box);
        } else {
            for (const Handle<Collider2D>& t : triggers_) {
                Collider2D* trigger = t.Get();
                // A disabled body's fixtures are out of the broad phase and their boxes are stale.
                if (!trigger || !trigger->isBuilt() || !trigger->builtBody()->IsEnabled()) continue;
                for (b2Fixture* f : trigger->fixtures()) q.ReportFixture(f);
            }
        }
    }
    processing_.clear();
    if (!looked) return;

    // Pairs of a collider looked at in this pass that it no longer overlaps.
    manualPairs_ = 0;
    for (ContactPair& p : pairs.pairs()) {
        if (!p.manual) continue;
        if (p.manualPass != pass_) {
            const Collider2D* a = Handle<Collider2D>(p.key.first()).Get();
            const Collider2D* b = Handle<Collider2D>(p.key.second()).Get();
            if (!a || !b || a->state_.triggerPass == pass_ || b->state_.triggerPass == pass_) p.manual = false;
        }
        if (p.manual) ++manualPairs_;
    }
}

}  // namespace engine
