/*
 * Recurses up the parent chain to the body's object, then composes each level's local offset,
 * rotation and scale on the way back down.
 */
#include "engine/physics/shape_xf.h"

#include "engine/core/object.h"

namespace engine {

ShapeXf ComputeShapeXf(const Object& collider, const Object& bodyObject) {
    if (&collider == &bodyObject || !collider.parent()) {
        // The body's pose has no scale, so the object's full world scale enters here.
        const Vec3 s = collider.transform().lossyScale();
        return ShapeXf{{}, 0, {s.x, s.y}};
    }
    const ShapeXf up = ComputeShapeXf(*collider.parent(), bodyObject);
    const Transform& t = collider.transform();
    const Vec3 lp = t.localPosition(), ls = t.localScale();
    return ShapeXf{up.Apply({lp.x, lp.y}), up.rotation + t.localRotation(), {up.scale.x * ls.x, up.scale.y * ls.y}};
}

}  // namespace engine
