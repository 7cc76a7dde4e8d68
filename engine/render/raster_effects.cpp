// Whole-image raster operations: compositing one raster onto another, blur and soft drop shadows.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/raster.h"

namespace engine {
namespace {

/// One box pass of half-width `r` along rows (step 1) or columns (step = width) of a premultiplied
/// float image with `channels` values a pixel; beyond the edges the image counts as transparent.
void BoxPass(std::vector<float>& img, std::vector<float>& tmp, int w, int h, int channels, int r, bool horizontal) {
    // The same loops serve both directions: `stride` steps between neighbours within a line,
    // `lineStep` from one line to the next.
    const int lines = horizontal ? h : w, len = horizontal ? w : h;
    const size_t stride = horizontal ? size_t(channels) : size_t(w) * channels;
    const size_t lineStep = horizontal ? size_t(w) * channels : size_t(channels);
    // Divides by the full window even near an edge, which is what makes the image fade there as if
    // transparent pixels lay outside.
    const float norm = 1.0f / (2 * r + 1);
    tmp.resize(size_t(len) * channels);
    for (int line = 0; line < lines; ++line) {
        float* base = img.data() + line * lineStep;
        for (int c = 0; c < channels; ++c) {
            float sum = 0;
            // The window of pixel 0 spans -r to r; only its part inside the line is summed, and a
            // line shorter than r stops at its end.
            for (int i = 0; i <= std::min(r, len - 1); ++i) sum += base[i * stride + c];
            for (int i = 0; i < len; ++i) {
                tmp[size_t(i) * channels + c] = sum * norm;
                // Slides the window by one, so the cost does not grow with `r`. With r = 1 at i =
                // 0, pixel 2 enters and nothing leaves, giving pixels 0 to 2 for i = 1. Results go
                // to `tmp` because `base` must keep its old values until they are dropped.
                const int add = i + r + 1, drop = i - r;
                if (add < len) sum += base[add * stride + c];
                if (drop >= 0) sum -= base[drop * stride + c];
            }
        }
        for (int i = 0; i < len; ++i) {
            for (int c = 0; c < channels; ++c) base[i * stride + c] = tmp[size_t(i) * channels + c];
        }
    }
}

/// Three box passes each way approximate a Gaussian of sigma = radius / 2.
void GaussianLike(std::vector<float>& img, int w, int h, int channels, float radius) {
    const float sigma = radius * 0.5f;
    // A box of width 2r + 1 has variance ((2r + 1)² - 1) / 12, and three passes add up to sigma²;
    // this solves for r. Radius 8 gives sigma 4, then (√65 - 1) / 2 ≈ 3.53, rounded to 4.
    const int r = static_cast<int>(std::lround((std::sqrt(12.0f * sigma * sigma / 3.0f + 1.0f) - 1.0f) * 0.5f));
    // Radii below about 1.73 round to no box at all and leave the image untouched.
    if (r <= 0) return;
    std::vector<float> tmp;
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(img, tmp, w, h, channels, r, true);
        BoxPass(img, tmp, w, h, channels, r, false);
    }
}

}  // namespace

void Raster::DrawImage(const Raster& src, int dx, int dy, float opacity, RasterBlend mode) {
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            const Rgba8 s = src.At(x, y);
            // A fully transparent source pixel adds nothing in the other modes, but under Replace
            // it must still clear what lies beneath. Clipping is left to BlendPixel, so `dx` and
            // `dy` may be negative.
            if (s.a == 0 && mode != RasterBlend::Replace) continue;
            BlendPixel(dx + x, dy + y, ToColor(s), opacity, mode);
        }
    }
}

void Raster::Blur(float radius) {
    if (radius <= 0 || empty()) return;
    std::vector<float> img(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        const float a = pixels_[i + 3] / 255.0f;
        // Averaging premultiplied values keeps the hidden colour of transparent pixels from
        // bleeding into their neighbours.
        for (int c = 0; c < 3; ++c) img[i + c] = pixels_[i + c] / 255.0f * a;
        img[i + 3] = a;
    }
    GaussianLike(img, width_, height_, 4, radius);
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        const float a = img[i + 3];
        for (int c = 0; c < 3; ++c) {
            pixels_[i + c] = a > 0 ? static_cast<uint8_t>(Clamp01(img[i + c] / a) * 255.0f + 0.5f) : 0;
        }
        pixels_[i + 3] = static_cast<uint8_t>(Clamp01(a) * 255.0f + 0.5f);
    }
}

void Raster::DrawShadow(const Raster& shape, Vec2 offset, float blurRadius, Color color) {
    const int w = shape.width(), h = shape.height();
    // The mask has the shape's own size, so blur spreading past its borders is cut off; a full
    // soft edge needs a transparent margin in `shape`.
    std::vector<float> alpha(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) alpha[size_t(y) * w + x] = shape.At(x, y).a / 255.0f;
    }
    GaussianLike(alpha, w, h, 1, blurRadius);
    // The offset may be fractional: each target pixel samples the mask bilinearly.
    auto sample = [&](float sx, float sy) {
        // Floor rather than truncation matters left of and above the mask: -0.25 gives x0 = -1 and
        // fx = 0.75, blending in from the transparent outside.
        const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
        const float fx = sx - x0, fy = sy - y0;
        auto at = [&](int x, int y) { return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0f : alpha[size_t(y) * w + x]; };
        return Lerp(Lerp(at(x0, y0), at(x0 + 1, y0), fx), Lerp(at(x0, y0 + 1), at(x0 + 1, y0 + 1), fx), fy);
    };
    const int bx0 = std::max(0, static_cast<int>(std::floor(offset.x)));
    const int by0 = std::max(0, static_cast<int>(std::floor(offset.y)));
    // Rounding up makes room for the extra column of a fractional offset. With offset 2.5 and
    // width 10, columns 2 to 12 are visited, and the outer two each get half of an edge pixel.
    const int bx1 = std::min(width_, static_cast<int>(std::ceil(offset.x)) + w);
    const int by1 = std::min(height_, static_cast<int>(std::ceil(offset.y)) + h);
    for (int y = by0; y < by1; ++y) {
        for (int x = bx0; x < bx1; ++x) {
            // The mask value serves as coverage, so it multiplies the opacity of `color`.
            const float a = sample(x - offset.x, y - offset.y);
            if (a > 0) BlendPixel(x, y, color, a, RasterBlend::Normal);
        }
    }
}

}  // namespace engine
