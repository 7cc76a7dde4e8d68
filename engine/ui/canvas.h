// The root of a UI tree: a screen-space overlay drawn after the world, laid out in canvas units
// that scale a reference resolution to the actual screen.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace engine {

/// How canvas units map to screen pixels.
enum class CanvasScaleMode {
    /// Fit inside: the scale is the smaller of width / reference width and height / reference height,
    /// so the whole reference area is always on screen. On a portrait phone taller than the
    /// reference (1080 × 2340 against 1080 × 1920) it matches the width and the extra height goes to
    /// the elements anchored at the top and bottom; on a wider screen (a tablet) it matches the height
    /// and the extra width goes to the sides. The default.
    Expand,
    /// Blends matching the width (`matchWidthOrHeight` 0) and the height (1) in log space.
    MatchWidthOrHeight,
    /// One canvas unit is one pixel.
    ConstantPixelSize,
};

template <>
struct EnumNames<CanvasScaleMode> {
    static constexpr std::array<std::pair<int, const char*>, 3> kNames{{
        {static_cast<int>(CanvasScaleMode::Expand), "Expand"},
        {static_cast<int>(CanvasScaleMode::MatchWidthOrHeight), "MatchWidthOrHeight"},
        {static_cast<int>(CanvasScaleMode::ConstantPixelSize), "ConstantPixelSize"},
    }};
};

/// The canvas always covers the whole screen: its rect is the screen divided by the scale factor,
/// centred, and its object's own Transform is ignored. Canvases draw in ascending `sortingOrder`
/// (ties: the one enabled first draws first), so a higher order is on top and is hit first.
/// A Canvas below another Canvas is no root of its own: it is laid out as a plain element.
class Canvas final : public Component {
    ENGINE_COMPONENT(Canvas)

    /// Canvas units the layout is designed for (width, height), > 0.
    Vec2 referenceResolution{1080, 1920};
    CanvasScaleMode scaleMode = CanvasScaleMode::Expand;
    /// 0 matches the width, 1 the height; only for MatchWidthOrHeight.
    float matchWidthOrHeight = 0;
    int sortingOrder = 0;
    /// False: the hit test and the pointer pass through this canvas.
    bool receivesInput = true;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Screen pixels per canvas unit for a screen of `screen` pixels.
    float ScaleFactor(Vec2 screen) const;
    float scaleFactor() const { return ScaleFactor(ScreenSize()); }
    /// The canvas's size in canvas units on the current screen.
    Vec2 size() const;
    /// True for an active, enabled canvas with no Canvas above it.
    bool isRoot() const;
    uint64_t enableSequence() const { return enableSequence_; }

    /// The drawn screen's size in pixels (the renderer's logical size, see Screen).
    static Vec2 ScreenSize();
    /// Fills `out` with the root canvases, bottom first (drawing order). Allocates only to grow `out`.
    static void CollectRoots(std::vector<Canvas*>& out);

private:
    uint64_t enableSequence_ = 0;
};

}  // namespace engine
