/*
 * Supplies the placing, spinning and pausing that saw blades share. PlaceAtStart checks both end
 * points and must succeed before End is used on them, because End follows its handle without a
 * check. The spin is a tween on the object, while Pause acts on the tween known by `idMove`.
 */
#include "level_elements/traps/saw_blade.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

void SawBlade::Fields(engine::FieldVisitor& v) {
    Trap::Fields(v);
    engine::Field(v, "pos0", pos0);
    engine::Field(v, "pos1", pos1);
    engine::Field(v, "idMove", idMove);
}

void SawBlade::Pause(bool value) {
    engine::Log::Info(std::string(pauseLine_) + (value ? "True" : "False"));
    engine::TweenManager* tweens = engine::TweenManager::Find();
    if (!tweens) return;
    if (value) {
        tweens->Pause(idMove);
    } else {
        tweens->Resume(idMove);
    }
}

bool SawBlade::PlaceAtStart() {
    if (!pos0 || !pos1) {
        engine::Log::Error(std::string(TypeName()) + " on " + object().Path() + ": needs both pos0 and pos1");
        return false;
    }
    transform().SetPosition(End(pos0));
    return true;
}

// Takes x and y from the end point but keeps the blade's own z, so its depth does not change.
engine::Vec3 SawBlade::End(const engine::Handle<engine::Object>& end) const {
    const engine::Vec3 p = end->transform().position();
    return {p.x, p.y, transform().position().z};
}

void SawBlade::StartSpin(float seconds) {
    // Toward -180 the short way; from 0 exactly half a turn, clockwise.
    const float from = transform().rotation();
    // The remainder lies between -180 and 180. From 90 the change is 90; from 0 it is -180. From
    // 360 it comes out as 180, which the next line turns into -180 to keep the half turn
    // clockwise.
    float change = std::remainder(-180.0f - from, 360.0f);
    if (change >= 180.0f) change -= 360.0f;
    engine::TweenManager* tweens = engine::TweenManager::Find();
    if (!tweens) return;
    // Incremental loops start each round where the last one ended, so a change of -180 keeps the
    // blade turning the same way instead of snapping back.
    tweens->Rotate(object(), from + change, seconds, engine::RotateMode::Full)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
}
