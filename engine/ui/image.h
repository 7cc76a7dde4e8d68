// A UI picture: a sprite or a plain colour, tinted, optionally nine-sliced or partly filled.
#pragma once

#include <array>
#include <utility>

#include "engine/ui/graphic.h"
#include "engine/ui/image_mesh.h"

namespace engine {

enum class ImageType {
    Simple,  ///< the whole sprite stretched over the rect
    Sliced,  ///< nine-sliced by `sliceBorder`: corners keep their size (rounded panels)
    Filled,  ///< only the share `fillAmount` shows (progress bars, dials)
};

template <>
struct EnumNames<ImageType> {
    static constexpr std::array<std::pair<int, const char*>, 3> kNames{{
        {static_cast<int>(ImageType::Simple), "Simple"},
        {static_cast<int>(ImageType::Sliced), "Sliced"},
        {static_cast<int>(ImageType::Filled), "Filled"},
    }};
};

class Image : public Graphic {
    ENGINE_COMPONENT(Image)

    /// Not "type": data files name the component kind with that key.
    ImageType imageType = ImageType::Simple;
    /// Simple and Filled: shrink the drawn rect to the sprite's aspect, centred.
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    /// 0..1; Filled only.
    float fillAmount = 1;
    bool fillClockwise = true;
    /// Sliced: the corner size in sprite pixels, the same on all four sides.
    float sliceBorder = 0;
    /// Sliced: canvas units per sprite pixel for the corners.
    float sliceScale = 1;

    /// Declares the Graphic's fields and "imageType", "preserveAspect", "fillMethod", "fillOrigin",
    /// "fillAmount", "fillClockwise", "sliceBorder", "sliceScale".
    void Fields(FieldVisitor& v) override;
    void PopulateMesh(UIMesh& mesh, const UIMeshContext& ctx) override;

    float GetFillAmount() const { return fillAmount; }
    void SetFillAmount(float t) { fillAmount = Clamp01(t); }

private:
    /// The sprite's rect in texture coordinates (the whole texture without a sprite).
    UIRect SpriteUV() const;
    /// The sprite's size in pixels; zero without a sprite.
    Vec2 SpriteSize() const;
};

}  // namespace engine
