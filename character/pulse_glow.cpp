/*
 * Turns the time since the last enable into one cosine wave that drives both scale and opacity,
 * scaling a base size kept from the first enable.
 */
#include "character/pulse_glow.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

void PulseGlow::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "minScale", minScale);
    engine::Field(v, "maxScale", maxScale);
    engine::Field(v, "minAlpha", minAlpha);
    engine::Field(v, "maxAlpha", maxAlpha);
    engine::Field(v, "rate", rate);
}

void PulseGlow::OnEnable() {
    // Captured only once: on a later enable the transform may still hold a pulsed scale, and
    // taking that as the base would compound it.
    if (!hasBase_) {
        baseScale_ = transform().localScale();
        hasBase_ = true;
    }
    sprite_ = object().GetComponent<engine::SpriteRenderer>();
    // Each highlight starts its pulse from the bright end, so it pops when it appears.
    time_ = 0;
}

void PulseGlow::Update() {
    time_ += engine::Time::deltaTime();
    // Runs from 1 to 0 and back; at rate 1.6 a pulse lasts 0.625 s.
    const float wave = 0.5f + 0.5f * std::cos(time_ * rate * 2 * engine::kPi);
    transform().SetLocalScale(baseScale_ * engine::Lerp(minScale, maxScale, wave));
    if (engine::SpriteRenderer* s = sprite_.Get()) s->SetColor(s->GetColor().WithAlpha(engine::Lerp(minAlpha, maxAlpha, wave)));
}
