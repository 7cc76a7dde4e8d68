/*
 * Holds the helpers the physics components share: waking sleeping neighbours after a jump, walking
 * up the parents for pending destruction, and reporting bad field values in one warning format.
 */
#include "engine/physics/physics_detail.h"

#include <cmath>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine::physics_detail {

void WakeWhereContactMayChange(b2Body& moved) {
    for (b2ContactEdge* e = moved.GetContactList(); e; e = e->next) {
        if (e->other->IsAwake()) continue;
        const b2Contact& c = *e->contact;
        // A touching contact counts without the box test, because the moved shape may already be
        // far from a body that rested on it.
        if (c.IsTouching() || b2TestOverlap(c.GetFixtureA()->GetAABB(c.GetChildIndexA()),
                                            c.GetFixtureB()->GetAABB(c.GetChildIndexB()))) {
            e->other->SetAwake(true);
        }
    }
}

bool IsGoing(const Object& object) {
    for (const Object* o = &object; o; o = o->parent()) {
        if (o->isPendingDestroy()) return true;
    }
    return false;
}

void WarnData(const Component& component, const char* message) {
    std::string line = component.TypeName();
    line += " on ";
    line += component.object().Path();
    line += ": ";
    line += message;
    Log::Warning(line);
}

float NonNegative(const Component& component, const char* field, float value, float fallback) {
    // NaN and infinity fail the first test and -1 the second, so each is reported and replaced; 0
    // itself is accepted.
    if (std::isfinite(value) && value >= 0) return value;
    std::string message = "field \"";
    message += field;
    message += "\" must be a finite number >= 0";
    WarnData(component, message.c_str());
    return fallback;
}

}  // namespace engine::physics_detail
