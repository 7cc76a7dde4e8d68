/*
 * Keeps one process-wide view pointer without owning it; installing null removes the view.
 */
#include "services/ad_overlays.h"

namespace services {
namespace {
AdOverlays* g_view = nullptr;
}

void AdOverlays::Install(AdOverlays* view) { g_view = view; }
AdOverlays* AdOverlays::Current() { return g_view; }

}  // namespace services
