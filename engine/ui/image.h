// A UI picture: a sprite or a plain colour, tinted, optionally nine-sliced or partly filled.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/ui/graphic.h"
#include "engine/ui/image_mesh.h"

namespace engine {
struct Sprite;
}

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

/// Without a sprite it is a plain rect of `color`.
class Image : public Graphic {
    ENGINE_COMPONENT(Image)

    std::shared_ptr<Sprite> sprite;
    /// Data files name the sprite ("sprite"); it is looked up in ResourceLibrary<Sprite> on Awake.
    std::string spriteName;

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

    /// Declares the Graphic's fields and "sprite", "imageType", "preserveAspect", "fillMethod", "fillOrigin",
    /// "fillAmount", "fillClockwise", "sliceBorder", "sliceScale".
    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void PopulateMesh(UIMesh& mesh, const UIMeshContext& ctx) override;
    Texture* mainTexture() const override;

    void SetSprite(std::shared_ptr<Sprite> s) { sprite = std::move(s); }

    float GetFillAmount() const { return fillAmount; }
    void SetFillAmount(float t) { fillAmount = Clamp01(t); }

private:
    /// The sprite's rect in texture coordinates (the whole texture without a sprite).
    UIRect SpriteUV() const;
    /// The sprite's size in pixels; zero without a sprite.
    Vec2 SpriteSize() const;
};

}  // namespace engine
