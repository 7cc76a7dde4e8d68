/*
 * Turns a touch by an object tagged "Hand" into one flip of the switch. The trigger callback calls
 * Switch, which starts the bar's tween and then at once swaps the pictures, inverts `isOpen` and
 * plays the burst and sound. `isMove` is the gate between flips: it is set before the tween starts
 * and cleared when the tween completes.
 */
#include "level_elements/features/feature_switch.h"

#include "audio/sound_manager.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"

void FeatureSwitch::Fields(engine::FieldVisitor& v) {
    Feature::Fields(v);
    engine::Field(v, "render", render);
    engine::Field(v, "renderOpen", renderOpen);
    engine::Field(v, "thanhChan", thanhChan);
    engine::Field(v, "point0", point0);
    engine::Field(v, "point1", point1);
    engine::Field(v, "timeMove", timeMove);
    engine::Field(v, "isMove", isMove);
    engine::Field(v, "isOpen", isOpen);
    engine::Field(v, "vfx", vfx);
}

void FeatureSwitch::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.object().CompareTag("Hand")) Switch();
}

void FeatureSwitch::Switch() {
    if (isMove) return;
    isMove = true;
    auto show = [](const engine::Handle<engine::Object>& o, bool shown) {
        if (engine::Object* obj = o.Get()) obj->SetActive(shown);
    };
    // Chosen from the state before the flip: a closed switch sends its bar to `point1`, an open
    // one to `point0`.
    const engine::Object* to = (isOpen ? point0 : point1).Get();
    engine::Object* bar = thanhChan.Get();
    // The tween can outlive the switch, so its callback holds a handle and does nothing once the
    // switch is gone.
    engine::Handle<FeatureSwitch> self(this);
    if (bar && to) {
        engine::Tweens().Move(*bar, to->transform().position(), timeMove).OnComplete([self] {
            if (FeatureSwitch* s = self.Get()) s->isMove = false;
        });
    } else {
        isMove = false;  // nothing to move: the next touch is not blocked forever
    }
    // Both calls read `isOpen` before it is inverted below: flipping a closed switch shows
    // `render`, hides `renderOpen` and leaves `isOpen` true.
    show(render, !isOpen);
    show(renderOpen, isOpen);
    isOpen = !isOpen;
    if (engine::Object* burst = vfx.Get()) {
        burst->SetActive(true);
        if (auto* ps = burst->GetComponentInChildren<engine::ParticleSystem>()) ps->Play();
    }
    SoundManager* sm = SoundManager::Instance();
    sm->PlaySFX(sm->switchSound, 1);
}
