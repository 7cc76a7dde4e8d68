// A rectangle collider, optionally with rounded corners.
#pragma once

#include "engine/physics/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D)

    /// Base fields plus "size", "edgeRadius".
    void Fields(FieldVisitor& v) override;

    /// Width and height in the collider's own space, > 0.
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    /// Rounding added around the rectangle, metres.
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

protected:
    float LocalExtent() const override { return 0.5f * size_.Length() + edgeRadius_; }
    const char* ExtentField() const override { return "size"; }
    void BuildShapes(ShapeBuilder& b) override;
    float QueryRadius() const override { return edgeRadius_; }

private:
    Vec2 size_{1, 1};
    float edgeRadius_ = 0;
};

}  // namespace engine
