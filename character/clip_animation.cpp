#include "character/clip_animation.h"

void ClipAnimation::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "duration", duration);
    engine::Field(v, "shakeDegrees", shakeDegrees);
    engine::Field(v, "flash", flash);
    engine::Field(v, "playAutomatically", playAutomatically);
}

void ClipAnimation::Start() {
    if (playAutomatically) Play();
}

void ClipAnimation::Update() {}

void ClipAnimation::Play() {
    playing_ = true;
    time_ = 0;
}

void ClipAnimation::Stop() { playing_ = false; }
