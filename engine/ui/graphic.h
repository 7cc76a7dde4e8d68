// The base of every drawn UI element (Image, Text): its colour, whether the pointer can hit it, and
// the mesh it makes for its rect.
#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween_color_target.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_painter.h"

namespace engine {

class RectTransform;
class Texture;

/// What a graphic needs to build its mesh.
struct UIMeshContext {
    UIRect rect;        ///< the element's rect in its local space, canvas units
    Color color;        ///< colour × tint, its alpha also × the opacity of the groups above
    float groupAlpha;   ///< the opacity of the groups above alone
    float canvasScale;  ///< screen pixels per canvas unit, for graphics rasterised at screen size (text)
};

/// One Graphic per object; it draws in the order of the tree (parents under children, earlier
/// siblings under later ones). The hit test takes every active, enabled graphic with
/// `raycastTarget`, whatever its opacity.
class Graphic : public Component, public ITweenColorTarget {
public:
    static constexpr const char* kTypeName = "Graphic";

    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    /// Declares "color" and "raycastTarget"; kinds call it from their own Fields.
    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    /// A multiplier applied when drawing, set by a Selectable for press and disabled feedback; not data.
    Color tint() const { return tint_; }
    void SetTint(Color t) { tint_ = t; }

    /// Adds this graphic's triangles for `ctx`, in local space. Empty for nothing to draw.
    virtual void PopulateMesh(UIMesh& mesh, const UIMeshContext& ctx) = 0;
    /// The texture the mesh samples, valid after PopulateMesh; null for plain colour.
    virtual Texture* mainTexture() const { return nullptr; }

    /// Builds the mesh for `frame` and hands it to `painter` in screen pixels.
    void Draw(UIPainter& painter, const UIFrame& frame, float groupAlpha, float canvasScale);

    /// Colour and opacity tweens animate `color`.
    Color GetTweenColor() const override { return color; }
    void SetTweenColor(Color c) override { color = c; }

    RectTransform* rectTransform() const;

protected:
    /// True: an unrotated, unflipped mesh is moved to whole screen pixels, so a texture drawn at its
    /// own pixel size stays sharp (text).
    virtual bool snapsToPixels() const { return false; }

private:
    Color tint_{1, 1, 1, 1};
};

}  // namespace engine
