#include "character/balance.h"

#include <cmath>

void Balance::Fields(engine::FieldVisitor& v) {
    engine::Field(v, "targetRotation", targetRotation);
    engine::Field(v, "force", force);
}

void Balance::Update() {}

float LerpAngleDegrees(float current, float target, float t) {
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return current + delta * t;
}
