/*
 * Turns a body each frame by a clamped fraction of the shortest angle to its target.
 */
#include "character/balance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"

void Balance::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "targetRotation", targetRotation);
    engine::Field(v, "rb", rb);
    engine::Field(v, "force", force);
}

void Balance::Update() {
    engine::Rigidbody2D* body = rb.Get();
    if (!body) return;
    const float t = std::clamp(force * engine::Time::deltaTime(), 0.0f, 1.0f);
    body->MoveRotation(LerpAngleDegrees(body->rotation(), targetRotation, t));
}

float LerpAngleDegrees(float current, float target, float t) {
    // fmod leaves delta strictly between -360 and 360, so one correction suffices: from 350 to 10,
    // -340 becomes 20.
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return current + delta * t;
}
