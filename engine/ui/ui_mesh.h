// Triangles a UI graphic produces: built in the element's local space, then mapped to the screen.
// The buffers keep their capacity, so rebuilding a mesh every frame allocates nothing once warm.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_geometry.h"

namespace engine {

struct UIVertex {
    Vec2 position;
    Vec2 uv;  ///< texture coordinates, 0..1, v down (row 0 is the texture's top)
    Color color;
};

class UIMesh {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int AddVertex(Vec2 position, Vec2 uv, Color color) {
        vertices_.push_back({position, uv, color});
        return static_cast<int>(vertices_.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }
    /// A rect of one colour; `uv` is the texture rect shown (x, y its top-left corner in uv space).
    void AddQuad(const UIRect& rect, const UIRect& uv, Color color) {
        const int a = AddVertex(rect.min(), {uv.x, uv.y + uv.h}, color);
        const int b = AddVertex({rect.x, rect.y + rect.h}, {uv.x, uv.y}, color);
        const int c = AddVertex(rect.max(), {uv.x + uv.w, uv.y}, color);
        const int d = AddVertex({rect.x + rect.w, rect.y}, {uv.x + uv.w, uv.y + uv.h}, color);
        AddTriangle(a, b, c);
        AddTriangle(a, c, d);
    }
    /// Maps every vertex position through `m` (local space to screen).
    void Transform(const Affine2& m) {
        for (UIVertex& v : vertices_) v.position = m.Apply(v.position);
    }

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    bool empty() const { return indices_.empty(); }
    /// Sum of the triangles' areas, in the units of the positions.
    float Area() const {
        float area = 0;
        for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
            const Vec2 a = vertices_[indices_[i]].position, b = vertices_[indices_[i + 1]].position,
                       c = vertices_[indices_[i + 2]].position;
            area += std::fabs(Vec2::Cross(b - a, c - a)) * 0.5f;
        }
        return area;
    }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
