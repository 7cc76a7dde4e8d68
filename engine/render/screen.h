// The size of the drawn screen in pixels (the renderer's logical size), readable anywhere.
#pragma once

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    /// Pixels; the renderer sets them when it is made. Portrait 540 × 960 until then.
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : kDefaultWidth;
        height_ = height > 0 ? height : kDefaultHeight;
    }
    static void Reset() { SetSize(kDefaultWidth, kDefaultHeight); }

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
};

}  // namespace engine
