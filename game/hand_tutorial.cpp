/*
 * Moves the hint icon along a line by queuing one tween per segment in a single sequence, which is
 * kept so that the next Hint can stop it.
 */
#include "game/hand_tutorial.h"

#include "engine/core/object.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"

void HandTutorial::Fields(engine::FieldVisitor& v) { engine::Field(v, "velocity", velocity); }

std::vector<engine::Vec3> HandTutorial::GetLinePositons(const engine::LineRenderer& lineToRead) const {
    std::vector<engine::Vec3> points;
    points.reserve(static_cast<size_t>(lineToRead.positionCount()));
    for (int i = 0; i < lineToRead.positionCount(); ++i) points.push_back(lineToRead.GetPosition(i));
    return points;
}

void HandTutorial::Hint(engine::LineRenderer* lineToTrace) {
    // The previous trace would otherwise keep moving the icon and hide it when it ends.
    sequence.Kill();
    object().SetActive(true);
    line = lineToTrace;
    if (!lineToTrace) return;
    const std::vector<engine::Vec3> p = GetLinePositons(*lineToTrace);
    if (p.empty()) return;
    transform().SetPosition(p[0]);
    engine::TweenManager& tweens = engine::Tweens();
    sequence = tweens.Sequence();
    for (size_t j = 1; j < p.size(); ++j) {
        const float d = engine::Vec2::Distance(p[j - 1].xy(), p[j].xy());
        // A segment 4 units long at velocity 8 takes 0.5 seconds. A velocity of zero or less gives
        // a duration of 0 and avoids the division.
        sequence.Append(tweens.Move(object(), p[j], velocity > 0 ? d / velocity : 0));
    }
    // The callback holds a handle and not a pointer, since the icon may be destroyed before the
    // trace ends.
    engine::Handle<engine::Object> icon = object().handle();
    sequence.OnComplete([icon] {
        if (engine::Object* o = icon.Get()) o->SetActive(false);
    });
}
