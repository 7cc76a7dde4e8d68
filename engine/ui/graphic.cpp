#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::Fields(FieldVisitor& v) {
    Field(v, "color", color);
    Field(v, "raycastTarget", raycastTarget);
}

void Graphic::Awake() { RectTransform::Ensure(object()).Link(*this); }

void Graphic::OnDestroy() {
    if (RectTransform* rt = RectTransform::Of(object())) rt->Unlink(*this);
}

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(object()); }

void Graphic::Draw(UIPainter& painter, const UIFrame& frame, float groupAlpha, float canvasScale) {
    // One scratch mesh serves every graphic: drawing is single-threaded and a mesh is handed over
    // before the next one is built.
    static UIMesh mesh;
    mesh.Clear();
    Color c = color * tint_;
    c.a *= groupAlpha;
    if (c.a <= 0) return;
    PopulateMesh(mesh, {frame.rect, c, groupAlpha, canvasScale});
    if (mesh.empty()) return;
    Affine2 m = frame.toScreen;
    if (snapsToPixels() && m.b == 0 && m.c == 0) {
        // Shift so the mesh's first corner lands on a pixel corner.
        const Vec2 p = m.Apply(mesh.vertices()[0].position);
        m.tx += std::round(p.x) - p.x;
        m.ty += std::round(p.y) - p.y;
    }
    mesh.Transform(m);
    painter.DrawMesh(mesh, mainTexture());
}

}  // namespace engine
