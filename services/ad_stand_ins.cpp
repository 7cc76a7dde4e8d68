#include "services/ad_stand_ins.h"

#include "engine/core/frame_phases.h"
#include "engine/core/runtime.h"
#include "services/consent_sdk.h"
#include "services/full_screen_ads.h"
#include "services/mediation_sdk.h"
#include "services/network2_sdk.h"

namespace services {

void AdStandInsTick::EndFrame() {
    ENGINE_PHASE("ads");
    FullScreenAds::Get().Tick();
    Network2Sdk::Get().Tick();
    const bool focused = !engine::Runtime::HasCurrent() || engine::Runtime::Current().hasFocus();
    // Checked after the ticks, so it sees the state they leave. With no current runtime, focus
    // counts as held and redraw is not called.
    if (!focused && FullScreenAds::Get().IsUp() && redraw) redraw();
}

void ResetAdStandIns() {
    FullScreenAds::Get().Reset();
    MediationSdk::Get().Reset();
    Network2Sdk::Get().Reset();
    ConsentSdk::Get().Reset();
}

}  // namespace services
