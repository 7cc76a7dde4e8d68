#include "engine/physics/contact_delivery.h"

#include "engine/core/object.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace {

/// Alive and not about to go; for enter and stay also in the world when the step found the contact.
/// A collider switched off by a handler of this delivery still hears the rest of the step's
/// contacts, so a trap that disarms itself on its first toucher sees the others of that step.
bool Usable(const Collider2D* c, bool needEnabled) {
    if (!c || c->isDestroyed() || (needEnabled && !c->isInStepContacts())) return false;
    return !physics_detail::IsGoing(c->object());
}

/// Whether a component may hear a contact of `kind`: a stay only reaches classes that listen to stays,
/// so the contacts held step after step cost nothing where nobody listens.
bool Hears(const Component& c, ContactKind kind) { return kind != ContactKind::TriggerStay || c.hearsTriggerStay(); }

/// Calls `fn` on each active component of `o` that hears `kind`, while both colliders of the contact
/// stay usable.
template <class Fn>
void SendTo(Object& o, const Handle<Collider2D>& a, const Handle<Collider2D>& b, ContactKind kind, bool needEnabled,
            Fn&& fn) {
    for (size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (!Hears(*c, kind)) continue;
        if (!Usable(a.Get(), needEnabled) || !Usable(b.Get(), needEnabled)) return;
        if (c->isActiveAndEnabled()) fn(*c);
    }
}

/// The receiving side `self` hears about `other`: its collider's object, then its body's object.
template <class Fn>
void SendToSide(const Handle<Collider2D>& self, const Handle<Collider2D>& other, ContactKind kind, bool needEnabled,
                Fn&& fn) {
    Collider2D* c = self.Get();
    if (!Usable(c, needEnabled) || !Usable(other.Get(), needEnabled)) return;
    Handle<Object> rbObject;
    if (Rigidbody2D* rb = c->attachedRigidbody(); rb && &rb->object() != &c->object()) rbObject = rb->object().handle();
    SendTo(c->object(), self, other, kind, needEnabled, fn);
    if (Object* o = rbObject.Get()) SendTo(*o, self, other, kind, needEnabled, fn);
}

/// Whether a component on the collider's object, or on its body's object, may still hear a stay.
bool SideHearsStay(const Collider2D& c) {
    auto any = [](const Object& o) {
        for (const auto& comp : o.components()) {
            if (comp->hearsTriggerStay()) return true;
        }
        return false;
    };
    if (any(c.object())) return true;
    const Rigidbody2D* rb = c.attachedRigidbody();
    return rb && &rb->object() != &c.object() && any(rb->object());
}

void DeliverTrigger(const ContactDelivery& d, const Handle<Collider2D>& a, const Handle<Collider2D>& b) {
    if (d.kind == ContactKind::TriggerStay) {
        // Stays come every step for every overlap; most pairs have nobody listening on either side.
        const Collider2D* ca = a.Get();
        const Collider2D* cb = b.Get();
        if (!ca || !cb || (!SideHearsStay(*ca) && !SideHearsStay(*cb))) return;
    }
    const bool needEnabled = d.kind != ContactKind::TriggerExit;
    auto send = [&](const Handle<Collider2D>& self, const Handle<Collider2D>& other) {
        SendToSide(self, other, d.kind, needEnabled, [&](Component& c) {
            Collider2D& o = *other.Get();
            switch (d.kind) {
                case ContactKind::TriggerEnter: c.OnTriggerEnter2D(o); break;
                case ContactKind::TriggerStay: c.OnTriggerStay2D(o); break;
                default: c.OnTriggerExit2D(o); break;
            }
        });
    };
    send(a, b);
    send(b, a);
}

void DeliverCollision(const ContactDelivery& d, const Handle<Collider2D>& a, const Handle<Collider2D>& b) {
    const bool enter = d.kind == ContactKind::CollisionEnter;
    // `d.normal` points from a to b: side b is pushed along it, side a against it.
    auto send = [&](const Handle<Collider2D>& self, const Handle<Collider2D>& other, float sign) {
        SendToSide(self, other, d.kind, enter, [&](Component& c) {
            Collision2D info;
            info.collider = other.Get();
            info.otherCollider = self.Get();
            info.rigidbody = info.collider->attachedRigidbody();
            info.otherRigidbody = info.otherCollider->attachedRigidbody();
            info.point = d.point;
            info.normal = d.normal * sign;
            info.relativeVelocity = d.relativeVelocity * -sign;
            if (enter) {
                c.OnCollisionEnter2D(info);
            } else {
                c.OnCollisionExit2D(info);
            }
        });
    };
    send(a, b, -1);
    send(b, a, 1);
}

}  // namespace

void DeliverContacts(const std::vector<ContactDelivery>& deliveries) {
    for (const ContactDelivery& d : deliveries) {
        const Handle<Collider2D> a(d.a), b(d.b);
        switch (d.kind) {
            case ContactKind::TriggerEnter:
            case ContactKind::TriggerStay:
            case ContactKind::TriggerExit: DeliverTrigger(d, a, b); break;
            case ContactKind::CollisionEnter:
            case ContactKind::CollisionExit: DeliverCollision(d, a, b); break;
        }
    }
}

}  // namespace engine
