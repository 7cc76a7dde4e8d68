// Draws a polyline through its points: width and colour from start to end, round caps and joins,
// painted with a material (tint, optional texture, alpha or additive blending).
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/line_mesh.h"
#include "engine/render/material.h"
#include "engine/render/renderer2d.h"

namespace engine {

class LineRenderer : public Renderer2D {
    ENGINE_COMPONENT(LineRenderer)

    /// The points, in world coordinates or (useWorldSpace false) in the object's local space.
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    /// World units at the first and the last point.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    bool roundCaps = true;
    bool roundJoins = true;
    /// Null: plain white, alpha blended. Data files name it ("material", ResourceLibrary<Material>).
    std::shared_ptr<Material> material;
    std::string materialName;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Draw(DrawContext& ctx) override;

    int positionCount() const { return static_cast<int>(positions.size()); }
    /// New points are at the origin.
    void SetPositionCount(int count) { positions.resize(count > 0 ? size_t(count) : 0); }
    /// Precondition: 0 <= index < positionCount().
    Vec3 GetPosition(int index) const { return positions[size_t(index)]; }
    void SetPosition(int index, Vec3 p) { positions[size_t(index)] = p; }
    void SetPositions(std::span<const Vec3> points) { positions.assign(points.begin(), points.end()); }
    void SetWidth(float width) { startWidth = endWidth = width; }
    /// One colour end to end; GetColor gives the start colour. For colour and opacity tweens.
    void SetColor(Color c) { startColor = endColor = c; }
    Color GetColor() const { return startColor; }
    void SetMaterial(std::shared_ptr<Material> m) { material = std::move(m); }

private:
    std::vector<Vec2> screen_;
    LineScratch scratch_;
};

}  // namespace engine
