// The mapping between world units (y up) and screen pixels (y down) for one orthographic view.
#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace engine {

class ViewTransform {
public:
    ViewTransform() = default;
    /// `eye`: the world point at the screen's centre; `halfHeight`: world units from the centre to the
    /// top edge (> 0); `rotation`: the view's rotation, degrees counter-clockwise; `screen`: pixels.
    ViewTransform(Vec2 eye, float halfHeight, float rotation, Vec2 screen)
        : eye_(eye),
          screen_(screen),
          pixelsPerUnit_(halfHeight > 0 ? screen.y / (2 * halfHeight) : 1),
          cos_(std::cos(rotation * kDegToRad)),
          sin_(std::sin(rotation * kDegToRad)) {}

    Vec2 WorldToScreen(Vec2 w) const {
        const Vec2 d = w - eye_;
        const float x = (d.x * cos_ + d.y * sin_) * pixelsPerUnit_, y = (-d.x * sin_ + d.y * cos_) * pixelsPerUnit_;
        return {screen_.x * 0.5f + x, screen_.y * 0.5f - y};
    }
    Vec2 ScreenToWorld(Vec2 s) const {
        const float x = (s.x - screen_.x * 0.5f) / pixelsPerUnit_, y = (screen_.y * 0.5f - s.y) / pixelsPerUnit_;
        return {eye_.x + x * cos_ - y * sin_, eye_.y + x * sin_ + y * cos_};
    }
    /// A world direction (no translation) in screen pixels.
    Vec2 WorldToScreenVector(Vec2 v) const {
        return {(v.x * cos_ + v.y * sin_) * pixelsPerUnit_, -(-v.x * sin_ + v.y * cos_) * pixelsPerUnit_};
    }
    /// Screen pixels per world unit.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    Vec2 screenSize() const { return screen_; }

private:
    Vec2 eye_{};
    Vec2 screen_{540, 960};
    float pixelsPerUnit_ = 96;
    float cos_ = 1, sin_ = 0;
};

}  // namespace engine
