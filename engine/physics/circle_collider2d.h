// A circle collider.
#pragma once

#include "engine/physics/collider2d.h"

namespace engine {

/// Under a non-uniform scale the circle takes the larger axis.
class CircleCollider2D : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D)

    /// Base fields plus "radius".
    void Fields(FieldVisitor& v) override;

    /// Metres in the collider's own space, > 0.
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    float LocalExtent() const override { return radius_; }
    const char* ExtentField() const override { return "radius"; }
    void BuildShapes(ShapeBuilder& b) override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
