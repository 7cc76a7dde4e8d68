// Builds the ad screens under the UI canvas, over everything else.
#pragma once

namespace engine {
class Object;
}
namespace screens {
class Kit;
}
class AdOverlayView;

namespace screens {

/// The banners, the house ad and the consent form, hidden, under one object at the top of `canvas`;
/// `hudBottomBar` (may be null) is lifted above a bottom banner.
AdOverlayView* BuildAdOverlays(const Kit& kit, engine::Object* canvas, engine::Object* hudBottomBar);

}  // namespace screens
