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

void Graphic::Draw(UIPainter& painter, const UIFrame& frame, float groupAlpha) {
    // One scratch mesh serves every graphic: drawing is single-threaded and a mesh is handed over
    // before the next one is built.
    static UIMesh mesh;
    mesh.Clear();
    Color c = color * tint_;
    c.a *= groupAlpha;
    if (c.a <= 0) return;
    const float ppu = std::sqrt(std::fabs(frame.toScreen.Determinant()));
    PopulateMesh(mesh, {frame.rect, c, ppu});
    if (mesh.empty()) return;
    mesh.Transform(frame.toScreen);
    painter.DrawMesh(mesh, mainTexture());
}

}  // namespace engine
