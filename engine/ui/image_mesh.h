// The shapes an Image fills its rect with: plain, nine-sliced, and partly filled (bars, dials).
#pragma once

#include <array>
#include <utility>

#include "engine/core/fields.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Where a fill starts. Horizontal: Left or Right (anything else counts as Left). Vertical: Bottom
/// or Top (anything else counts as Bottom). Radial360: the direction from the centre of the start.
enum class FillOrigin { Bottom, Right, Top, Left };

template <>
struct EnumNames<FillMethod> {
    static constexpr std::array<std::pair<int, const char*>, 3> kNames{{
        {static_cast<int>(FillMethod::Horizontal), "Horizontal"},
        {static_cast<int>(FillMethod::Vertical), "Vertical"},
        {static_cast<int>(FillMethod::Radial360), "Radial360"},
    }};
};

template <>
struct EnumNames<FillOrigin> {
    static constexpr std::array<std::pair<int, const char*>, 4> kNames{{
        {static_cast<int>(FillOrigin::Bottom), "Bottom"},
        {static_cast<int>(FillOrigin::Right), "Right"},
        {static_cast<int>(FillOrigin::Top), "Top"},
        {static_cast<int>(FillOrigin::Left), "Left"},
    }};
};

struct FillDef {
    FillMethod method = FillMethod::Horizontal;
    FillOrigin origin = FillOrigin::Left;
    /// Share shown, 0..1.
    float amount = 1;
    /// Radial360: sweeps clockwise as seen on screen.
    bool clockwise = true;
};

/// The part of `rect` (showing texture rect `uv`) that `fill` leaves visible. The radial sweep
/// measures its angle in the rect stretched to a square, so 0.125 always reaches a corner.
void AddFilledRect(UIMesh& mesh, const UIRect& rect, const UIRect& uv, Color color, const FillDef& fill);

/// Nine quads: the corners keep their size, the edges stretch one way, the middle both ways.
/// `border` is the corner size in local units, the same on all four sides; `uvBorder` the same in
/// texture coordinates (x across, y down). Borders larger than half the rect shrink to fit.
void AddSlicedRect(UIMesh& mesh, const UIRect& rect, const UIRect& uv, float border, Vec2 uvBorder, Color color);

/// The largest rect of `aspect` (width / height, > 0) centred in `rect`.
UIRect FitAspect(const UIRect& rect, float aspect);

}  // namespace engine
