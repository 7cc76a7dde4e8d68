/*
 * Loops a shake and a flash on one sprite renderer. Play saves its rotation and colour, Update
 * computes each frame from those saved values rather than the current ones, so nothing
 * accumulates, and Stop writes them back.
 */
#include "character/clip_animation.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

void ClipAnimation::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "target", target);
    engine::Field(v, "duration", duration);
    engine::Field(v, "shakeDegrees", shakeDegrees);
    engine::Field(v, "flash", flash);
    engine::Field(v, "playAutomatically", playAutomatically);
}

void ClipAnimation::Start() {
    if (!target) target = object().GetComponentInChildren<engine::SpriteRenderer>();
    if (playAutomatically) Play();
}

void ClipAnimation::Update() {
    if (!playing_) return;
    engine::SpriteRenderer* r = target.Get();
    if (!r) return;
    time_ += engine::Time::deltaTime();
    const float cycle = duration > 0 ? duration : 1;
    const float phase = std::fmod(time_, cycle) / cycle;
    // A quick shake that settles, and a flash that fades, once per cycle.
    const float settle = 1 - phase;
    // The sine makes three full swings per cycle and ends at zero, so the angle does not jump when
    // the loop restarts.
    r->transform().SetLocalRotation(baseRotation_ + shakeDegrees * settle * std::sin(phase * 6 * engine::kPi));
    r->SetColor(engine::Color::Lerp(baseColor_, flash, settle * settle));
}

void ClipAnimation::Play() {
    if (!target) target = object().GetComponentInChildren<engine::SpriteRenderer>();
    engine::SpriteRenderer* r = target.Get();
    // Saved only when not yet playing; otherwise a restart would take a shaken angle and a tinted
    // colour as the base, and Stop would restore those.
    if (!playing_ && r) {
        baseRotation_ = r->transform().localRotation();
        baseColor_ = r->GetColor();
    }
    playing_ = true;
    time_ = 0;
}

void ClipAnimation::Stop() {
    if (!playing_) return;
    playing_ = false;
    if (engine::SpriteRenderer* r = target.Get()) {
        r->transform().SetLocalRotation(baseRotation_);
        r->SetColor(baseColor_);
    }
}
