/*
 * Ties a grab point's visuals to its state. The hasHand flag is polled in Update, so code that
 * changes it needs no further call to show or hide the ring. The highlight, the landing burst and
 * the fade are instead triggered by direct calls, and each does nothing for a handle that is
 * empty.
 */
#include "character/node.h"

#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_manager.h"

void Node::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "nodeType", nodeType);
    engine::Field(v, "hasHand", hasHand);
    engine::Field(v, "focus", focus);
    engine::Field(v, "handed", handed);
    engine::Field(v, "render", render);
}

// NodeLook::Start reads this handle, so it has to be filled before that runs.
void Node::Awake() { nodeRenderer = object().GetComponent<engine::SpriteRenderer>(); }

void Node::Update() {
    // The ring is in the wrong state exactly when enabled equals hasHand; only then is it
    // switched.
    if (engine::SpriteRenderer* r = render.Get(); r && r->enabled() == hasHand) r->SetEnabled(!hasHand);
}

void Node::Focus(bool isFocus) {
    if (engine::Object* f = focus.Get()) f->SetActive(isFocus);
}

void Node::ShowHanded() {
    engine::Object* h = handed.Get();
    if (!h) return;
    // Activated before Play so that the burst does not start under an inactive object.
    h->SetActive(true);
    if (auto* burst = h->GetComponentInChildren<engine::ParticleSystem>()) burst->Play();
}

void Node::ShowHandRenderer(bool value) {
    if (engine::SpriteRenderer* r = render.Get()) r->SetEnabled(value);
}

namespace {

/// Fades a sprite's opacity to 0; the tween dies with the sprite.
void FadeToClear(engine::SpriteRenderer* sprite, float time) {
    if (!sprite) return;
    // The lambdas hold a handle, not the raw pointer, because the sprite may be destroyed while
    // the tween runs.
    engine::Handle<engine::SpriteRenderer> h = sprite;
    engine::Tweens()
        .Value([h] { return h ? h->GetColor().a : 0.0f; },
               [h](float a) {
                   if (h) h->SetColor(h->GetColor().WithAlpha(a));
               },
               0.0f, time)
        .SetTarget(*sprite);
}

}  // namespace

void Node::Fadeout(float time) {
    Focus(false);
    FadeToClear(nodeRenderer.Get(), time);
    // Update may still toggle the ring during the fade, but it touches only the enabled flag and
    // not the alpha.
    FadeToClear(render.Get(), time);
}
