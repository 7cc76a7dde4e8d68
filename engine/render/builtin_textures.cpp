/*
 * Paints two small white images into a Raster on the first call and turns each into a texture. A
 * function-local static holds the result, so later calls share it.
 */
#include "engine/render/builtin_textures.h"

#include "engine/render/raster.h"

namespace engine {

std::shared_ptr<Texture> SoftDotTexture() {
    static const std::shared_ptr<Texture> dot = [] {
        constexpr int kSize = 64;
        Raster r(kSize, kSize);
        const Vec2 c{kSize * 0.5f, kSize * 0.5f};
        // Two rings of gradient give a bright core with a soft falloff rather than a linear cone.
        r.FillCircle(c, kSize * 0.5f, Paint::Radial(c, kSize * 0.5f, Color(1, 1, 1, 0.55f), Color(1, 1, 1, 0)));
        // This inner disc has a radius of 19.2 pixels inside the outer one's 32.
        r.FillCircle(c, kSize * 0.3f, Paint::Radial(c, kSize * 0.3f, Color(1, 1, 1, 1), Color(1, 1, 1, 0)));
        return Texture::FromRaster(r, "SoftDot");
    }();
    return dot;
}

std::shared_ptr<Texture> LineEdgeTexture() {
    static const std::shared_ptr<Texture> edge = [] {
        constexpr int kWidth = 64;
        Raster r(kWidth, 2);
        for (int x = 0; x < kWidth; ++x) {
            const float u = (x + 0.5f) / kWidth;
            // The ramp 1.5 - 2u gives 1 at u = 0.25, 0.5 at 0.5 and 0 at 0.75; the clamp flattens
            // both ends.
            const Rgba8 c = ToRgba8(Color(1, 1, 1, Clamp01(1.5f - 2 * u)));
            r.Set(x, 0, c);
            r.Set(x, 1, c);
        }
        return Texture::FromRaster(r, "LineEdge");
    }();
    return edge;
}

}  // namespace engine
